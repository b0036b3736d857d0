#include "app/throttled_caption.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vodosbor {
namespace {

using namespace std::chrono_literals;

// A clock that the test moves, and a record of what was drawn.
struct Screen {
  ThrottledCaption::Clock::time_point now{};
  int clock_readings = 0;
  std::vector<std::string> drawn;

  ThrottledCaption Caption() {
    return ThrottledCaption(
        "START", [this](const std::string& text) { drawn.push_back(text); },
        [this] { ++clock_readings; return now; });
  }
};

TEST(ThrottledCaptionTest, DrawsTheFirstRowAtOnceAndThenAtMostOncePerInterval) {
  Screen screen;
  ThrottledCaption caption = screen.Caption();
  caption.Set("0");
  EXPECT_EQ(screen.drawn, std::vector<std::string>{"0"});
  // Time stands still: a million rows draw nothing more.
  for (int row = 1; row < 1000000; ++row) caption.Set(std::to_string(row));
  EXPECT_EQ(screen.drawn.size(), 1u);
  EXPECT_LE(screen.clock_readings, 1000000 / 1024 + 1);
  EXPECT_EQ(caption.Text(), "999999");
  caption.Finish();
  EXPECT_EQ(screen.drawn.back(), "999999");
  caption.Finish();
  EXPECT_EQ(screen.drawn.size(), 2u);  // nothing new to draw
}

TEST(ThrottledCaptionTest, DrawsAgainWhenTheIntervalHasPassed) {
  Screen screen;
  ThrottledCaption caption = screen.Caption();
  int row = 0;
  caption.Set(std::to_string(row++));
  screen.now += ThrottledCaption::kDrawInterval - 1ms;
  for (uint32_t i = 0; i < ThrottledCaption::kCallsPerClockReading; ++i) {
    caption.Set(std::to_string(row++));
  }
  EXPECT_EQ(screen.drawn.size(), 1u);
  screen.now += 1ms;
  for (uint32_t i = 0; i < ThrottledCaption::kCallsPerClockReading; ++i) {
    caption.Set(std::to_string(row++));
  }
  ASSERT_EQ(screen.drawn.size(), 2u);
  EXPECT_EQ(screen.drawn[1], std::to_string(2 * ThrottledCaption::kCallsPerClockReading));
}

// Each run of the command starts the throttle afresh: with time standing
// still, a second run of a three-row grid shows its first row at once and
// its last at the end, as the first run does.
TEST(ThrottledCaptionTest, EachRunDrawsItsFirstRowAtOnce) {
  Screen screen;
  ThrottledCaption caption = screen.Caption();
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    caption.Set("0");
    EXPECT_EQ(screen.drawn.back(), "0");
    caption.Set("1");
    caption.Set("2");
    caption.Finish();
    EXPECT_EQ(screen.drawn.back(), "2");
  }
  EXPECT_EQ(screen.drawn, (std::vector<std::string>{"0", "2", "0", "2", "0", "2"}));
}

TEST(ThrottledCaptionTest, NothingSetNothingDrawn) {
  Screen screen;
  ThrottledCaption caption = screen.Caption();
  caption.Finish();
  EXPECT_TRUE(screen.drawn.empty());
  EXPECT_EQ(caption.Drawn(), "START");
}

}  // namespace
}  // namespace vodosbor
