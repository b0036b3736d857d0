// The script builder through the first button: what it writes, what it shows
// and what it leaves behind when it stops.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/command_fixture.h"
#include "text/decimal_mark.h"

namespace vodosbor {
namespace {

using testing::CommandTest;
using testing::Cp1251;
using testing::CrLfLines;

// A failing case is named by its field `what`, not dumped as bytes.
template <class Case>
  requires requires(const Case& c) { c.what; }
// The case types live in this namespace, so gtest reaches this overload through argument-dependent
// lookup. The requires clause keeps it from matching types without what.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.what;
}

// A header of 5,0 followed by five vertices spanning x 0 to 990 and y 0 to 500. The header is
// stored as row 0 but takes no part in the bounds.
const std::string kSixLineContour = "5,0\r\n0,0\r\n990,0\r\n990,500\r\n0,500\r\n0,0\r\n";

// The corners go (xMin,yMin), (xMin,yMax), (xMax,yMax), (xMax,yMin). Each number is right-aligned
// in 21 characters with seven decimals, followed by two spaces, the corner number and CR LF: 21 +
// 21 + 3 + 2 = 47 bytes a line.
const std::string kSixLineCorners =
    "            0.0000000            0.0000000  1\r\n"
    "            0.0000000          500.0000000  2\r\n"
    "          990.0000000          500.0000000  3\r\n"
    "          990.0000000            0.0000000  4\r\n";

// The numbers of lines 12 to 17 and 19 of a script, as they read there.
struct ScriptNumbers {
  // The numbers are kept as text because the test compares the script's exact digits, not their
  // values.
  std::string xMin, xMax, yMin, yMax, xSize, ySize, nRow;
};

// The whole script file for these line-4 and line-5..8 texts (as written
// inside the quotes) and numbers.
std::string ScriptText(const std::string& folder_literal, const std::string& name_literal,
                       const ScriptNumbers& n) {
  return CrLfLines({
      "Sub Main",
      "Dim Grapher As Object",
      "Set Surf = CreateObject(\"Surfer.App\")",
      "Pach$ = \"" + folder_literal + "\"",
      "DataFile$ = Pach$+\"" + name_literal + ".dat\"",
      "OutGrid1$ = Pach$+\"" + name_literal + ".grd\"",
      "OutGrid2$ = Pach$+\"" + name_literal + "_p.dat\"",
      "BlankFile$ = Pach$+\"" + name_literal + ".bln\"",
      "xCol=0",
      "yCol=1",
      "zCol=2",
      "xMin=" + n.xMin,
      "xMax=" + n.xMax,
      "yMin=" + n.yMin,
      "yMax=" + n.yMax,
      "xSize=" + n.xSize,
      "ySize=" + n.ySize,
      "nCol=100",
      "nRow=" + n.nRow,
      "GridMethod=2",
      "OutFtm1=2",
      "OutFtm2=3",
      "Surf.GridData(DataFile$, xCol, yCol, zCol, xMin, xMax, yMin, yMax, xSize, ySize, nRow, "
      "nCol, GridMethod, OutGrid1$, OutFtm1)",
      "Surf.GridBlank(OutGrid1$, BlankFile$, OutGrid2$, OutFtm2)",
      "End Sub",
  });
}

// For the 990 by 500 box: xSize = 990 / 99 = 10, nRow = 500 / 10 = 50, and ySize = 500 / 49 =
// 10.2040816326531.
const ScriptNumbers kSixLineNumbers{"0", "990", "0", "500", "10", "10.2040816326531", "50"};

// "Файл " + stem + ".bas cоздан.", the c of the last word Latin.
std::string ScriptCreated(const std::string& stem) {
  return Cp1251("Файл ") + stem + ".bas c" + Cp1251("оздан.");
}

// ---------------------------------------------------------------------------
// The six-line contour: every line ending gives the same rows and files.

struct SixLineCase {
  const char* what;
  std::string contour;
};

class SixLineContour : public CommandTest, public ::testing::WithParamInterface<SixLineCase> {};

TEST_P(SixLineContour, GivesTheBoxTheCornerFileAndTheScript) {
  Put("1.bln", GetParam().contour);
  ClickScript();

  EXPECT_TRUE(window_.errors.empty()) << window_.errors.front();
  EXPECT_TRUE(window_.messages.empty());
  // The header line counts as a line, so six lines give six rows, with the header's 5,0 in row 0.
  EXPECT_EQ(state_.ContourLineCount, 6);
  EXPECT_EQ(state_.ContourColumnCount, 2);
  ASSERT_EQ(state_.ContourPoints.Rows(), 6);
  ASSERT_EQ(state_.ContourPoints.Columns(), 2);
  const std::pair<double, double> rows[6] = {{5, 0}, {0, 0}, {990, 0}, {990, 500}, {0, 500}, {0, 0}};
  for (int32_t r = 0; r < 6; ++r) {
    EXPECT_EQ(state_.ContourPoints.Cell(r, 0), rows[r].first) << "row " << r;
    EXPECT_EQ(state_.ContourPoints.Cell(r, 1), rows[r].second) << "row " << r;
  }
  EXPECT_EQ(state_.xMin, 0.0);
  EXPECT_EQ(state_.xMax, 990.0);
  EXPECT_EQ(state_.yMin, 0.0);
  EXPECT_EQ(state_.yMax, 500.0);

  EXPECT_EQ(Bytes("1.dat"), kSixLineCorners);
  EXPECT_EQ(Bytes("1.bas"), ScriptText(folder_.Path(), "1", kSixLineNumbers));
  ASSERT_EQ(window_.script_statuses.size(), 1u);
  EXPECT_EQ(window_.script_statuses[0], ScriptCreated(Stem()));
  // The c of "cоздан." is the Latin letter.
  EXPECT_EQ(window_.script_statuses[0][Stem().size() + 10], '\x63');
  EXPECT_TRUE(window_.centre_statuses.empty());
  EXPECT_TRUE(window_.captions.empty());
  EXPECT_EQ(DecimalMark(), ',') << "the mark found at the start is put back";
  // Only the input and the two outputs exist, so no temporary file is left behind.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"1.bas", "1.bln", "1.dat"}));
}

// CR LF, LF alone and a last line with no line end all read as the same six lines.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, SixLineContour,
    ::testing::Values(SixLineCase{"CrLf", kSixLineContour},
                      SixLineCase{"NoLineEndAfterTheLast", "5,0\r\n0,0\r\n990,0\r\n990,500\r\n0,500\r\n0,0"},
                      SixLineCase{"LfOnly", "5,0\n0,0\n990,0\n990,500\n0,500\n0,0\n"}),
    testing::CaseName());

