// The application title that both boxes and the taskbar show, derived from
// the program file's name: the part after the last path separator, cut at its
// first ".", every character after the first in lower case.
//   "C:\\Programs\\TOOL.EXE" -> "Tool"   "/usr/bin/vodosbor" -> "vodosbor" (the first stays)
#ifndef VODOSBOR_APP_APPLICATION_TITLE_H_
#define VODOSBOR_APP_APPLICATION_TITLE_H_

#include <string>
#include <string_view>

namespace vodosbor {

// program_file is 8-bit text; letters of Windows-1251 are lowered too.
std::string ApplicationTitle(std::string_view program_file);

}  // namespace vodosbor

#endif  // VODOSBOR_APP_APPLICATION_TITLE_H_
