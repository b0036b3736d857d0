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
}

void ThrottledCaption::DrawIfDue() {
  Clock::time_point now = now_();
  if (ever_drawn_ && now - last_drawing_ < kDrawInterval) return;
  last_drawing_ = now;
  ever_drawn_ = true;
  if (text_ != drawn_) {
    drawn_ = text_;
    draw_(drawn_);
  }
}

void ThrottledCaption::DrawNow() {
  last_drawing_ = now_();
  ever_drawn_ = true;
  drawn_ = text_;
  draw_(drawn_);
}

}  // namespace vodosbor
