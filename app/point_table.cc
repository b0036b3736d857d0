/*
 * Resizes a row-major grid of doubles, keeping the cells that still fit and filling new cells with
 * zero.
 */
#include "app/point_table.h"

#include <algorithm>
#include <limits>
#include <new>

namespace vodosbor {

void PointTable::Resize(int32_t rows, int32_t columns) {
  // A row or column count that is zero or negative empties the table entirely.
  if (rows <= 0 || columns <= 0) {
    rows = columns = 0;
  }
  auto new_rows = static_cast<size_t>(rows);
  auto new_columns = static_cast<size_t>(columns);
  // A cell count whose byte size would overflow size_t is refused as out of memory.
  if (new_columns != 0 && new_rows > std::numeric_limits<size_t>::max() / sizeof(double) / new_columns) {
    throw std::bad_alloc();
  }
  if (columns == columns_) {
    // Same width: the cells keep their places, only rows come or go.
    cells_.resize(new_rows * new_columns, 0.0);
    cells_.shrink_to_fit();
  } else {
    std::vector<double> resized(new_rows * new_columns, 0.0);
    // When the width changes, each kept row copies its first min(old, new width) cells to its new
    // start; going from 3 columns to 2 keeps two cells per row.
    auto kept_rows = static_cast<size_t>(std::min(rows, rows_));
    auto kept_columns = static_cast<size_t>(std::min(columns, columns_));
    for (size_t r = 0; r < kept_rows; ++r) {
      std::copy_n(cells_.begin() + static_cast<std::ptrdiff_t>(r * static_cast<size_t>(columns_)),
                  kept_columns, resized.begin() + static_cast<std::ptrdiff_t>(r * new_columns));
    }
    cells_ = std::move(resized);
  }
  rows_ = rows;
  columns_ = columns;
}

}  // namespace vodosbor
