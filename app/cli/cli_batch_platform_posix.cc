#include "app/cli/cli_batch_platform.h"

#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <optional>

#include "text/code_page.h"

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
  const std::string program = self.substr(0, self.rfind('/') + 1) + "vodosbor-gis-batch";
  if (access(program.c_str(), X_OK) != 0) return;
  std::vector<std::string> texts{program};
  for (const std::string& argument : arguments) {
    std::optional<std::string> utf8 = Utf8FromCp1251(argument);
    if (!utf8) return;
    texts.push_back(*std::move(utf8));
  }
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  execv(program.c_str(), argv.data());
}

void WriteStandardOutput(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void FlushStandardOutput() { std::fflush(stdout); }

}  // namespace vodosbor