// The earlier 5000-byte script is longer than the new one. Equal bytes therefore show the file was
// replaced whole, not written over in place.
TEST_F(CommandTest, ScriptBuilderReplacesEarlierOutputs) {
  Put("1.bln", kSixLineContour);
  Put("1.dat", "earlier corners\r\n");
  Put("1.bas", std::string(5000, 'x'));
  ClickScript();
  EXPECT_EQ(Bytes("1.dat"), kSixLineCorners);
  EXPECT_EQ(Bytes("1.bas"), ScriptText(folder_.Path(), "1", kSixLineNumbers));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"1.bas", "1.bln", "1.dat"}));
}

// Spaces around a field, a leading plus sign and exponents in either case all parse. Row 0 is the
// header, so the checked rows start at 1.
TEST_F(CommandTest, ScriptBuilderAcceptsSpacesSignsAndExponents) {
  Put("1.bln", "5,0\r\n 12.5 , 7 \r\n1.2E3,4e-1\r\n+5,-3\r\n0,1000\r\n");
  ClickScript();
  ASSERT_TRUE(window_.errors.empty()) << window_.errors.front();
  const std::pair<double, double> rows[4] = {{12.5, 7.0}, {1200.0, 0.4}, {5.0, -3.0}, {0, 1000}};
  for (int32_t r = 0; r < 4; ++r) {
    EXPECT_EQ(state_.ContourPoints.Cell(r + 1, 0), rows[r].first) << "row " << r + 1;
    EXPECT_EQ(state_.ContourPoints.Cell(r + 1, 1), rows[r].second) << "row " << r + 1;
  }
}

