// The failure of a command whose folder or name field holds a character
// that Windows-1251, the program's 8-bit text, cannot hold: the same text in
// every front end, in the program's 8-bit text.
#ifndef VODOSBOR_APP_FIELD_TEXTS_H_
#define VODOSBOR_APP_FIELD_TEXTS_H_

#include <string_view>

namespace vodosbor::texts {

// "В пути к файлу есть знак, которого нет в кодировке Windows-1251"
inline constexpr std::string_view kFolderNotInCodePage =
    "\xC2 \xEF\xF3\xF2\xE8 \xEA \xF4\xE0\xE9\xEB\xF3 \xE5\xF1\xF2\xFC \xE7\xED\xE0\xEA, "
    "\xEA\xEE\xF2\xEE\xF0\xEE\xE3\xEE \xED\xE5\xF2 \xE2 \xEA\xEE\xE4\xE8\xF0\xEE\xE2\xEA\xE5 "
    "Windows-1251";

// "В имени файла есть знак, которого нет в кодировке Windows-1251"
inline constexpr std::string_view kNameNotInCodePage =
    "\xC2 \xE8\xEC\xE5\xED\xE8 \xF4\xE0\xE9\xEB\xE0 \xE5\xF1\xF2\xFC \xE7\xED\xE0\xEA, "
    "\xEA\xEE\xF2\xEE\xF0\xEE\xE3\xEE \xED\xE5\xF2 \xE2 \xEA\xEE\xE4\xE8\xF0\xEE\xE2\xEA\xE5 "
    "Windows-1251";

}  // namespace vodosbor::texts

#endif  // VODOSBOR_APP_FIELD_TEXTS_H_
