// The CSV table on exact bytes: quoting, missing figures, attributes of
// each kind, program text turned into UTF-8.
#include "batch/csv_table.h"

#include <gtest/gtest.h>

#include <string>

#include "text/decimal_mark.h"

namespace vodosbor {
namespace {

// Collects every Put into one string so each test can compare exact bytes, and records whether
// Finish reached the output.
class RecordedText : public TextOutput {
 public:
  void Put(std::string_view bytes) override { text += bytes; }
  void Finish() override { finished = true; }
  std::string text;
  bool finished = false;
};

// From these cases, a field is quoted only when it holds a comma, a quote, LF or CR, with inner
// quotes doubled: say "hi" becomes "say ""hi""". Spaces and UTF-8 pass unchanged.
TEST(CsvTableTest, FieldsQuotedOnlyWhenTheyMustBe) {
  const struct {
    const char* field;
    const char* written;
  } cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {" spaces kept ", " spaces kept "},
      {"\xD0\x92\xD0\xBE\xD0\xB4\xD0\xB0", "\xD0\x92\xD0\xBE\xD0\xB4\xD0\xB0"},  // Вода
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.field), c.written) << c.field;
}

TEST(CsvTableTest, HeaderAndRowsOnExactBytes) {
  PointDecimalMark mark;
  RecordedText out;
  const std::vector<AttributeColumn> attributes = {{"code", AttributeKind::kInteger},
                                                   {"weight", AttributeKind::kReal},
                                                   {"note, long", AttributeKind::kText}};
  // The header is written at construction, before any row: the fixed columns first, then the
  // attribute names, quoted by the same rule, with each line ending in CRLF.
  CsvTableWriter table(out, attributes);
  EXPECT_EQ(out.text,
            "name,grid_x,grid_y,centroid_x,centroid_y,inside_x,inside_y,inside_distance,kept,"
            "blanked,area,grid_centre_inside,message,code,weight,\"note, long\"\r\n");
  // Cleared so the next check sees only the row's bytes.
  out.text.clear();

  BatchRow whole;
  whole.name = "\xC2\xEE\xE4\xE0";  // Вода in the program's text
  whole.figures.grid_centre = Centre{495, 250};
  // Expected as "1E-5", while 1.0 / 3 appears with fifteen significant digits and the long double
  // area as "495000".
  whole.figures.area_centroid = Vertex{495.5, 1e-5};
  whole.figures.inside = InsidePoint{612345.125, -6123456.5, 250};
  whole.figures.kept_nodes = 5000;
  whole.figures.blanked_nodes = 0;
  whole.figures.area = 495000.0L;
  whole.figures.grid_centre_inside = true;
  whole.attributes = {int64_t{-7}, 1.0 / 3, std::string("a \"b\"")};
  table.Put(whole);
  EXPECT_EQ(out.text,
            "\xD0\x92\xD0\xBE\xD0\xB4\xD0\xB0,495,250,495.5,1E-5,612345.125,-6123456.5,250,5000,0,"
            "495000,1,,-7,0.333333333333333,\"a \"\"b\"\"\"\r\n");
  out.text.clear();

  BatchRow failed;
  failed.name = "b";
  // In a failed row, absent figures leave empty fields, but kept and blanked counts are still
  // written, and the message comes out as UTF-8.
  failed.failed = true;
  failed.message = "\xF1\xF2\xF0\xEE\xEA\xE0 1; x";  // строка 1; x
  failed.figures.kept_nodes = 0;
  failed.figures.blanked_nodes = 100;
  failed.figures.area = 0.0L;
  // Empty attributes write empty fields, hence the trailing ",,,".
  failed.attributes = {std::monostate{}, std::monostate{}, std::monostate{}};
  table.Put(failed);
  EXPECT_EQ(out.text, "b,,,,,,,,0,100,0,,\xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xBA\xD0\xB0 1; x,,,\r\n");

  // Put never finishes the output; only table.Finish does.
  EXPECT_FALSE(out.finished);
  table.Finish();
  EXPECT_TRUE(out.finished);
}

}  // namespace
}  // namespace vodosbor
