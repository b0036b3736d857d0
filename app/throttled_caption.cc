/*
 * Set reads the clock on its first call and then on every kCallsPerClockReading-th call, so calls
 * 1, 1025 and 2049 read it. DrawIfDue draws at most once per kDrawInterval and skips a text that
 * is unchanged.
 */
#include "app/throttled_caption.h"

#include <utility>

namespace vodosbor {

ThrottledCaption::ThrottledCaption(std::string initial, Draw draw, Now now)
    : text_(initial), drawn_(std::move(initial)), draw_(std::move(draw)), now_(std::move(now)) {}

void ThrottledCaption::Set(std::string_view text) {
  text_.assign(text);
  if (calls_since_reading_++ == 0) DrawIfDue();
  if (calls_since_reading_ == kCallsPerClockReading) calls_since_reading_ = 0;
}

void ThrottledCaption::Finish() {
  if (text_ != drawn_) DrawNow();
  // The next run's first Set reads the clock and draws whatever the time.
  drawn_in_run_ = false;
  calls_since_reading_ = 0;
}

void ThrottledCaption::DrawIfDue() {
  Clock::time_point now = now_();
  // The first drawing of a run is never held back by the interval.
  if (drawn_in_run_ && now - last_drawing_ < kDrawInterval) return;
  last_drawing_ = now;
  drawn_in_run_ = true;
  if (text_ != drawn_) {
    drawn_ = text_;
    draw_(drawn_);
  }
}

void ThrottledCaption::DrawNow() {
  last_drawing_ = now_();
  drawn_ = text_;
  draw_(drawn_);
}

}  // namespace vodosbor
