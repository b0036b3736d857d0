// The figures of a catchment as batch gives them: any finite coordinates
// either compute or say, in the row's message, which figure lies beyond a
// double; rings that keep no area give no point and say so at once; a box
// of too many nodes and a vertex that is no number are refused.
#include "batch/catchment_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "batch/batch_texts.h"
#include "grid/blanking.h"
#include "grid/figures_texts.h"
#include "text/failures.h"
#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

KeptRegion Outlines(const std::vector<std::vector<Vertex>>& outlines, bool lake_last = false) {
  std::vector<Outline> list;
  for (size_t i = 0; i < outlines.size(); ++i) {
    list.push_back({outlines[i], lake_last && i + 1 == outlines.size(), 1});
  }
  return RegionOfOutlines(list);
}

std::vector<Vertex> Square(double low, double high) {
  return {{low, low}, {high, low}, {high, high}, {low, high}};
}

class CatchmentFiguresTest : public ::testing::Test {
 protected:
  void SetUp() override { EstablishFloatingPointEnvironment(); }

  static CatchmentFigures Figures(const KeptRegion& region) {
    return ComputeCatchmentFigures(region, RegionBox(region), "f.bln");
  }
};

// A box of 2e308: its nodes sum beyond a double in the centre calculator,
// its area is 4e616; the centroid and the pole are ordinary numbers.
TEST_F(CatchmentFiguresTest, HugeCoordinatesTellWhatIsBeyondADouble) {
  const CatchmentFigures f = Figures(Outlines({Square(-1e308, 1e308)}));
  EXPECT_TRUE(f.failed);
  EXPECT_FALSE(f.grid_centre);
  EXPECT_FALSE(f.area);
  ASSERT_TRUE(f.area_centroid);
  EXPECT_NEAR(f.area_centroid->x / 1e308, 0, 1e-12);
  ASSERT_TRUE(f.inside);
  EXPECT_NEAR(f.inside->distance / 1e308, 1, 1e-3);
  ASSERT_EQ(f.messages.size(), 2u);
  EXPECT_EQ(f.messages[0], texts::kNodeSumsBeyondRange);
  EXPECT_EQ(f.messages[1], texts::AreaBeyondRange("4E616"));
}

// A box of 4e-310: its area and the pole's distance lie below the smallest
// normal double, where they would have lost their digits.
TEST_F(CatchmentFiguresTest, TinyCoordinatesTellWhatIsBelowANormalDouble) {
  const CatchmentFigures f = Figures(Outlines({Square(1e-310, 5e-310)}));
  EXPECT_TRUE(f.failed);
  ASSERT_TRUE(f.grid_centre);
  EXPECT_FALSE(f.area);
  EXPECT_FALSE(f.inside);
  // The figures' own digits in each message.
  const std::string area = texts::AreaBeyondRange("");
  const std::string distance = texts::DistanceBeyondRange("");
  ASSERT_EQ(f.messages.size(), 2u);
  EXPECT_TRUE(f.messages[0].starts_with(area.substr(0, area.find("  ")) + " 1") &&
              f.messages[0].find("E-619") != std::string::npos)
      << f.messages[0];
  EXPECT_TRUE(f.messages[1].starts_with(distance.substr(0, distance.find("  ")) + " ") &&
              f.messages[1].find("E-310") != std::string::npos)
      << f.messages[1];
}

// Outlines that keep no area: no centroid, no point, and the message says
// that no area is kept; the nodes on their edges still give a centre.
TEST_F(CatchmentFiguresTest, RingsThatKeepNoAreaSaySo) {
  for (const std::vector<Vertex>& outline :
       {std::vector<Vertex>{{0, 0}, {10, 10}, {20, 0}, {10, 10}},
        std::vector<Vertex>{{10, 10}, {20, 0}, {10, 10}, {0, 0}},
        std::vector<Vertex>{{0, 0}, {20, 10}}}) {
    const CatchmentFigures f = Figures(Outlines({outline}));
    EXPECT_FALSE(f.failed);
    EXPECT_EQ(f.area, 0.0L);
    EXPECT_FALSE(f.area_centroid);
    EXPECT_FALSE(f.inside);
    EXPECT_EQ(f.messages, std::vector<std::string>{std::string(texts::kNoInsidePoint)});
  }
}

// A strip of 800 m^2, 1 m wide, in a box of 100 km: its point lies in it.
TEST_F(CatchmentFiguresTest, AThinCorridorGetsAPointInsideIt) {
  const KeptRegion region = Outlines(
      {{{0, 0}, {800, 0}, {800, 1}, {0, 1}}, {{100000, 100000}, {99999, 100000}, {100000, 99999}}},
      true);
  const CatchmentFigures f = Figures(region);
  EXPECT_NEAR(static_cast<double>(*f.area), 800, 1e-9);
  ASSERT_TRUE(f.inside);
  EXPECT_TRUE(PointIsKept(region, f.inside->x, f.inside->y));
  EXPECT_GT(f.inside->distance, 0.49);
  EXPECT_TRUE(f.messages.empty());
}

TEST_F(CatchmentFiguresTest, RefusalsBeforeAnyFigure) {
  try {
    Figures(Outlines({{{0, 0}, {1, 0}, {1, 220000}, {0, 220000}}}));
    ADD_FAILURE() << "1 x 220,000 not refused";
  } catch (const InputFormatError& e) {
    EXPECT_EQ(e.Message(), texts::TooManyNodes("f.bln", "2178000000"));
  }
  try {
    Figures(Outlines({{{0, 0}, {1, 0}, {NAN, 1}}}));
    ADD_FAILURE() << "a NaN not refused";
  } catch (const InputFormatError& e) {
    EXPECT_EQ(e.Message(), texts::kVertexNotFinite);
  }
}

}  // namespace
}  // namespace vodosbor
