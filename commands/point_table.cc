/*
 * Resize builds and fills the new block before it frees the old one, so a failed allocation leaves
 * the table as it was.
 */
#include "commands/point_table.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "commands/table_memory.h"

namespace vodosbor {

PointTable::~PointTable() { FreeCells(cells_, CellCount()); }

void PointTable::Resize(int32_t rows, int32_t columns) {
  // A shape without cells is always 0 x 0, so 0 x 5 and 5 x 0 both empty the table.
  if (rows <= 0 || columns <= 0) rows = columns = 0;
  const auto new_rows = static_cast<std::size_t>(rows);
  const auto new_columns = static_cast<std::size_t>(columns);
  // Refuses, before multiplying, a shape whose byte count would not fit a size_t.
  if (new_columns != 0 &&
      new_rows > std::numeric_limits<std::size_t>::max() / sizeof(double) / new_columns) {
    throw std::bad_alloc();
  }
  double* resized = AllocateZeroedCells(new_rows * new_columns);
  const auto kept_rows = static_cast<std::size_t>(std::min(rows, rows_));
  const auto kept_columns = static_cast<std::size_t>(std::min(columns, columns_));
  // With the column count unchanged the kept rows are one run: 3 x 2 to 5 x 2 copies 6 cells at
  // once. Otherwise each row moves alone: 3 x 4 to 2 x 2 copies 2 cells from offset r*4 to r*2.
  if (kept_columns == new_columns && kept_columns == static_cast<std::size_t>(columns_)) {
    if (kept_rows != 0) std::memcpy(resized, cells_, kept_rows * kept_columns * sizeof(double));
  } else {
    for (std::size_t r = 0; r < kept_rows; ++r) {
      std::memcpy(resized + r * new_columns, cells_ + r * static_cast<std::size_t>(columns_),
                  kept_columns * sizeof(double));
    }
  }
  FreeCells(cells_, CellCount());
  cells_ = resized;
  rows_ = rows;
  columns_ = columns;
}

}  // namespace vodosbor
