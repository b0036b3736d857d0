// The texts that the script builder shows, in the program's 8-bit text
// (Windows-1251). In the status text the first letter of the last word is the
// Latin c.
#ifndef VODOSBOR_SCRIPT_SCRIPT_TEXTS_H_
#define VODOSBOR_SCRIPT_SCRIPT_TEXTS_H_

#include <string>
#include <string_view>

#include "commands/texts.h"

namespace vodosbor::texts {

// "Файл не найден": the script builder's contour file is missing.
inline constexpr std::string_view kContourFileMissing =
    "\xD4\xE0\xE9\xEB \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED";

// "Файл " + stem + ".bas cоздан."
inline std::string ScriptCreated(std::string_view stem) {
  return std::string(kFile).append(stem).append(".bas c\xEE\xE7\xE4\xE0\xED.");
}

// "Файл <name> не содержит вершин контура"
inline std::string NoContourVertex(std::string_view file_name) {
  return std::string(kFile).append(file_name).append(
      " \xED\xE5 \xF1\xEE\xE4\xE5\xF0\xE6\xE8\xF2 \xE2\xE5\xF0\xF8\xE8\xED "
      "\xEA\xEE\xED\xF2\xF3\xF0\xE0");
}

// "Число строк сетки nRow = <n> недопустимо"
inline std::string RowCountRefused(long long rows) {
  return std::string("\xD7\xE8\xF1\xEB\xEE \xF1\xF2\xF0\xEE\xEA \xF1\xE5\xF2\xEA\xE8 nRow = ")
      .append(std::to_string(rows))
      .append(" \xED\xE5\xE4\xEE\xEF\xF3\xF1\xF2\xE8\xEC\xEE");
}

inline constexpr std::string_view kFolderField = "\xCF\xEE\xEB\xE5 \xEF\xF3\xF2\xE8";  // Поле пути
inline constexpr std::string_view kNameField = "\xCF\xEE\xEB\xE5 \xE8\xEC\xE5\xED\xE8";  // Поле имени

// "<field> содержит управляющий символ с кодом <code>; script-файл не может его содержать"
inline std::string ControlCharacterInField(std::string_view field, int code) {
  return std::string(field)
      .append(" \xF1\xEE\xE4\xE5\xF0\xE6\xE8\xF2 \xF3\xEF\xF0\xE0\xE2\xEB\xFF\xFE\xF9\xE8\xE9 "
              "\xF1\xE8\xEC\xE2\xEE\xEB \xF1 \xEA\xEE\xE4\xEE\xEC ")
      .append(std::to_string(code))
      .append("; script-\xF4\xE0\xE9\xEB \xED\xE5 \xEC\xEE\xE6\xE5\xF2 \xE5\xE3\xEE "
              "\xF1\xEE\xE4\xE5\xF0\xE6\xE0\xF2\xFC");
}

}  // namespace vodosbor::texts

#endif  // VODOSBOR_SCRIPT_SCRIPT_TEXTS_H_
