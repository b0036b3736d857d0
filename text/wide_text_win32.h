// UTF-8 and the UTF-16 of the Windows system's wide-character calls (built
// only on Windows), for the names of the batch command, which may hold any
// script.
//   "São" <-> L"São"     malformed UTF-8 or a NUL -> nullopt
#ifndef VODOSBOR_TEXT_WIDE_TEXT_WIN32_H_
#define VODOSBOR_TEXT_WIDE_TEXT_WIN32_H_

#include <optional>
#include <string>
#include <string_view>

namespace vodosbor {

std::optional<std::wstring> WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace vodosbor

#endif  // VODOSBOR_TEXT_WIDE_TEXT_WIN32_H_
