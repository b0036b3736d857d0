#include "grid/cancellation.h"

#include <atomic>
#include <string>

#include "grid/figures_texts.h"

namespace vodosbor {
namespace {

// A signal handler may store to it only if it needs no lock.
std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

Cancelled::Cancelled() : Failure(std::string(texts::kCalculationCancelled), MessageText::kUtf8) {}

void RequestCancellation() noexcept { requested.store(true, std::memory_order_relaxed); }

bool CancellationRequested() noexcept { return requested.load(std::memory_order_relaxed); }

void ResetCancellation() noexcept { requested.store(false, std::memory_order_relaxed); }

void ThrowIfCancelled() {
  if (CancellationRequested()) throw Cancelled();
}

}  // namespace vodosbor
