#include "app/cli/cli_batch_platform.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "grid/cancellation.h"
#include "text/wide_text_win32.h"

namespace vodosbor {
namespace {

// What a console program stopped by Ctrl-C ends with.
constexpr UINT kControlCExit = 0xC000013A;

std::atomic<bool> requested{false};

// Runs on a thread of its own that the system starts for the event. A second
// request goes on to the system's own handler, which ends the process.
BOOL WINAPI Catch(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  if (requested.exchange(true)) return FALSE;
  // The computations under way end within a moment; the rows before them
  // are written.
  RequestCancellation();
  return TRUE;
}

// The names that a pattern matches, with the pattern's folder in front.
std::vector<std::string> Matches(const std::string& pattern) {
  std::vector<std::string> names;
  const std::optional<std::wstring> wide = WideFromUtf8(pattern);
  if (!wide) return names;
  const size_t separator = pattern.find_last_of("\\/:");
  const std::string folder = separator == std::string::npos ? "" : pattern.substr(0, separator + 1);
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(wide->c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = Utf8FromWide(found.cFileName);
    if (name != "." && name != "..") names.push_back(folder + name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

InterruptCatcher::InterruptCatcher() {
  requested.store(false);
  ResetCancellation();
  SetConsoleCtrlHandler(Catch, TRUE);
}

InterruptCatcher::~InterruptCatcher() { SetConsoleCtrlHandler(Catch, FALSE); }

bool InterruptCatcher::Requested() { return requested.load(); }

void InterruptCatcher::EndAsInterrupted() {
  if (!requested.load()) return;
  std::fflush(stdout);
  std::fflush(stderr);
  ExitProcess(kControlCExit);
}

int UsableCores() {
  DWORD_PTR process = 0, system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0) {
    return std::popcount(static_cast<unsigned long long>(process));
  }
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return std::max(1, static_cast<int>(info.dwNumberOfProcessors));
}

std::vector<std::string> ExpandWildcards(const std::vector<std::string>& inputs) {
  std::vector<std::string> expanded;
  for (const std::string& input : inputs) {
    const size_t separator = input.find_last_of("\\/:");
    const std::string last = separator == std::string::npos ? input : input.substr(separator + 1);
    std::vector<std::string> names;
    if (last.find_first_of("*?") != std::string::npos) names = Matches(input);
    if (names.empty()) {
      expanded.push_back(input);
    } else {
      expanded.insert(expanded.end(), names.begin(), names.end());
    }
  }
  return expanded;
}

// The Windows heap keeps freed blocks for reuse by itself.
void KeepFreedMemory() {}

// GDAL has no Windows build in Debian: this build reads BLN and writes CSV.
void HandBatchToGisProgram(const std::vector<std::string>&) {}

}  // namespace vodosbor
