#include <sys/mman.h>

#include <new>

#include "commands/table_memory.h"

namespace vodosbor {

double* AllocateZeroedCells(std::size_t count) {
  if (count == 0) return nullptr;
  std::size_t bytes = count * sizeof(double);
  void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  // Large pages: a grid of a million nodes then faults in a dozen times
  // instead of thousands. Only a hint; without it the table works the same.
  madvise(block, bytes, MADV_HUGEPAGE);
#endif
  return static_cast<double*>(block);
}

void FreeCells(double* cells, std::size_t count) noexcept {
  if (cells != nullptr) munmap(cells, count * sizeof(double));
}

}  // namespace vodosbor
