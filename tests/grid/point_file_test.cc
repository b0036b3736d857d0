// The grid command's file: its lines, its z, and what happens to it when the
// command fails.
#include <gtest/gtest.h>

#include <string>

#include "grid/grid_builder.h"
#include "tests/grid/catchment_shapes.h"
#include "tests/grid/test_window.h"
#include "tests/text/scratch_folder.h"
#include "text/code_page.h"
#include "text/decimal_mark.h"
#include "text/failures.h"
#include "text/float_env.h"
#include "text/sequential_text_file.h"

namespace vodosbor {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::TestWindow;
using testing::WriteBytes;

// Splits text at each "\r\n" into lines without their ends. The check that start reached the
// text's end means a last line without "\r\n", or a bare "\n", fails the test; empty text gives no
// lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size());
  return lines;
}

class PointFileTest : public ::testing::Test {
 protected:
  // Each test runs in the floating-point environment that the program sets up before it computes.
  void SetUp() override { EstablishFloatingPointEnvironment(); }
  ScratchFolder folder_;
  SequentialTextFile file_;
};

// 990 / 99 gives xSize 10 over 100 columns, and 500 / 49 gives ySize 10.2040816326531 over 50
// rows. Line k holds row k / 100 from the bottom and column k % 100 from the left. So lines[100]
// is x 0 of the second row, and lines[102] and lines[103] are the nodes at x 20 and 30 that the
// lake 15..35 x 5..15 covers.
TEST_F(PointFileTest, RowsFromTheBottomColumnsFromTheLeftCornerNumbersAsZ) {
  // The rectangle 990 x 500: xSize 10, nRow 50, ySize 500/49; a lake over
  // the nodes at x 20 and 30 of the second row.
  WriteBytes(folder_ / "r.bln",
             "5,0\r\n0,0\r\n990,0\r\n990,500\r\n0,500\r\n0,0\r\n"
             "4,1\r\n15,5\r\n35,5\r\n35,15\r\n15,15\r\n");
  TestWindow window(folder_.Path(), "r");
  const CommandOutcome outcome = RunGridBuilder(window, file_);
  EXPECT_EQ(outcome.text,
            "Файл " + folder_.Path() +
                           "r_p.dat создан: узлов 5000 (100 x 50), оставлено 4998, бланковано 2.");
  const std::vector<std::string> lines = Lines(ReadBytes(folder_ / "r_p.dat"));
  ASSERT_EQ(lines.size(), 5000u);
  EXPECT_EQ(lines[0], "0 0 1");
  EXPECT_EQ(lines[1], "10 0 1.03030303030303");
  EXPECT_EQ(lines[99], "990 0 4");
  EXPECT_EQ(lines[100], "0 10.2040816326531 1.02040816326531");
  EXPECT_EQ(lines[101], "10 10.2040816326531 1.05029890744176");
  // A blanked node is written with 1.70141e+038 as its z.
  EXPECT_EQ(lines[102], "20 10.2040816326531 1.70141e+038");
  EXPECT_EQ(lines[103], "30 10.2040816326531 1.70141e+038");
  EXPECT_EQ(lines[104], "40 10.2040816326531 1.13997113997114");
  EXPECT_EQ(lines[4900], "0 500 2");
  EXPECT_EQ(lines[4999], "990 500 3");
}

// The one outline has flag 1, so every node inside the rectangle is blanked. The warning follows
// the usual summary after a newline.
TEST_F(PointFileTest, OutlinesThatAllBlankTheirInsideAreWarnedOf) {
  WriteBytes(folder_ / "r.bln", "5,1\r\n0,0\r\n990,0\r\n990,500\r\n0,500\r\n0,0\r\n");
  TestWindow window(folder_.Path(), "r");
  EXPECT_EQ(RunGridBuilder(window, file_).text,
            "Файл " + folder_.Path() +
                           "r_p.dat создан: узлов 5000 (100 x 50), оставлено 0, бланковано 5000.\n"
                           "Внимание: у всех контуров флаг 1 (бланковать внутри), оставлена "
                           "область вне контура; чтобы оставить водосбор, нужен флаг 0 в заголовке");
}