// ---------------------------------------------------------------------------
// Bounds: the header takes no part; a later outline's header takes none when
// the headers chain exactly, and is a vertex like any other row otherwise.

struct BoundsCase {
  const char* what;
  std::string contour;
  double xMin, xMax, yMin, yMax;
};

class ContourBoundsTest : public CommandTest, public ::testing::WithParamInterface<BoundsCase> {};

// Each case checks only the four bounds. The first line is never a vertex, whatever count it
// holds; NegativeCoordinates shows this with a count of 3 over two vertices.
TEST_P(ContourBoundsTest, AreTheVertexBounds) {
  Put("1.bln", GetParam().contour);
  ClickScript();
  ASSERT_TRUE(window_.errors.empty()) << window_.errors.front();
  EXPECT_EQ(state_.xMin, GetParam().xMin);
  EXPECT_EQ(state_.xMax, GetParam().xMax);
  EXPECT_EQ(state_.yMin, GetParam().yMin);
  EXPECT_EQ(state_.yMax, GetParam().yMax);
}

// A later line is skipped as a header only when each header's count leads exactly to the next
// header and the last one ends on the file's last row. For example, in ChainedHeadersTakeNoPart,
// 3,0 covers rows 1 to 3 and 1,1 covers row 5, the last. In CountFallingShortOfTheLastRow, 1,0
// would end on row 4 with row 5 left over, so it counts as a vertex and xMin is 1. A flag other
// than 0 or 1, or a fractional count, also makes the line a vertex.
INSTANTIATE_TEST_SUITE_P(
    Outlines, ContourBoundsTest,
    ::testing::Values(
        BoundsCase{"HeaderTakesNoPart", "5,0\r\n100,120\r\n200,150\r\n150,200\r\n", 100, 200, 120, 200},
        BoundsCase{"SecondHeaderIsAVertex",
                   "5,0\r\n100,120\r\n200,150\r\n150,200\r\n5,0\r\n110,130\r\n", 5, 200, 0, 200},
        BoundsCase{"NegativeCoordinates", "3,1\r\n-50,-60\r\n-10,-20\r\n", -50, -10, -60, -20},
        BoundsCase{"ChainedHeadersTakeNoPart",
                   "3,0\r\n100,120\r\n200,150\r\n150,200\r\n1,1\r\n110,130\r\n", 100, 200,
                   120, 200},
        BoundsCase{"ThreeChainedOutlines",
                   "2,0\r\n100,120\r\n200,150\r\n2,1\r\n150,200\r\n120,180\r\n1,0\r\n"
                   "190,199\r\n",
                   100, 200, 120, 200},
        BoundsCase{"CountRunningPastTheLastRow",
                   "2,0\r\n100,120\r\n200,150\r\n5,0\r\n150,200\r\n", 5, 200, 0, 200},
        BoundsCase{"CountFallingShortOfTheLastRow",
                   "2,0\r\n100,120\r\n200,150\r\n1,0\r\n150,200\r\n160,210\r\n", 1, 200, 0,
                   210},
        BoundsCase{"FlagOtherThan0Or1", "2,0\r\n100,120\r\n200,150\r\n1,3\r\n150,200\r\n", 1,
                   200, 3, 200},
        BoundsCase{"FractionalCount", "2,0\r\n100,120\r\n200,150\r\n1.5,0\r\n150,200\r\n",
                   1.5, 200, 0, 200},
        // A minimum above the sentinel 7777777777 stays at the sentinel.
        BoundsCase{"BeyondTheSentinel", "2,1\r\n8000000000,0\r\n9000000000,1000000000\r\n",
                   7777777777.0, 9e9, 0, 1e9}),
    testing::CaseName());

