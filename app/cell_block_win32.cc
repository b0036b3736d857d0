// Every block from calloc, which hands out zeroed memory.
#include <cstdlib>
#include <new>

#include "app/cell_block.h"

namespace vodosbor {

CellBlock::CellBlock(size_t count) {
  if (count == 0) return;
  cells_ = static_cast<double*>(std::calloc(count, sizeof(double)));
  if (cells_ == nullptr) throw std::bad_alloc();
  count_ = count;
}

CellBlock::~CellBlock() { std::free(cells_); }

}  // namespace vodosbor
