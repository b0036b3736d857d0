#include "app/cli/cli_batch_platform.h"

#include <windows.h>
// After windows.h.
#include <fcntl.h>
#include <io.h>

#include <atomic>
#include <cstdio>

namespace vodosbor {
namespace {

std::atomic<bool> requested{false};

// Runs on a thread of its own that the system starts for the event.
BOOL WINAPI Catch(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    requested.store(true);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

InterruptCatcher::InterruptCatcher() {
  requested.store(false);
  SetConsoleCtrlHandler(Catch, TRUE);
}

InterruptCatcher::~InterruptCatcher() { SetConsoleCtrlHandler(Catch, FALSE); }

bool InterruptCatcher::Requested() { return requested.load(); }

// The Windows heap keeps freed blocks for reuse by itself.
void KeepFreedMemory() {}

// GDAL has no Windows build in Debian: this build reads BLN and writes CSV.
void HandBatchToGisProgram(const std::vector<std::string>&) {}

void WriteStandardOutput(std::string_view bytes) {
  static const bool binary = [] {
    _setmode(_fileno(stdout), _O_BINARY);
    return true;
  }();
  (void)binary;
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void FlushStandardOutput() { std::fflush(stdout); }

}  // namespace vodosbor
