// A request to stop the computation under way, process-wide: Ctrl-C, or a
// batch that is being dropped, asks for it; the long loops of the geometry
// (the blanking's rows, the sweep's slabs, the crossings, the inside point's
// cells) look at it every few thousand steps and end by raising Cancelled,
// so that a request ends a computation within a moment whatever its input.
//   RequestCancellation(); then any poll -> Cancelled ("расчёт прерван")
//   ResetCancellation();   polls pass again
#ifndef VODOSBOR_GRID_CANCELLATION_H_
#define VODOSBOR_GRID_CANCELLATION_H_

#include <cstdint>

#include "text/failures.h"

namespace vodosbor {

// The failure that a poll raises once cancellation is requested.
class Cancelled : public Failure {
 public:
  Cancelled();
};

// Safe in a signal handler: one lock-free atomic store.
void RequestCancellation() noexcept;
bool CancellationRequested() noexcept;
// Before the next computation that should run to its end.
void ResetCancellation() noexcept;
// Raises Cancelled when a request is pending.
void ThrowIfCancelled();

// A poll for a loop: costs a decrement on most steps and looks at the flag
// every `every` steps.
class CancellationPoll {
 public:
  explicit CancellationPoll(int32_t every = 4096) : every_(every), left_(every) {}
  void Step() {
    if (--left_ > 0) return;
    left_ = every_;
    ThrowIfCancelled();
  }
  // For a step that stands for `count` of the small ones.
  void Steps(int64_t count) {
    if (count >= left_) {
      left_ = every_;
      ThrowIfCancelled();
    } else {
      left_ -= static_cast<int32_t>(count);
    }
  }

 private:
  int32_t every_, left_;
};

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_CANCELLATION_H_