// The comma is set before the run. The run must leave the mark as it found it, yet still write
// points.
TEST_F(PointFileTest, ADecimalCommaIsPutBackAndNeverWritten) {
  WriteBytes(folder_ / "r.bln", "5,0\r\n0,0\r\n990,0\r\n990,500\r\n0,500\r\n0,0\r\n");
  SetDecimalMark(',');
  TestWindow window(folder_.Path(), "r");
  RunGridBuilder(window, file_);
  EXPECT_EQ(DecimalMark(), ',');
  EXPECT_EQ(Lines(ReadBytes(folder_ / "r_p.dat"))[100], "0 10.2040816326531 1.02040816326531");
  // Restores the point for the tests after this one. This line runs even when an expectation above
  // fails, because EXPECT does not stop the test.
  SetDecimalMark('.');
}

TEST_F(PointFileTest, AFailureLeavesAnEarlierFileUntouched) {
  WriteBytes(folder_ / "r_p.dat", "earlier\r\n");
  // The header promises 6 vertices, but only 5 lines follow.
  WriteBytes(folder_ / "r.bln", "6,0\r\n0,0\r\n990,0\r\n990,500\r\n0,500\r\n0,0\r\n");
  TestWindow window(folder_.Path(), "r");
  try {
    RunGridBuilder(window, file_);
    ADD_FAILURE() << "not refused";
  } catch (const InputFormatError& e) {
    EXPECT_EQ(e.Message(),
              
                  "Файл " + folder_.Path() +
                  "r.bln, строка 1: заголовок контура обещает 6 вершин, а до конца файла строк 5");
  }
  // After a refusal the earlier r_p.dat keeps its bytes, and the folder holds no new file beside
  // it.
  EXPECT_EQ(ReadBytes(folder_ / "r_p.dat"), "earlier\r\n");
  EXPECT_EQ(folder_.Entries(), (std::vector<std::string>{"r.bln", "r_p.dat"}));
}

TEST_F(PointFileTest, AMissingContourFileIsNamed) {
  TestWindow window(folder_.Path(), "none");
  // A missing contour file is reported through the outcome, not by an exception, and nothing is
  // created.
  const CommandOutcome outcome = RunGridBuilder(window, file_);
  EXPECT_TRUE(outcome.input_missing);
  EXPECT_EQ(outcome.text, "Файл " + folder_.Path() + "none.bln не найден");
  EXPECT_TRUE(folder_.Entries().empty());
}

TEST_F(PointFileTest, ABoxThatGivesNoGridIsRefusedNamingFileAndBox) {
  struct Case {
    const char* what;
    const char* contour;
    const char* box;  // as the message gives it
  };
  const Case cases[] = {
      // xSize 0: the script builder divides by zero.
      {"vertical line", "3,0\r\n5,0\r\n5,10\r\n5,0\r\n", "x от 5 до 5, y от 0 до 10"},
      // nRow 1: ySize divides by zero.
      {"one row", "3,0\r\n0,0\r\n990,10\r\n0,0\r\n", "x от 0 до 990, y от 0 до 10"},
      // nRow 0: refused by the script builder's own check.
      {"no row", "3,0\r\n0,0\r\n990,5\r\n0,0\r\n", "x от 0 до 990, y от 0 до 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case overwrites v.bln, so the Entries check below holds only if no earlier case left an
    // output behind.
    WriteBytes(folder_ / "v.bln", c.contour);
    TestWindow window(folder_.Path(), "v");
    try {
      RunGridBuilder(window, file_);
      ADD_FAILURE() << "not refused";
    } catch (const InputFormatError& e) {
      // The message names the file and gives the box of the contour's vertices in the form each
      // case lists.
      EXPECT_EQ(e.Message(), "Файл " + folder_.Path() +
                                            "v.bln: прямоугольник вершин контура (" + c.box +
                                            ") слишком узок или низок для сетки из 100 столбцов");
    }
    EXPECT_EQ(folder_.Entries(), (std::vector<std::string>{"v.bln"}));
  }
}

}  // namespace
}  // namespace vodosbor
