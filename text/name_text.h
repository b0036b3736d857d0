// How the program holds a file's name. The window's fields, and the commands
// that name their files as the script file does, hold names in the program's
// 8-bit text (Windows-1251), as the gridding program needs them. The batch
// command holds names in UTF-8, so that a file, a folder or a layer may be
// named in any script; on Windows such names reach the system through its
// wide-character calls.
#ifndef VODOSBOR_TEXT_NAME_TEXT_H_
#define VODOSBOR_TEXT_NAME_TEXT_H_

#include <string>

namespace vodosbor {

enum class NameText { kProgram, kUtf8 };

// The name as a UTF-8 message shows it: a program name turned from
// Windows-1251, a UTF-8 name as it is; bytes that are no character in that
// text (a name from a Linux folder need not be UTF-8) show as in
// Utf8ForMessage.
//   ("\xC1\xE0\xF1", kProgram) -> "Бас"    ("São", kUtf8) -> "São"
std::string NameForMessage(const std::string& name, NameText text);

}  // namespace vodosbor

#endif  // VODOSBOR_TEXT_NAME_TEXT_H_