// A basin and its lake: the script names the box of their vertices, which
// the lake's header (4,1) would have pulled down to x 4 and y 1.
TEST_F(CommandTest, TwoOutlinesNameTheBoxOfTheirVertices) {
  // The basin's 5,0 covers rows 1 to 5 and the lake's 4,1 covers rows 7 to 10, the last row, so
  // both headers are skipped. A width of 990 and a height of 500 give the same xSize, ySize and
  // nRow as the six-line contour.
  Put("1.bln",
      "5,0\r\n100,100\r\n1090,100\r\n1090,600\r\n100,600\r\n100,100\r\n"
      "4,1\r\n400,300\r\n500,300\r\n500,400\r\n400,400\r\n");
  ClickScript();
  ASSERT_TRUE(window_.errors.empty()) << window_.errors.front();
  EXPECT_EQ(Bytes("1.dat"),
            "          100.0000000          100.0000000  1\r\n"
            "          100.0000000          600.0000000  2\r\n"
            "         1090.0000000          600.0000000  3\r\n"
            "         1090.0000000          100.0000000  4\r\n");
  EXPECT_EQ(Bytes("1.bas"),
            ScriptText(folder_.Path(), "1",
                       {"100", "1090", "100", "600", "10", "10.2040816326531", "50"}));
}

// ---------------------------------------------------------------------------
// Grid geometry: the script's numbers, or the failure at the geometry step
// with the corner file written and no script.

struct GeometryCase {
  const char* what;
  std::vector<std::string> vertices;
  std::optional<ScriptNumbers> numbers;  // on success
  std::string error;                     // otherwise, as the error box shows it
};

class GridGeometryTest : public CommandTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(GridGeometryTest, GivesTheScriptNumbersOrFailsAfterTheCornerFile) {
  const GeometryCase& c = GetParam();
  // Every case puts a header of 9,1 before its vertices. As the first line it is never a vertex,
  // so the box is that of the listed vertices alone.
  std::vector<std::string> lines{"9,1"};
  lines.insert(lines.end(), c.vertices.begin(), c.vertices.end());
  Put("1.bln", CrLfLines(lines));
  const std::string earlier_script = "earlier script\r\n";
  Put("1.bas", earlier_script);
  ClickScript();

  if (c.numbers) {
    ASSERT_TRUE(window_.errors.empty()) << window_.errors.front();
    EXPECT_EQ(Bytes("1.bas"), ScriptText(folder_.Path(), "1", *c.numbers));
    EXPECT_EQ(DecimalMark(), ',');
    EXPECT_EQ(window_.script_statuses.size(), 1u);
  } else {
    EXPECT_EQ(window_.errors, std::vector<std::string>{c.error});
    EXPECT_EQ(Bytes("1.bas"), earlier_script) << "no script is written";
    // Four lines of 47 bytes each.
    EXPECT_EQ(Bytes("1.dat").size(), 4u * 47u) << "the corner file is complete";
    EXPECT_EQ(DecimalMark(), '.');
    EXPECT_TRUE(window_.script_statuses.empty());
  }
  // 1.dat appears in both branches because it is written before the geometry step.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"1.bas", "1.bln", "1.dat"}));
}

// The expected refusal text has the row count between these two parts. It ends in a full stop, as
// the error box shows it.
const std::string kRowsRefused = "Число строк сетки nRow = ";
const std::string kRefusedEnd = " недопустимо.";

// The cases fit one reckoning: xSize is the width over 99, nRow is the height over xSize rounded
// with ties to even, and ySize is the height over nRow − 1. A height of 10 gives nRow 1 and a
// division by zero in ySize. A height of 5 gives nRow 0, which is refused. A zero width makes
// xSize 0, so nRow is a division by zero, or 0/0 when the height is also 0.
INSTANTIATE_TEST_SUITE_P(
    Boxes, GridGeometryTest,
    ::testing::Values(
        GeometryCase{"Square990", {"0,0", "990,990"},
                     ScriptNumbers{"0", "990", "0", "990", "10", "10.1020408163265", "99"}, ""},
        // 15 / 10 = 1.5 rounds to 2, 25 / 10 = 2.5 to 2: ties go to even.
        GeometryCase{"Height15", {"0,0", "990,15"},
                     ScriptNumbers{"0", "990", "0", "15", "10", "15", "2"}, ""},
        GeometryCase{"Height25", {"0,0", "990,25"},
                     ScriptNumbers{"0", "990", "0", "25", "10", "25", "2"}, ""},
        GeometryCase{"Height10RowCountOne", {"0,0", "990,10"}, std::nullopt,
                     "Floating point division by zero."},
        GeometryCase{"Height5RowCountZero", {"0,0", "990,5"}, std::nullopt,
                     Cp1251(kRowsRefused + "0" + kRefusedEnd)},
        GeometryCase{"HorizontalLine", {"0,7", "990,7", "500,7"}, std::nullopt,
                     Cp1251(kRowsRefused + "0" + kRefusedEnd)},
        GeometryCase{"VerticalLine", {"3,0", "3,100"}, std::nullopt,
                     "Floating point division by zero."},
        GeometryCase{"SingleVertex", {"4,6"}, std::nullopt, "Invalid floating point operation."},
        // xSize is exactly 2^-10, the height 2^22: nRow would be 2^32.
        GeometryCase{"RowCountBeyond32Bits", {"0,0", "0.0966796875,4194304"}, std::nullopt,
                     Cp1251(kRowsRefused + "4294967296" + kRefusedEnd)}),
    testing::CaseName());

