// What the window caption costs the centre calculator, which sets it after
// every row it stores: a million rows through the window's SetCaption,
// against drawing every caption. Needs a display (under Wine, an X server).
//   wine app/win32/win32_caption_bench.exe
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "app/throttled_caption.h"
#include "app/win32/win32_form1_window.h"
#include "app/win32/win32_text.h"
#include "commands/module_state.h"
#include "text/number_text.h"

namespace {

using Clock = std::chrono::steady_clock;

double NanosecondsPerCall(Clock::duration elapsed, int calls) {
  return std::chrono::duration<double, std::nano>(elapsed).count() / calls;
}

}  // namespace

int main() {
  vodosbor::ModuleState state;
  vodosbor::Win32Form1Window window(GetModuleHandleW(nullptr), state, L"Bench");
  window.Show(SW_SHOWNOACTIVATE);

  constexpr int kRows = 1'000'000;
  Clock::time_point start = Clock::now();
  for (int row = 0; row < kRows; ++row) window.SetCaption(vodosbor::IntegerText(row));
  double throttled = NanosecondsPerCall(Clock::now() - start, kRows);

  // Only the number's text, which the command makes in any case.
  start = Clock::now();
  size_t sink = 0;
  for (int row = 0; row < kRows; ++row) sink += vodosbor::IntegerText(row).size();
  double text_only = NanosecondsPerCall(Clock::now() - start, kRows);

  constexpr int kDrawn = 2'000;
  start = Clock::now();
  for (int row = 0; row < kDrawn; ++row) {
    SetWindowTextW(window.Handle(), vodosbor::WideFromProgramText(vodosbor::IntegerText(row)).c_str());
  }
  double every_row = NanosecondsPerCall(Clock::now() - start, kDrawn);

  std::printf("SetCaption, drawn at most every %lld ms: %.0f ns per row (%.0f ns of it the text)\n",
              static_cast<long long>(vodosbor::ThrottledCaption::kDrawInterval.count()), throttled,
              text_only);
  std::printf("SetWindowTextW on every row:            %.0f ns per row\n", every_row);
  std::printf("a million rows: %.2f s throttled, %.1f s drawing every row (%zu)\n",
              throttled * kRows / 1e9, every_row * kRows / 1e9, sink % 2);
  return 0;
}
