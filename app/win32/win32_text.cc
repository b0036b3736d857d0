/*
 * Each direction converts in two calls: the first, given no buffer, measures the result, and the
 * second fills a string of exactly that length.
 */
#include "app/win32/win32_text.h"

#include <windows.h>

namespace vodosbor {

constexpr UINT kProgramCodePage = 1251;

std::wstring WideFromProgramText(std::string_view text) {
  // Empty text returns at once, because a zero-length conversion counts as a failure to the
  // system.
  if (text.empty()) return std::wstring();
  auto size = static_cast<int>(text.size());
  int length = MultiByteToWideChar(kProgramCodePage, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(kProgramCodePage, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string ProgramTextFromWide(std::wstring_view text) {
  if (text.empty()) return std::string();
  auto size = static_cast<int>(text.size());
  // WC_NO_BEST_FIT_CHARS stops look-alike substitutions, so an unmappable character becomes the
  // "?" default.
  int length = WideCharToMultiByte(kProgramCodePage, WC_NO_BEST_FIT_CHARS, text.data(), size,
                                   nullptr, 0, "?", nullptr);
  std::string narrow(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(kProgramCodePage, WC_NO_BEST_FIT_CHARS, text.data(), size, narrow.data(),
                      length, "?", nullptr);
  return narrow;
}

}  // namespace vodosbor