TEST_F(CommandTest, SingleVertexGivesFourEqualCorners) {
  // A single vertex makes a box of zero size, so all four corners repeat (4,6). The run then fails
  // at the geometry step, after the corner file is complete.
  Put("1.bln", "1,0\r\n4,6\r\n");
  ClickScript();
  EXPECT_EQ(Bytes("1.dat"),
            "            4.0000000            6.0000000  1\r\n"
            "            4.0000000            6.0000000  2\r\n"
            "            4.0000000            6.0000000  3\r\n"
            "            4.0000000            6.0000000  4\r\n");
}

// A y of 1e12 fills all 21 characters of its field and touches the x text;
// the box is then far too tall for 100 columns, and nRow is refused after the
// corner file.
TEST_F(CommandTest, WideCornerNumbersTouchAndTooManyRowsAreRefused) {
  Put("1.bln", "1,0\r\n0,0\r\n990,1e12\r\n");
  ClickScript();
  EXPECT_EQ(window_.errors,
            std::vector<std::string>{Cp1251(kRowsRefused + "100000000000" + kRefusedEnd)});
  EXPECT_EQ(Bytes("1.dat"),
            "            0.0000000            0.0000000  1\r\n"
            "            0.00000001000000000000.0000000  2\r\n"
            "          990.00000001000000000000.0000000  3\r\n"
            "          990.0000000            0.0000000  4\r\n");
  // No earlier script was planted, so the absence of 1.bas shows that none was written.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"1.bln", "1.dat"}));
}

TEST_F(CommandTest, SpacesAtTheEndsOfTheFieldsStayInTheStem) {
  // The folder text " d /" and the name " 1 " are used untrimmed, both for the files and in the
  // script's literals and status.
  ASSERT_TRUE(std::filesystem::create_directory(Path(" d ")));
  window_.folder = folder_.Path() + " d /";
  window_.name = " 1 ";
  Put(" d / 1 .bln", kSixLineContour);
  ClickScript();
  ASSERT_TRUE(window_.errors.empty()) << window_.errors.front();
  EXPECT_EQ(Bytes(" d / 1 .bas"), ScriptText(folder_.Path() + " d /", " 1 ", kSixLineNumbers));
  EXPECT_EQ(window_.script_statuses,
            std::vector<std::string>{ScriptCreated(folder_.Path() + " d / 1 ")});
}

// ---------------------------------------------------------------------------
// Contour files that fail while they are read, and contours without a vertex:
// nothing is written and earlier outputs stay byte for byte.

struct ContourFailureCase {
  const char* what;
  std::string contour;
  std::string error;  // the error box's text; "{bln}" stands for the file's name
  int32_t line_count;
  std::vector<std::pair<double, double>> stored_rows;  // rows 0.. complete before the failure
  std::optional<double> failing_row_x;                 // x of the failing line, when stored
};

class ContourFailure : public CommandTest,
                       public ::testing::WithParamInterface<ContourFailureCase> {};

