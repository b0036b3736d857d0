// The memory of a table: one block of doubles, all 0.0 at the start, owned
// and released by the object. One file per system implements the allocation;
// the POSIX one asks for large pages for big tables, since touching a table of
// millions of cells page by page costs more than filling it.
#ifndef VODOSBOR_APP_CELL_BLOCK_H_
#define VODOSBOR_APP_CELL_BLOCK_H_

#include <cstddef>
#include <utility>

namespace vodosbor {

class CellBlock {
 public:
  CellBlock() = default;
  // count cells of 0.0; raises std::bad_alloc when they cannot be held.
  explicit CellBlock(size_t count);
  ~CellBlock();
  CellBlock(CellBlock&& other) noexcept
      : cells_(std::exchange(other.cells_, nullptr)),
        count_(std::exchange(other.count_, 0)),
        mapped_bytes_(std::exchange(other.mapped_bytes_, 0)) {}
  CellBlock& operator=(CellBlock&& other) noexcept {
    std::swap(cells_, other.cells_);
    std::swap(count_, other.count_);
    std::swap(mapped_bytes_, other.mapped_bytes_);
    return *this;
  }
  CellBlock(const CellBlock&) = delete;
  CellBlock& operator=(const CellBlock&) = delete;

  double* Cells() { return cells_; }
  const double* Cells() const { return cells_; }
  size_t Count() const { return count_; }

 private:
  double* cells_ = nullptr;
  size_t count_ = 0;
  size_t mapped_bytes_ = 0;  // the system's: bytes mapped for the block, or 0
};

}  // namespace vodosbor

#endif  // VODOSBOR_APP_CELL_BLOCK_H_
