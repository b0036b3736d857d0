#include <signal.h>

#include <atomic>
#include <cstdio>

#include "app/cli/cli_batch_platform.h"

namespace vodosbor {
namespace {

std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
struct sigaction earlier_interrupt, earlier_terminate;

void Catch(int) { requested.store(true); }

}  // namespace

InterruptCatcher::InterruptCatcher() {
  requested.store(false);
  struct sigaction action {};
  action.sa_handler = Catch;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &earlier_interrupt);
  sigaction(SIGTERM, &action, &earlier_terminate);
}

InterruptCatcher::~InterruptCatcher() {
  sigaction(SIGINT, &earlier_interrupt, nullptr);
  sigaction(SIGTERM, &earlier_terminate, nullptr);
}

bool InterruptCatcher::Requested() { return requested.load(); }

void WriteStandardOutput(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void FlushStandardOutput() { std::fflush(stdout); }

}  // namespace vodosbor
