// A table of doubles addressed as table[row][column] from 0, held in one block
// of memory. Resizing keeps every cell that lies in both shapes; new cells
// start at 0.0; a shape of 0 rows empties the table.
#ifndef VODOSBOR_COMMANDS_POINT_TABLE_H_
#define VODOSBOR_COMMANDS_POINT_TABLE_H_

#include <cassert>
#include <cstddef>
#include <cstdint>

namespace vodosbor {

class PointTable {
 public:
  PointTable() = default;
  ~PointTable();
  PointTable(const PointTable&) = delete;
  PointTable& operator=(const PointTable&) = delete;

  // Raises std::bad_alloc when rows x columns cells cannot be held; the table
  // is then unchanged.
  void Resize(int32_t rows, int32_t columns);

  int32_t Rows() const { return rows_; }
  int32_t Columns() const { return columns_; }

  double& Cell(int32_t row, int32_t column) {
    assert(row >= 0 && row < rows_ && column >= 0 && column < columns_);
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(column)];
  }
  double Cell(int32_t row, int32_t column) const {
    return const_cast<PointTable*>(this)->Cell(row, column);
  }

 private:
  std::size_t CellCount() const {
    return static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_);
  }

  double* cells_ = nullptr;
  int32_t rows_ = 0;
  int32_t columns_ = 0;
};

}  // namespace vodosbor

#endif  // VODOSBOR_COMMANDS_POINT_TABLE_H_
