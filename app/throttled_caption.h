// A window caption that is set far more often than it can be drawn: the
// centre calculator sets it after every row of a file of a million rows, and
// drawing a caption costs microseconds of window-system requests. Set only
// stores the text; the caption is drawn when a steady clock says that enough
// time has passed since the last drawing (the clock itself is read only every
// few thousand calls), and Finish draws the last text whatever the time, so
// that it is what stays. Finish also ends a run: the next run's first text
// is drawn at once, as the first run's is.
#ifndef VODOSBOR_APP_THROTTLED_CAPTION_H_
#define VODOSBOR_APP_THROTTLED_CAPTION_H_

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vodosbor {

class ThrottledCaption {
 public:
  using Clock = std::chrono::steady_clock;
  using Draw = std::function<void(const std::string& text)>;
  using Now = std::function<Clock::time_point()>;

  static constexpr std::chrono::milliseconds kDrawInterval{250};
  static constexpr uint32_t kCallsPerClockReading = 1024;

  // draw puts the text on the screen; now is the clock (a test's own clock,
  // or the steady clock by default). The caption at start is initial.
  ThrottledCaption(std::string initial, Draw draw, Now now = Clock::now);

  void Set(std::string_view text);

  // Draws the last text set when the screen does not show it yet, and
  // starts the throttle afresh for the next run.
  void Finish();

  const std::string& Text() const { return text_; }
  const std::string& Drawn() const { return drawn_; }

 private:
  void DrawIfDue();
  void DrawNow();

  std::string text_;
  std::string drawn_;
  Draw draw_;
  Now now_;
  Clock::time_point last_drawing_;
  bool drawn_in_run_ = false;  // since the start or the last Finish
  uint32_t calls_since_reading_ = 0;
};

}  // namespace vodosbor

#endif  // VODOSBOR_APP_THROTTLED_CAPTION_H_