// Every case plants earlier outputs and a status and expects them untouched. The mark is expected
// at '.', even for the no-vertex refusals.
TEST_P(ContourFailure, StopsWithNothingWritten) {
  const ContourFailureCase& c = GetParam();
  Put("1.bln", c.contour);
  Put("1.dat", "earlier corners\r\n");
  Put("1.bas", "earlier script\r\n");
  window_.script_statuses.push_back("earlier status");
  const auto before = Snapshot();
  ClickScript();

  std::string error = c.error;
  // Only the first "{bln}" is replaced, by the contour file's full path, as the no-vertex error
  // names it.
  if (auto at = error.find("{bln}"); at != std::string::npos) error.replace(at, 5, Path("1.bln"));
  EXPECT_EQ(window_.errors, std::vector<std::string>{error});
  EXPECT_EQ(Snapshot(), before) << "earlier outputs stay, no temporary file is left";
  EXPECT_EQ(window_.script_statuses, std::vector<std::string>{"earlier status"});
  EXPECT_TRUE(window_.messages.empty());
  EXPECT_EQ(DecimalMark(), '.');
  EXPECT_EQ(state_.ContourLineCount, c.line_count);
  // The table gets a row for each line of the file, including lines after the failing one, because
  // its size comes from the line count taken before parsing.
  ASSERT_EQ(state_.ContourPoints.Rows(), c.line_count);
  for (size_t r = 0; r < c.stored_rows.size(); ++r) {
    const auto row = static_cast<int32_t>(r);
    EXPECT_EQ(state_.ContourPoints.Cell(row, 0), c.stored_rows[r].first) << "row " << r;
    EXPECT_EQ(state_.ContourPoints.Cell(row, 1), c.stored_rows[r].second) << "row " << r;
  }
  // When x parsed and y did not, x is already stored in the failing row's first cell.
  if (c.failing_row_x) {
    EXPECT_EQ(state_.ContourPoints.Cell(static_cast<int32_t>(c.stored_rows.size()), 0),
              *c.failing_row_x);
  }
}

const std::string kNotANumber = "' is not a valid floating point value.";
const std::vector<std::pair<double, double>> kSixRows = {{5, 0},   {0, 0},   {990, 0},
                                                        {990, 500}, {0, 500}, {0, 0}};

// Each line splits at its first comma into x and y. So "12,5,7,5" stores x 12 and fails on y
// "5,7,5", and the header "5,0,1" fails on "0,1". An empty line, such as the seventh made by an
// extra CR LF, fails on empty text, shown as two quotes.
INSTANTIATE_TEST_SUITE_P(
    Contours, ContourFailure,
    ::testing::Values(
        ContourFailureCase{"EmptySeventhLine", kSixLineContour + "\r\n", "'" + kNotANumber, 7,
                           kSixRows, std::nullopt},
        ContourFailureCase{"OnlyALineEnd", "\r\n", "'" + kNotANumber, 1, {}, std::nullopt},
        ContourFailureCase{"SpaceInsteadOfComma", "5,0\r\n12.5 7\r\n", "'" + kNotANumber, 2,
                           {{5, 0}}, std::nullopt},
        ContourFailureCase{"TabInsteadOfComma", "5,0\r\n12.5\t7\r\n", "'" + kNotANumber, 2,
                           {{5, 0}}, std::nullopt},
        ContourFailureCase{"TabAfterComma", "5,0\r\n12.5,\t7\r\n", "'\t7" + kNotANumber, 2,
                           {{5, 0}}, 12.5},
        ContourFailureCase{"DecimalCommas", "5,0\r\n12,5,7,5\r\n", "'5,7,5" + kNotANumber, 2,
                           {{5, 0}}, 12.0},
        ContourFailureCase{"TrailingComma", "5,0\r\n12.5,7,\r\n", "'7," + kNotANumber, 2,
                           {{5, 0}}, 12.5},
        ContourFailureCase{"HeaderWithThirdField", "5,0,1\r\n0,0\r\n990,500\r\n",
                           "'0,1" + kNotANumber, 3, {}, 5.0},
        ContourFailureCase{"Overflow", "5,0\r\n1e400,0\r\n", "Floating point overflow.", 2,
                           {{5, 0}}, std::nullopt},
        ContourFailureCase{"FailureInTheThirdLine", "5,0\r\n0,0\r\nbad,1\r\n990,500\r\n",
                           "'bad" + kNotANumber, 4, {{5, 0}, {0, 0}}, std::nullopt},
        // A contour without a vertex line is refused before the corner file.
        ContourFailureCase{"EmptyFile", "", Cp1251("Файл {bln} не содержит вершин контура."), 0,
                           {}, std::nullopt},
        ContourFailureCase{"HeaderOnly", "5,0\r\n",
                           Cp1251("Файл {bln} не содержит вершин контура."), 1, {{5, 0}},
                           std::nullopt}),
    testing::CaseName());

