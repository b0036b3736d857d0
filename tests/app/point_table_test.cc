// The table's resize rule: cells in both shapes keep their values, new cells
// are 0.0, a shape of 0 rows empties the table.
#include <gtest/gtest.h>

#include <vector>

#include "commands/point_table.h"

namespace vodosbor {
namespace {

// Each cell gets 10 × (row + 1) + (column + 1); for example, row 1, column 2 holds 23. A kept
// value therefore shows which cell it came from.
void Fill(PointTable& table) {
  for (int32_t r = 0; r < table.Rows(); ++r) {
    for (int32_t c = 0; c < table.Columns(); ++c) table.Cell(r, c) = 10.0 * (r + 1) + (c + 1);
  }
}

struct ResizeCase {
  const char* what;
  int32_t rows, columns;
  std::vector<std::vector<double>> cells;
};

class PointTableResize : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(PointTableResize, KeepsTheCommonCells) {
  PointTable table;
  table.Resize(3, 3);
  Fill(table);  // 11 12 13 / 21 22 23 / 31 32 33
  const ResizeCase& c = GetParam();
  // Resizing starts from the filled 3 by 3 table. A case's cells list gives both the expected
  // shape and the values, row by row.
  table.Resize(c.rows, c.columns);
  ASSERT_EQ(table.Rows(), static_cast<int32_t>(c.cells.size()));
  for (int32_t r = 0; r < table.Rows(); ++r) {
    ASSERT_EQ(table.Columns(), static_cast<int32_t>(c.cells[r].size()));
    for (int32_t col = 0; col < table.Columns(); ++col) {
      EXPECT_EQ(table.Cell(r, col), c.cells[r][col]) << "row " << r << " column " << col;
    }
  }
}

// In Narrower, rows 0 to 2 keep their first two columns and the new row 3 is 0 0. NoRows leaves no
// rows to check.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PointTableResize,
    ::testing::Values(
        ResizeCase{"MoreRows", 4, 3, {{11, 12, 13}, {21, 22, 23}, {31, 32, 33}, {0, 0, 0}}},
        ResizeCase{"FewerRows", 2, 3, {{11, 12, 13}, {21, 22, 23}}},
        ResizeCase{"Wider", 2, 4, {{11, 12, 13, 0}, {21, 22, 23, 0}}},
        ResizeCase{"Narrower", 4, 2, {{11, 12}, {21, 22}, {31, 32}, {0, 0}}},
        ResizeCase{"NoRows", 0, 3, {}}),
    [](const ::testing::TestParamInfo<ResizeCase>& param) { return std::string(param.param.what); });

// Shrinking to 0 rows discards the stored values, so growing back gives zeros rather than the
// earlier 11 and 22.
TEST(PointTable, GrowingAgainAfterEmptyingStartsAtZero) {
  PointTable table;
  table.Resize(2, 2);
  Fill(table);
  table.Resize(0, 2);
  table.Resize(2, 2);
  EXPECT_EQ(table.Cell(0, 0), 0.0);
  EXPECT_EQ(table.Cell(1, 1), 0.0);
}

}  // namespace
}  // namespace vodosbor
