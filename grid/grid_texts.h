// The texts of the grid, run and report commands, in the program's 8-bit
// text (Windows-1251). Unlike the two window commands' status texts, these
// spell "создан" with the Cyrillic letter throughout.
#ifndef VODOSBOR_GRID_GRID_TEXTS_H_
#define VODOSBOR_GRID_GRID_TEXTS_H_

#include <string>
#include <string_view>

#include "commands/texts.h"

namespace vodosbor::texts {

// "Файл <name>, строка <line>"
inline std::string FileLine(std::string_view file_name, long long line) {
  return std::string(kFile)
      .append(file_name)
      .append(", \xF1\xF2\xF0\xEE\xEA\xE0 ")
      .append(std::to_string(line));
}

// "Файл <name>, строка <line>: в заголовке контура число вершин <count> — нужно
// целое число не меньше 1"
inline std::string HeaderCountInvalid(std::string_view file_name, long long line,
                                      std::string_view count) {
  return FileLine(file_name, line)
      .append(
          ": \xE2 \xE7\xE0\xE3\xEE\xEB\xEE\xE2\xEA\xE5 \xEA\xEE\xED\xF2\xF3\xF0\xE0 "
          "\xF7\xE8\xF1\xEB\xEE \xE2\xE5\xF0\xF8\xE8\xED ")
      .append(count)
      .append(
          " \x97 \xED\xF3\xE6\xED\xEE \xF6\xE5\xEB\xEE\xE5 \xF7\xE8\xF1\xEB\xEE \xED\xE5 "
          "\xEC\xE5\xED\xFC\xF8\xE5 1");
}

// "Файл <name>, строка <line>: заголовок контура обещает <count> вершин, а до
// конца файла строк <left>"
inline std::string HeaderCountBeyondFile(std::string_view file_name, long long line,
                                         std::string_view count, long long left) {
  return FileLine(file_name, line)
      .append(
          ": \xE7\xE0\xE3\xEE\xEB\xEE\xE2\xEE\xEA \xEA\xEE\xED\xF2\xF3\xF0\xE0 "
          "\xEE\xE1\xE5\xF9\xE0\xE5\xF2 ")
      .append(count)
      .append(
          " \xE2\xE5\xF0\xF8\xE8\xED, \xE0 \xE4\xEE \xEA\xEE\xED\xF6\xE0 "
          "\xF4\xE0\xE9\xEB\xE0 \xF1\xF2\xF0\xEE\xEA ")
      .append(std::to_string(left));
}

// "Файл <name>, строка <line>: признак бланкования <flag> — нужно 0
// (бланковать вне контура) или 1 (внутри)"
inline std::string HeaderFlagInvalid(std::string_view file_name, long long line,
                                     std::string_view flag) {
  return FileLine(file_name, line)
      .append(": \xEF\xF0\xE8\xE7\xED\xE0\xEA \xE1\xEB\xE0\xED\xEA\xEE\xE2\xE0\xED\xE8\xFF ")
      .append(flag)
      .append(
          " \x97 \xED\xF3\xE6\xED\xEE 0 (\xE1\xEB\xE0\xED\xEA\xEE\xE2\xE0\xF2\xFC \xE2\xED\xE5 "
          "\xEA\xEE\xED\xF2\xF3\xF0\xE0) \xE8\xEB\xE8 1 (\xE2\xED\xF3\xF2\xF0\xE8)");
}

// "Файл <name> не найден"
inline std::string InputFileMissing(std::string_view file_name) {
  return std::string(kFile).append(file_name).append(" \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED");
}

// "Файл <stem>_p.dat создан: узлов <n> (100 x <rows>), оставлено <kept>,
// бланковано <blanked>."
inline std::string PointFileCreated(std::string_view stem, long long rows, long long kept,
                                    long long blanked) {
  return std::string(kFile)
      .append(stem)
      .append("_p.dat \xF1\xEE\xE7\xE4\xE0\xED: \xF3\xE7\xEB\xEE\xE2 ")
      .append(std::to_string(100 * rows))
      .append(" (100 x ")
      .append(std::to_string(rows))
      .append("), \xEE\xF1\xF2\xE0\xE2\xEB\xE5\xED\xEE ")
      .append(std::to_string(kept))
      .append(", \xE1\xEB\xE0\xED\xEA\xEE\xE2\xE0\xED\xEE ")
      .append(std::to_string(blanked))
      .append(".");
}

// "Внимание: у всех контуров флаг 1 (бланковать внутри), оставлена область вне
// контура; чтобы оставить водосбор, нужен флаг 0 в заголовке"
inline constexpr std::string_view kOnlyInsideBlanked =
    "\xC2\xED\xE8\xEC\xE0\xED\xE8\xE5: \xF3 \xE2\xF1\xE5\xF5 \xEA\xEE\xED\xF2\xF3\xF0\xEE\xE2 "
    "\xF4\xEB\xE0\xE3 1 (\xE1\xEB\xE0\xED\xEA\xEE\xE2\xE0\xF2\xFC \xE2\xED\xF3\xF2\xF0\xE8), "
    "\xEE\xF1\xF2\xE0\xE2\xEB\xE5\xED\xE0 \xEE\xE1\xEB\xE0\xF1\xF2\xFC \xE2\xED\xE5 "
    "\xEA\xEE\xED\xF2\xF3\xF0\xE0; \xF7\xF2\xEE\xE1\xFB \xEE\xF1\xF2\xE0\xE2\xE8\xF2\xFC "
    "\xE2\xEE\xE4\xEE\xF1\xE1\xEE\xF0, \xED\xF3\xE6\xE5\xED \xF4\xEB\xE0\xE3 0 \xE2 "
    "\xE7\xE0\xE3\xEE\xEB\xEE\xE2\xEA\xE5";

}  // namespace vodosbor::texts

#endif  // VODOSBOR_GRID_GRID_TEXTS_H_
