// The window shows the program's 8-bit text (Windows-1251) through the
// system's UTF-16 functions, so the Russian texts read right whatever 8-bit
// code page the system itself uses.
#ifndef VODOSBOR_APP_WIN32_WIN32_TEXT_H_
#define VODOSBOR_APP_WIN32_WIN32_TEXT_H_

#include <string>
#include <string_view>

namespace vodosbor {

std::wstring WideFromProgramText(std::string_view text);
// A character that Windows-1251 cannot hold becomes "?", as the system's own
// 8-bit functions do.
std::string ProgramTextFromWide(std::wstring_view text);

}  // namespace vodosbor

#endif  // VODOSBOR_APP_WIN32_WIN32_TEXT_H_
