// Small blocks come from calloc. A block of 4 MB or more is mapped on its own,
// aligned to 2 MB, and the kernel is asked for transparent huge pages there:
// a 24 MB table then costs a dozen page faults instead of six thousand. The
// mapping starts zeroed, so nothing is written before the table is filled.
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>

#include "app/cell_block.h"

namespace vodosbor {

namespace {
constexpr size_t kHugePage = size_t{2} << 20;
constexpr size_t kMapFrom = size_t{4} << 20;
}  // namespace

CellBlock::CellBlock(size_t count) {
  if (count == 0) return;
  if (count > std::numeric_limits<size_t>::max() / sizeof(double) - kHugePage) throw std::bad_alloc();
  const size_t bytes = count * sizeof(double);
  if (bytes < kMapFrom) {
    cells_ = static_cast<double*>(std::calloc(count, sizeof(double)));
    if (cells_ == nullptr) throw std::bad_alloc();
    count_ = count;
    return;
  }
  // Map a huge page more than needed, then give back the parts before the
  // first 2 MB boundary and after the block.
  const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* mapped = mmap(nullptr, rounded + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                      -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<uintptr_t>(mapped);
  const uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
  if (aligned > start) munmap(mapped, aligned - start);
  const uintptr_t tail = aligned + rounded;
  const uintptr_t mapped_end = start + rounded + kHugePage;
  if (mapped_end > tail) munmap(reinterpret_cast<void*>(tail), mapped_end - tail);
  // Only advice: without huge pages the block works the same, only slower.
  madvise(reinterpret_cast<void*>(aligned), rounded, MADV_HUGEPAGE);
  cells_ = reinterpret_cast<double*>(aligned);
  count_ = count;
  mapped_bytes_ = rounded;
}

CellBlock::~CellBlock() {
  if (mapped_bytes_ != 0) {
    munmap(cells_, mapped_bytes_);
  } else {
    std::free(cells_);
  }
}

}  // namespace vodosbor