// A later run resizes the table that the earlier run left: rows it does not
// reach keep their values.
TEST_F(CommandTest, ContourRowsNotReachedKeepTheEarlierRunsValues) {
  // The first run leaves six rows. The second sizes the table to four, stores rows 0 and 1, and
  // fails at x of row 2. Rows 2 and 3 therefore still hold (990,0) and (990,500) from the first
  // run.
  Put("1.bln", kSixLineContour);
  ClickScript();
  Put("1.bln", "5,0\r\n1,2\r\nbad,3\r\n4,5\r\n");
  ClickScript();
  ASSERT_EQ(window_.errors.size(), 1u);
  ASSERT_EQ(state_.ContourPoints.Rows(), 4);
  const std::pair<double, double> rows[4] = {{5, 0}, {1, 2}, {990, 0}, {990, 500}};
  for (int32_t r = 0; r < 4; ++r) {
    EXPECT_EQ(state_.ContourPoints.Cell(r, 0), rows[r].first) << "row " << r;
    EXPECT_EQ(state_.ContourPoints.Cell(r, 1), rows[r].second) << "row " << r;
  }
}

// ---------------------------------------------------------------------------
// Missing contour file, field texts.

TEST_F(CommandTest, MissingContourFileShowsTheMessageAndChangesNothing) {
  // Each pass clicks twice: a missing file and a folder in its place both give the same message,
  // without the file's name, on every click. ContourLineCount keeps the planted 42, so the lines
  // were never counted.
  for (bool folder_of_that_name : {false, true}) {
    SCOPED_TRACE(folder_of_that_name ? "a folder named 1.bln" : "no 1.bln at all");
    if (folder_of_that_name) {
      ASSERT_TRUE(std::filesystem::create_directory(Path("1.bln")));
    }
    Put("1.bas", "earlier script\r\n");
    state_.ContourLineCount = 42;
    window_.Forget();
    const auto before = Snapshot();
    ClickScript();
    ClickScript();
    const std::string message = Cp1251("Файл не найден");
    EXPECT_EQ(window_.messages, (std::vector<std::string>{message, message}));
    EXPECT_TRUE(window_.errors.empty());
    EXPECT_TRUE(window_.script_statuses.empty());
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(DecimalMark(), ',');
    EXPECT_EQ(state_.ContourLineCount, 42);
    EXPECT_EQ(state_.ContourColumnCount, 2) << "set on every click";
  }
}

TEST_F(CommandTest, FolderTextWithoutSeparatorRunsIntoTheName) {
  std::string folder = folder_.Path();
  folder.pop_back();  // ".../vodosbor-test-XXXXXX" and "1" give ".../vodosbor-test-XXXXXX1.bln"
  window_.folder = folder;
  Put("1.bln", kSixLineContour);  // inside the folder: not the file sought
  ClickScript();
  EXPECT_EQ(window_.messages, std::vector<std::string>{Cp1251("Файл не найден")});
}

TEST_F(CommandTest, EmptyFolderFieldUsesTheCurrentFolder) {
  // The working folder is restored before any assertion, because a failed ASSERT returns early and
  // would leave it changed for later tests.
  const auto earlier = std::filesystem::current_path();
  std::filesystem::current_path(folder_.Path());
  window_.folder = "";
  Put("1.bln", kSixLineContour);
  ClickScript();
  std::filesystem::current_path(earlier);
  ASSERT_TRUE(window_.errors.empty()) << window_.errors.front();
  // With an empty folder field, Pach$ is the empty string and the status names just "1".
  EXPECT_EQ(Bytes("1.bas"), ScriptText("", "1", kSixLineNumbers));
  EXPECT_EQ(window_.script_statuses, std::vector<std::string>{ScriptCreated("1")});
}

