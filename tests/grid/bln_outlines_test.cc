// Splitting a contour file into outlines by their header lines, and refusing
// headers that do not fit the file.
#include "grid/bln_outlines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/code_page.h"
#include "text/decimal_mark.h"
#include "text/failures.h"

namespace vodosbor {
namespace {

// Lays the pairs out as a table of two columns, first value in column 0 and second in column 1,
// one table row per pair.
void Fill(PointTable& table, const std::vector<std::pair<double, double>>& rows) {
  table.Resize(static_cast<int32_t>(rows.size()), 2);
  for (size_t r = 0; r < rows.size(); ++r) {
    table.Cell(static_cast<int32_t>(r), 0) = rows[r].first;
    table.Cell(static_cast<int32_t>(r), 1) = rows[r].second;
  }
}

// The refusal messages are compared in the CP1251 code page, so expected texts written in UTF-8
// are converted first.
std::string Cp1251(const char* utf8) { return Cp1251FromUtf8(utf8).value(); }

// Traced: (3,0) on row 1 heads three vertices; (4,1) on row 5 heads four with flag 1, blanking
// inside; (1,0) on row 10 heads the single vertex (7,7). The header's second value becomes the
// flag, and header_line is the header's 1-based row.
TEST(SplitOutlinesTest, HeadersSeparateOutlinesAndCarryTheirFlags) {
  PointTable rows;
  Fill(rows,
       {{3, 0}, {0, 0}, {10, 0}, {0, 10}, {4, 1}, {2, 2}, {3, 2}, {3, 3}, {2, 2}, {1, 0}, {7, 7}});
  // The row count bounds how far outlines may read, and the file name appears only in messages.
  const std::vector<Outline> outlines = SplitOutlines(rows, rows.Rows(), "f.bln");
  ASSERT_EQ(outlines.size(), 3u);
  EXPECT_FALSE(outlines[0].blanks_inside);
  EXPECT_EQ(outlines[0].vertices.size(), 3u);
  EXPECT_EQ(outlines[0].vertices[1].x, 10);
  EXPECT_EQ(outlines[0].header_line, 1);
  EXPECT_TRUE(outlines[1].blanks_inside);
  EXPECT_EQ(outlines[1].vertices.size(), 4u);
  EXPECT_EQ(outlines[1].vertices[3].y, 2);
  EXPECT_EQ(outlines[1].header_line, 5);
  ASSERT_EQ(outlines[2].vertices.size(), 1u);
  EXPECT_EQ(outlines[2].vertices[0].x, 7);
  EXPECT_EQ(outlines[2].header_line, 10);
}

// A table of rows that must be refused, and the exact message expected, converted to CP1251 before
// the comparison.
struct RefusalCase {
  const char* what;
  std::vector<std::pair<double, double>> rows;
  const char* message;  // UTF-8
};

TEST(SplitOutlinesTest, RefusesHeadersThatDoNotFitTheFile) {
  // Counts such as 2.5 and 612345.5 appear in the messages with a point only under this mark.
  SetDecimalMark('.');
  const RefusalCase cases[] = {
      {"count beyond the file",
       {{5, 0}, {0, 0}, {1, 0}, {1, 1}},
       "Файл f.bln, строка 1: заголовок контура обещает 5 вершин, а до конца файла строк 3"},
      {"count short of the file: the next vertex is read as a header",
       {{2, 0}, {0, 0}, {1, 0}, {1, 1}},
       "Файл f.bln, строка 4: заголовок контура обещает 1 вершин, а до конца файла строк 0"},
      {"fractional count",
       {{2.5, 0}, {0, 0}, {1, 0}},
       "Файл f.bln, строка 1: в заголовке контура число вершин 2.5 — нужно целое число не меньше "
       "1"},
      {"zero count",
       {{0, 0}, {0, 0}},
       "Файл f.bln, строка 1: в заголовке контура число вершин 0 — нужно целое число не меньше 1"},
      {"negative count",
       {{-2, 0}, {0, 0}, {1, 0}},
       "Файл f.bln, строка 1: в заголовке контура число вершин -2 — нужно целое число не меньше 1"},
      {"second outline's header",
       {{1, 0}, {0, 0}, {612345.5, 6123456.5}, {1, 1}},
       "Файл f.bln, строка 3: в заголовке контура число вершин 612345.5 — нужно целое число не "
       "меньше 1"},
      {"flag other than 0 or 1",
       {{2, 2}, {0, 0}, {1, 0}},
       "Файл f.bln, строка 1: признак бланкования 2 — нужно 0 (бланковать вне контура) или 1 "
       "(внутри)"},
      {"header only", {{5, 0}}, "Файл f.bln не содержит вершин контура"},
  };
  // In the short-count case, header 2 takes rows 2 and 3, so (1,1) on row 4 is read as a header of
  // one vertex with no rows left.
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    PointTable rows;
    Fill(rows, c.rows);
    // Only InputFormatError is caught here, so a refusal of any other type escapes and fails the
    // test.
    try {
      SplitOutlines(rows, rows.Rows(), "f.bln");
      ADD_FAILURE() << "not refused";
    } catch (const InputFormatError& e) {
      EXPECT_EQ(e.Message(), Cp1251(c.message));
    }
  }
}

}  // namespace
}  // namespace vodosbor
