// The texts that the commands show, in the program's 8-bit text (Windows-1251).
// In both status texts the first letter of the last word is the Latin c.
#ifndef VODOSBOR_APP_TEXTS_H_
#define VODOSBOR_APP_TEXTS_H_

#include <string>
#include <string_view>

namespace vodosbor::texts {

inline constexpr std::string_view kCaption = "\xC2\xCE\xC4\xCE\xD1\xC1\xCE\xD0";  // ВОДОСБОР

// "Файл не найден": the script builder's contour file is missing.
inline constexpr std::string_view kContourFileMissing =
    "\xD4\xE0\xE9\xEB \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED";

inline constexpr std::string_view kFile = "\xD4\xE0\xE9\xEB ";  // "Файл "

// "Файл " + stem + ".bas cоздан."
inline std::string ScriptCreated(std::string_view stem) {
  return std::string(kFile).append(stem).append(".bas c\xEE\xE7\xE4\xE0\xED.");
}

// "Файл " + stem + "_c.txt cоздан."
inline std::string CentreCreated(std::string_view stem) {
  return std::string(kFile).append(stem).append("_c.txt c\xEE\xE7\xE4\xE0\xED.");
}

// "Файл " + stem + "_p.dat" + " не найден"
inline std::string PointFileMissing(std::string_view stem) {
  return std::string(kFile).append(stem).append("_p.dat").append(
      " \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED");
}

// "Файл <name> не содержит вершин контура"
inline std::string NoContourVertex(std::string_view file_name) {
  return std::string(kFile).append(file_name).append(
      " \xED\xE5 \xF1\xEE\xE4\xE5\xF0\xE6\xE8\xF2 \xE2\xE5\xF0\xF8\xE8\xED "
      "\xEA\xEE\xED\xF2\xF3\xF0\xE0");
}

// "Файл <name>, строка <line>: полей <fields>"
inline std::string LineFields(std::string_view file_name, long long line, long long fields) {
  return std::string(kFile)
      .append(file_name)
      .append(", \xF1\xF2\xF0\xEE\xEA\xE0 ")
      .append(std::to_string(line))
      .append(": \xEF\xEE\xEB\xE5\xE9 ")
      .append(std::to_string(fields));
}

// "Файл <name>, строка <line>: полей <fields>, а в последней строке <expected>"
inline std::string FieldCountDiffers(std::string_view file_name, long long line, long long fields,
                                     long long expected) {
  return LineFields(file_name, line, fields)
      .append(", \xE0 \xE2 \xEF\xEE\xF1\xEB\xE5\xE4\xED\xE5\xE9 \xF1\xF2\xF0\xEE\xEA\xE5 ")
      .append(std::to_string(expected));
}

// "Файл <name>, строка <line>: полей <fields>, нужно не меньше 3"
inline std::string TooFewFields(std::string_view file_name, long long line, long long fields) {
  return LineFields(file_name, line, fields)
      .append(", \xED\xF3\xE6\xED\xEE \xED\xE5 \xEC\xE5\xED\xFC\xF8\xE5 3");
}

// "Файл <name> слишком велик: больше 2147483647 строк"
inline std::string TooManyLines(std::string_view file_name) {
  return std::string(kFile).append(file_name).append(
      " \xF1\xEB\xE8\xF8\xEA\xEE\xEC \xE2\xE5\xEB\xE8\xEA: \xE1\xEE\xEB\xFC\xF8\xE5 2147483647 "
      "\xF1\xF2\xF0\xEE\xEA");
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

#endif  // VODOSBOR_APP_TEXTS_H_
