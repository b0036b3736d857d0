/*
 * The Windows side of the table memory, with whole committed blocks of VirtualAlloc.
 */
#include <windows.h>

#include <new>

#include "commands/table_memory.h"

namespace vodosbor {

double* AllocateZeroedCells(std::size_t count) {
  if (count == 0) return nullptr;
  // Committed pages of VirtualAlloc read as zeros.
  void* block = VirtualAlloc(nullptr, count * sizeof(double), MEM_RESERVE | MEM_COMMIT,
                             PAGE_READWRITE);
  if (block == nullptr) throw std::bad_alloc();
  return static_cast<double*>(block);
}

// MEM_RELEASE takes size 0 and frees the whole reservation, so count goes unused.
void FreeCells(double* cells, std::size_t /*count*/) noexcept {
  if (cells != nullptr) VirtualFree(cells, 0, MEM_RELEASE);
}

}  // namespace vodosbor
