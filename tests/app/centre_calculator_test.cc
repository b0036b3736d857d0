// The centre calculator through the second button: the centre file, the
// caption's row numbers, and what a run that stops leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/command_fixture.h"
#include "text/decimal_mark.h"

namespace vodosbor {
namespace {

using testing::CommandTest;
using testing::Cp1251;

// A failing case is named by its field `what`, not dumped as bytes.
template <class Case>
  requires requires(const Case& c) { c.what; }
// The case types live in this namespace, so gtest finds this overload by argument-dependent
// lookup. The requires clause keeps it from matching types without a what member.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.what;
}

// "Файл " + stem + "_c.txt cоздан.", the c of the last word Latin.
std::string CentreCreated(const std::string& stem) {
  // Stem() is the folder text followed by "1", so this names the full path of the centre file
  // without its folder split off.
  return Cp1251("Файл ") + stem + "_c.txt c" + Cp1251("оздан.");
}

// Nodes (100,200,5) and (300,400,7) count, and the third node, with z = 1e14, is blanked. The
// centre is therefore x (100+300)/2 = 200 and y (200+400)/2 = 300.
const std::string kThreeNodes = "100 200 5\r\n300 400 7\r\n9 9 100000000000000\r\n";

// ---------------------------------------------------------------------------
// Centres.

struct CentreCase {
  const char* what;
  std::string points;
  // The expected bytes of 1_c.txt: x, two spaces, y, then CR LF, always with a point even while
  // the mark is ','.
  std::string centre_file;
  // The expected GridColumnCount, which is the number of fields in a line of the point file.
  int32_t column_count;
};

class CentreOfNodes : public CommandTest, public ::testing::WithParamInterface<CentreCase> {};

// Each case writes 1_p.dat and clicks once. It checks the centre file, the stored column count, a
// single status on the centre label, an untouched script label, the restored mark and a folder
// holding only the input and the centre file.
TEST_P(CentreOfNodes, IsTheMeanOfTheUnblankedNodes) {
  const CentreCase& c = GetParam();
  Put("1_p.dat", c.points);
  ClickCentre();
  // gtest evaluates the streamed message only when the assertion fails, so front() is reached only
  // when the list is non-empty.
  ASSERT_TRUE(window_.errors.empty()) << window_.errors.front();
  EXPECT_EQ(Bytes("1_c.txt"), c.centre_file);
  EXPECT_EQ(state_.GridColumnCount, c.column_count);
  EXPECT_EQ(window_.centre_statuses, std::vector<std::string>{CentreCreated(Stem())});
  EXPECT_TRUE(window_.script_statuses.empty());
  EXPECT_EQ(DecimalMark(), ',');
  // Only the input and the output may be listed; any temporary file left behind would show up
  // here.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"1_c.txt", "1_p.dat"}));
}

// The cases show the rule. A z of 1e14 or more is left out of the mean, while 99999999999999 and
// negative z still count. A fourth field changes only the column count. For example,
// GriddersBlankValue keeps (30,40) and (50,60), which gives 40 and 50.
INSTANTIATE_TEST_SUITE_P(
    Grids, CentreOfNodes,
    ::testing::Values(
        CentreCase{"ZAtTheThresholdIsBlanked", kThreeNodes, "200  300\r\n", 3},
        CentreCase{"NoLineEndAfterTheLast", "100 200 5\r\n300 400 7\r\n9 9 100000000000000",
                   "200  300\r\n", 3},
        CentreCase{"ZJustBelowTheThresholdCounts",
                   "100 200 99999999999999\r\n300 400 1e14\r\n", "100  200\r\n", 3},
        CentreCase{"NegativeZCounts", "100 200 -5\r\n300 400 7\r\n", "200  300\r\n", 3},
        CentreCase{"GriddersBlankValue", "10 20 1.70141e+038\r\n30 40 0\r\n50 60 1\r\n",
                   "40  50\r\n", 3},
        CentreCase{"Fractions", "1.5 2.5 3\r\n", "1.5  2.5\r\n", 3},
        CentreCase{"FourthColumnPlaysNoPart", "1 2 3 1e20\r\n5 6 7 -4\r\n", "3  4\r\n", 4}),
    testing::CaseName());

// Captions come one per stored row, numbered from 0. The blanked third node still takes a row and
// keeps its z of 1e14 in column 2.
TEST_F(CommandTest, CentreCaptionCountsTheRowsFromZero) {
  Put("1_p.dat", kThreeNodes);
  ClickCentre();
  EXPECT_EQ(window_.captions, (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(state_.GridLineCount, 3);
  EXPECT_EQ(state_.GridValues.Rows(), 3);
  EXPECT_EQ(state_.GridValues.Cell(1, 0), 300.0);
  EXPECT_EQ(state_.GridValues.Cell(2, 2), 1e14);
}

TEST_F(CommandTest, CentreOfFourFieldsStoresTheFourthColumn) {
  Put("1_p.dat", "1 2 3 4\r\n5 6 7 8\r\n");
  ClickCentre();
  // All four fields are stored, though only x, y and z take part in the centre.
  ASSERT_EQ(state_.GridValues.Columns(), 4);
  EXPECT_EQ(state_.GridValues.Cell(0, 3), 4.0);
  EXPECT_EQ(state_.GridValues.Cell(1, 3), 8.0);
}

// The second run overwrites the first run's file with the centre of the single node (1,2). Each
// run sets the centre status once.
TEST_F(CommandTest, SecondCentreRunReplacesTheCentreFile) {
  Put("1_p.dat", kThreeNodes);
  ClickCentre();
  Put("1_p.dat", "1 2 3\r\n");
  ClickCentre();
  EXPECT_EQ(Bytes("1_c.txt"), "1  2\r\n");
  EXPECT_EQ(window_.centre_statuses.size(), 2u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"1_c.txt", "1_p.dat"}));
}

// ---------------------------------------------------------------------------
// Failures: no centre file is written, an earlier one stays byte for byte.

struct CentreFailureCase {
  const char* what;
  std::string points;
  std::string error;  // the error box's text; "{p}" stands for the file's name
  int32_t line_count;
  std::vector<std::string> captions;
  // "." once the parse pass has begun; a refusal before it leaves the mark
  // that was in force.
  char mark = '.';
};

class CentreFailure : public CommandTest, public ::testing::WithParamInterface<CentreFailureCase> {};

// An earlier centre file and an earlier status are planted first. The snapshot comparison then
// shows that a failure neither changes nor removes them and leaves no extra file.
TEST_P(CentreFailure, LeavesTheEarlierCentreFile) {
  const CentreFailureCase& c = GetParam();
  Put("1_p.dat", c.points);
  Put("1_c.txt", "earlier centre\r\n");
  window_.centre_statuses.push_back("earlier status");
  const auto before = Snapshot();
  ClickCentre();

  std::string error = c.error;
  // Only the first "{p}" is replaced, by the point file's full path, because the width errors name
  // the file by that path.
  if (auto at = error.find("{p}"); at != std::string::npos) error.replace(at, 3, Path("1_p.dat"));
  EXPECT_EQ(window_.errors, std::vector<std::string>{error});
  EXPECT_EQ(Snapshot(), before) << "earlier outputs stay, no temporary file is left";
  EXPECT_EQ(window_.centre_statuses, std::vector<std::string>{"earlier status"});
  EXPECT_EQ(window_.captions, c.captions);
  // The mark tells when the run stopped: '.' once parsing had begun, or the ',' from SetUp when
  // the run was refused before that.
  EXPECT_EQ(DecimalMark(), c.mark);
  EXPECT_EQ(state_.GridLineCount, c.line_count);
}

// A field that does not parse is shown quoted, followed by this ending. An empty field therefore
// gives two quotes in a row.
const std::string kNotANumber = "' is not a valid floating point value.";

// 100,000 lines of three fields and a last line of 100,000: a table as wide
// as the last line would take 80 GB.
std::string NarrowLinesAndAWideLastOne() {
  std::string points;
  for (int i = 0; i < 100000; ++i) points += "1 2 3\r\n";
  for (int i = 1; i < 100000; ++i) points += "1 ";
  return points + "1\r\n";
}

// Fields split on single spaces, so a doubled, leading or trailing space makes an empty field. For
// example, "4  5" gives "4", "" and "5": three fields that pass the width check and then fail to
// parse. Every line is counted before parsing, so line_count covers the whole file even when an
// early row fails. An empty file and a file whose nodes are all blanked both end with the
// invalid-operation error.
INSTANTIATE_TEST_SUITE_P(
    Grids, CentreFailure,
    ::testing::Values(
        CentreFailureCase{"EveryNodeBlanked", "1 2 1e14\r\n3 4 1.70141e+038\r\n",
                          "Invalid floating point operation.", 2, {"0", "1"}},
        CentreFailureCase{"EmptyFile", "", "Invalid floating point operation.", 0, {}},
        CentreFailureCase{"TwoSpacesInARow", "1 2 3\r\n4  5\r\n6 7 8\r\n", "'" + kNotANumber, 3,
                          {"0"}},
        CentreFailureCase{"LeadingSpace", "1 2 3\r\n 4 5\r\n6 7 8\r\n", "'" + kNotANumber, 3,
                          {"0"}},
        CentreFailureCase{"TrailingSpace", "1 2 3\r\n4 5 \r\n6 7 8\r\n", "'" + kNotANumber, 3,
                          {"0"}},
        CentreFailureCase{"DecimalComma", "1,5 2 3\r\n", "'1,5" + kNotANumber, 1, {}},
        CentreFailureCase{"Tab", "1 2 3\r\n4\t5 6 7\r\n", "'4\t5" + kNotANumber, 2, {"0"}},
        CentreFailureCase{"Overflow", "1 2 3\r\n1e400 2 3\r\n", "Floating point overflow.", 2,
                          {"0"}},
        CentreFailureCase{"FailureInTheThirdLine", "1 2 3\r\n4 5 6\r\nx 8 9\r\n7 8 9\r\n",
                          "'x" + kNotANumber, 4, {"0", "1"}},
        // Lines of another width than the last line, and last lines too
        // narrow for x, y and z, are refused before the table is sized,
        // naming the file and the line that differs from the others.
        CentreFailureCase{"LineWithOneField", "1 2 3\r\n4\r\n6 7 8\r\n",
                          Cp1251("Файл {p}, строка 2: полей 1, а в последней строке 3."), 3, {},
                          ','},
        CentreFailureCase{"LineWithAFourthField", "1 2 3\r\n4 5 6 7\r\n6 7 8\r\n",
                          Cp1251("Файл {p}, строка 2: полей 4, а в последней строке 3."), 3, {},
                          ','},
        CentreFailureCase{"FirstLineUnlikeTheOthers", "1 2\r\n3 4 5\r\n6 7 8\r\n",
                          Cp1251("Файл {p}, строка 1: полей 2, а в последней строке 3."), 3, {},
                          ','},
        CentreFailureCase{"LastLineUnlikeTheOthers", "1 2 3\r\n4 5 6 \r\n",
                          Cp1251("Файл {p}, строка 2: полей 4, а в остальных строках 3."), 2, {},
                          ','},
        CentreFailureCase{"WideLastLineAfterNarrowOnes", NarrowLinesAndAWideLastOne(),
                          Cp1251("Файл {p}, строка 100001: полей 100000, а в остальных строках 3."),
                          100001, {}, ','},
        CentreFailureCase{"LastLineOfTwoFields", "1 2 3\r\n4 5\r\n",
                          Cp1251("Файл {p}, строка 2: полей 2, нужно не меньше 3."), 2, {}, ','},
        CentreFailureCase{"EmptyLastLine", "1 2 3\r\n\r\n",
                          Cp1251("Файл {p}, строка 2: полей 1, нужно не меньше 3."), 2, {}, ','}),
    testing::CaseName());

// The first two rows are stored and captioned 0 and 1. The third row fails at its first field, so
// none of its cells is written.
TEST_F(CommandTest, CentreFailureInTheThirdLineKeepsTheRowsStoredSoFar) {
  Put("1_p.dat", "1 2 3\r\n4 5 6\r\nx 8 9\r\n7 8 9\r\n");
  ClickCentre();
  ASSERT_EQ(window_.errors.size(), 1u);
  EXPECT_EQ(window_.captions.back(), "1");
  EXPECT_EQ(state_.GridValues.Cell(0, 0), 1.0);
  EXPECT_EQ(state_.GridValues.Cell(1, 2), 6.0);
  EXPECT_EQ(state_.GridValues.Cell(2, 0), 0.0) << "a cell new in this run starts at 0";
}

// A later run resizes the table that the earlier run left, also to another
// width: cells in both shapes keep their values, new cells are 0.
TEST_F(CommandTest, GridRowsNotReachedKeepTheEarlierRunsValues) {
  // The first run leaves a 4 by 3 table. The second run sizes it to 5 by 4, stores rows 0 and 1,
  // then fails at x of row 2. Rows 2 and 3 keep 7 8 9 and 10 11 12 with 0 in the new column, and
  // row 4 is all 0.
  Put("1_p.dat", "1 2 3\r\n4 5 6\r\n7 8 9\r\n10 11 12\r\n");
  ClickCentre();
  ASSERT_TRUE(window_.errors.empty());
  Put("1_p.dat", "21 22 23 24\r\n25 26 27 28\r\nx 0 0 0\r\n0 0 0 0\r\n0 0 0 0\r\n");
  ClickCentre();
  ASSERT_EQ(window_.errors.size(), 1u);
  ASSERT_EQ(state_.GridValues.Rows(), 5);
  ASSERT_EQ(state_.GridValues.Columns(), 4);
  const double rows[5][4] = {
      {21, 22, 23, 24}, {25, 26, 27, 28}, {7, 8, 9, 0}, {10, 11, 12, 0}, {0, 0, 0, 0}};
  for (int32_t r = 0; r < 5; ++r) {
    for (int32_t c = 0; c < 4; ++c) {
      EXPECT_EQ(state_.GridValues.Cell(r, c), rows[r][c]) << "row " << r << " column " << c;
    }
  }
}

TEST_F(CommandTest, MissingPointFileNamesItAndChangesNothing) {
  // A missing file and a folder of that name both count as not found. The folder made in the
  // second pass stays, and the snapshot lists it as "1_p.dat/".
  for (bool folder_of_that_name : {false, true}) {
    SCOPED_TRACE(folder_of_that_name ? "a folder named 1_p.dat" : "no 1_p.dat at all");
    if (folder_of_that_name) {
      ASSERT_TRUE(std::filesystem::create_directory(Path("1_p.dat")));
    }
    Put("1_c.txt", "earlier centre\r\n");
    // Clearing the first pass's recordings makes each pass check only its own click.
    window_.Forget();
    const auto before = Snapshot();
    ClickCentre();
    // Unlike a parse failure, this goes to the message box and names the file as stem plus
    // "_p.dat". The mark stays ',' because nothing was read.
    EXPECT_EQ(window_.messages,
              std::vector<std::string>{Cp1251("Файл ") + Stem() + "_p.dat" + Cp1251(" не найден")});
    EXPECT_TRUE(window_.errors.empty());
    EXPECT_TRUE(window_.captions.empty());
    EXPECT_TRUE(window_.centre_statuses.empty());
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(DecimalMark(), ',');
  }
}

}  // namespace
}  // namespace vodosbor
