// The one grid of the catchment commands: a box that gives no grid the
// centre calculator can take is refused by grid, run and report alike,
// before anything is written (or allocated), naming the file; a grid is
// blanked a block of rows at a time, the same nodes as in one piece.
#include "grid/catchment_grid.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "grid/blanking.h"
#include "grid/catchment_report.h"
#include "grid/catchment_run.h"
#include "grid/figures_texts.h"
#include "grid/grid_builder.h"
#include "grid/grid_texts.h"
#include "tests/grid/test_window.h"
#include "tests/text/scratch_folder.h"
#include "text/decimal_mark.h"
#include "text/failures.h"
#include "text/float_env.h"

namespace vodosbor {
namespace {

using testing::ScratchFolder;
using testing::TestWindow;
using testing::WriteBytes;

class CatchmentGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EstablishFloatingPointEnvironment();
    SetDecimalMark('.');
  }
  ScratchFolder folder_;
  SequentialTextFile file_;
};

TEST_F(CatchmentGridTest, BoxesWithoutAGridAreRefusedNamingTheFile) {
  struct Case {
    const char* what;
    ContourBounds box;
    std::string message;
  };
  const Case cases[] = {
      {"all vertices on a vertical line", {5, 5, 0, 10},
       texts::BoxGivesNoGrid("f.bln", "5", "5", "0", "10")},
      {"too low for two rows", {0, 990, 0, 1}, texts::BoxGivesNoGrid("f.bln", "0", "990", "0", "1")},
      // 99 steps of 1/99 across, 220,000 x 99 rows up.
      {"1 x 220,000", {0, 1, 0, 220000}, texts::TooManyNodes("f.bln", "2178000000")},
      {"more rows than 32 bits count", {0, 1e-300, 0, 1e10}, texts::TooManyNodes("f.bln", "9.9E313")},
      {"nodes beyond the largest double", {-DBL_MAX, DBL_MAX, -DBL_MAX, DBL_MAX},
       texts::BoxBeyondRange("f.bln", "-1.79769313486232E308", "1.79769313486232E308",
                             "-1.79769313486232E308", "1.79769313486232E308")},
  };
  for (const Case& c : cases) {
    try {
      CatchmentGridGeometry(c.box, "f.bln");
      ADD_FAILURE() << c.what << ": not refused";
    } catch (const InputFormatError& e) {
      EXPECT_EQ(e.Message(), c.message) << c.what;
    }
  }
  // xSize 1: the last box that passes has 2,147,483,600 nodes.
  const GridGeometry most = CatchmentGridGeometry({0, 99, 0, 21474836}, "f.bln");
  EXPECT_EQ(int64_t{100} * most.nRow, 2147483600);
  EXPECT_THROW(CatchmentGridGeometry({0, 99, 0, 21474837}, "f.bln"), InputFormatError);
}

// grid and run refuse a box of two billion nodes at once, as batch does,
// writing nothing.
TEST_F(CatchmentGridTest, GridAndRunRefuseTooManyNodesBeforeWriting) {
  WriteBytes(folder_ / "tall.bln", "4,0\r\n0,0\r\n1,0\r\n1,220000\r\n0,220000\r\n");
  TestWindow window(folder_.Path(), "tall");
  const std::string message = texts::TooManyNodes(folder_ / "tall.bln", "2178000000");
  for (auto command : {RunGridBuilder, RunScriptAndGrid}) {
    try {
      command(window, file_);
      ADD_FAILURE() << "not refused";
    } catch (const InputFormatError& e) {
      EXPECT_EQ(e.Message(), message);
    }
    EXPECT_FALSE(file_.IsOpen());
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"tall.bln"});
  }
  WriteBytes(folder_ / "tall_p.dat", "0 0 1\r\n");
  try {
    RunCatchmentReport(window, file_, std::nullopt);
    ADD_FAILURE() << "report: not refused";
  } catch (const InputFormatError& e) {
    EXPECT_EQ(e.Message(), message);
  }
}

// run refuses a grid whose kept nodes the centre calculator would sum beyond
// a double, before it writes a file, naming the file.
TEST_F(CatchmentGridTest, RunRefusesNodeSumsBeyondADouble) {
  WriteBytes(folder_ / "big.bln", "4,0\r\n-1e308,-1e308\r\n1e308,-1e308\r\n1e308,1e308\r\n-1e308,1e308\r\n");
  TestWindow window(folder_.Path(), "big");
  try {
    RunScriptAndGrid(window, file_);
    ADD_FAILURE() << "not refused";
  } catch (const InputFormatError& e) {
    EXPECT_EQ(e.Message(), texts::FileRefusal(folder_ / "big.bln", texts::kNodeSumsBeyondRange));
  }
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"big.bln"});
}

// Blocks of rows blank exactly the nodes that one pass over the whole grid
// blanks, in the same order.
TEST_F(CatchmentGridTest, BlocksOfRowsBlankTheWholeGridsNodes) {
  // A tall box: 100 columns, 12,375 rows, so four blocks.
  const std::vector<Outline> outlines = {
      {{{0, 0}, {8, 0}, {8, 1000}, {4, 10}, {0, 1000}}, false, 1},
      {{{2, 300}, {6, 300}, {4, 700}}, true, 7}};
  const KeptRegion region = RegionOfOutlines(outlines);
  const ContourBounds box = OutlineBounds(outlines);
  const GridGeometry geometry = CatchmentGridGeometry(box, "f.bln");
  ASSERT_GT(geometry.nRow, 3 * kRowsAtATime);
  std::vector<double> ys;
  std::vector<uint8_t> blocks;
  int32_t first = 0;
  BlankGridInBlocks(region, box, geometry, [&](const BlankedRows& block) {
    EXPECT_EQ(block.rows.values.size(), std::min(kRowsAtATime, geometry.nRow - first));
    first += static_cast<int32_t>(block.rows.values.size());
    ys.insert(ys.end(), block.rows.values.begin(), block.rows.values.end());
    blocks.insert(blocks.end(), block.kept.begin(), block.kept.end());
  });
  EXPECT_EQ(first, geometry.nRow);
  const GridAxis columns = LayColumns(box, geometry);
  EXPECT_EQ(blocks, KeptNodes(region, columns.values, ys));
  EXPECT_EQ(ys, LayRows(box, geometry, 0, geometry.nRow).values);
}

}  // namespace
}  // namespace vodosbor