// A double quote in a field is doubled inside the script's strings, so a
// field can never close its literal; the status text shows it as typed.
TEST_F(CommandTest, DoubleQuotesInFieldsAreDoubledInTheScript) {
  // A folder and a name that each hold a double quote check the doubling in both literals, while
  // the status and file names keep the single quote.
  ASSERT_TRUE(std::filesystem::create_directory(Path("q\"d")));
  window_.folder = folder_.Path() + "q\"d/";
  window_.name = "n\"m";
  Put("q\"d/n\"m.bln", kSixLineContour);
  ClickScript();
  ASSERT_TRUE(window_.errors.empty()) << window_.errors.front();
  EXPECT_EQ(Bytes("q\"d/n\"m.bas"),
            ScriptText(folder_.Path() + "q\"\"d/", "n\"\"m", kSixLineNumbers));
  EXPECT_EQ(window_.script_statuses,
            std::vector<std::string>{ScriptCreated(folder_.Path() + "q\"d/n\"m")});
}

struct ControlCharacterCase {
  const char* what;
  std::string subfolder;  // ends in "/" or is empty
  std::string name;
  std::string error;
};

class ControlCharacterInField : public CommandTest,
                                public ::testing::WithParamInterface<ControlCharacterCase> {};

// Refused before anything is read or written: no corner file, no script, the
// decimal mark untouched.
TEST_P(ControlCharacterInField, IsRefusedBeforeAnyOutput) {
  const ControlCharacterCase& c = GetParam();
  if (!c.subfolder.empty()) {
    ASSERT_TRUE(std::filesystem::create_directory(Path(c.subfolder)));
  }
  window_.folder = folder_.Path() + c.subfolder;
  window_.name = c.name;
  Put(c.subfolder + c.name + ".bln", kSixLineContour);
  Put(c.subfolder + c.name + ".bas", "earlier script\r\n");
  ClickScript();
  EXPECT_EQ(window_.errors, std::vector<std::string>{c.error});
  EXPECT_EQ(Bytes(c.subfolder + c.name + ".bas"), "earlier script\r\n");
  // access returns non-zero when the file does not exist, so this shows that no corner file was
  // made.
  EXPECT_NE(access(Path(c.subfolder + c.name + ".dat").c_str(), F_OK), 0);
  EXPECT_TRUE(window_.script_statuses.empty());
  // The mark is still the ',' from SetUp, because the refusal comes before the mark is touched.
  EXPECT_EQ(DecimalMark(), ',');
}

// The message gives each character's decimal code: 9 for the tab and 31 for the unit separator.
INSTANTIATE_TEST_SUITE_P(
    Fields, ControlCharacterInField,
    ::testing::Values(
        ControlCharacterCase{"TabInName", "", "a\tb",
                             Cp1251("Поле имени содержит управляющий символ с кодом 9; "
                                    "script-файл не может его содержать.")},
        ControlCharacterCase{"UnitSeparatorInFolder", "c\x1f" "d/", "1",
                             Cp1251("Поле пути содержит управляющий символ с кодом 31; "
                                    "script-файл не может его содержать.")}),
    testing::CaseName());

// After a failure the mark stays ".", also across a later normal end, which
// puts back the "." that it found.
TEST_F(CommandTest, DecimalMarkStaysPointAfterAFailure) {
  Put("1.bln", "5,0\r\nbad,0\r\n");
  ClickScript();
  ASSERT_EQ(window_.errors.size(), 1u);
  EXPECT_EQ(DecimalMark(), '.');
  Put("1.bln", kSixLineContour);
  // This run finds '.' at its start, left by the failure, and puts that '.' back when it ends
  // normally.
  ClickScript();
  EXPECT_EQ(window_.script_statuses.size(), 1u);
  EXPECT_EQ(DecimalMark(), '.');
}

}  // namespace
}  // namespace vodosbor
