#include "app/cli/cli_batch_platform.h"

#include <malloc.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "grid/cancellation.h"

namespace vodosbor {
namespace {

// The signal of the first request to stop, 0 before one came.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

constexpr int kCaught[] = {SIGINT, SIGTERM};
struct sigaction earlier[2];
bool installed[2] = {false, false};

void Catch(int signal) {
  int none = 0;
  if (received.compare_exchange_strong(none, signal)) {
    // The computations under way end within a moment; the rows before
    // them are written.
    RequestCancellation();
    return;
  }
  // A second request: the user will not wait for the clean-up.
  ::signal(signal, SIG_DFL);
  raise(signal);
}

}  // namespace

InterruptCatcher::InterruptCatcher() {
  received.store(0);
  ResetCancellation();
  struct sigaction action {};
  action.sa_handler = Catch;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < 2; ++i) {
    // A program started in the background, or by nohup, ignores the signal
    // on purpose: it stays ignored.
    sigaction(kCaught[i], nullptr, &earlier[i]);
    if (earlier[i].sa_handler == SIG_IGN) continue;
    installed[i] = sigaction(kCaught[i], &action, nullptr) == 0;
  }
}

InterruptCatcher::~InterruptCatcher() {
  for (int i = 0; i < 2; ++i) {
    if (installed[i]) sigaction(kCaught[i], &earlier[i], nullptr);
    installed[i] = false;
  }
}

bool InterruptCatcher::Requested() { return received.load() != 0; }

void InterruptCatcher::EndAsInterrupted() {
  const int signal = received.load();
  if (signal == 0) return;
  std::fflush(stdout);
  std::fflush(stderr);
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
}

int UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::vector<std::string> ExpandWildcards(const std::vector<std::string>& inputs) { return inputs; }

void KeepFreedMemory() {
  // Setting one threshold stops glibc from raising the other as it goes, so
  // both are set: blocks up to 32 MiB from the heap, and up to 64 MiB of
  // free memory at its top kept.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

void HandBatchToGisProgram(const std::vector<std::string>& arguments) {
  std::string self(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
  if (length <= 0 || static_cast<size_t>(length) >= self.size()) return;
  self.resize(static_cast<size_t>(length));
  std::string program = self.substr(0, self.rfind('/') + 1) + "vodosbor-gis-batch";
  if (access(program.c_str(), X_OK) != 0) return;
  std::vector<std::string> texts{program};
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  execv(program.c_str(), argv.data());
}

}  // namespace vodosbor
