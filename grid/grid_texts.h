// The texts of the grid, run and report commands, in the program's 8-bit
// text (Windows-1251). Unlike the two window commands' status texts, these
// spell "создан" with the Cyrillic letter throughout.
#ifndef VODOSBOR_GRID_GRID_TEXTS_H_
#define VODOSBOR_GRID_GRID_TEXTS_H_

#include <string>
#include <string_view>

#include "commands/texts.h"

namespace vodosbor::texts {

// "Файл <name>: прямоугольник вершин контура (x от <xMin> до <xMax>, y от
// <yMin> до <yMax>) слишком узок или низок для сетки из 100 столбцов"
inline std::string BoxGivesNoGrid(std::string_view file_name, std::string_view x_min,
                                  std::string_view x_max, std::string_view y_min,
                                  std::string_view y_max) {
  return std::string(kFile)
      .append(file_name)
      .append(
          ": \xEF\xF0\xFF\xEC\xEE\xF3\xE3\xEE\xEB\xFC\xED\xE8\xEA \xE2\xE5\xF0\xF8\xE8\xED "
          "\xEA\xEE\xED\xF2\xF3\xF0\xE0 (x \xEE\xF2 ")
      .append(x_min)
      .append(" \xE4\xEE ")
      .append(x_max)
      .append(", y \xEE\xF2 ")
      .append(y_min)
      .append(" \xE4\xEE ")
      .append(y_max)
      .append(
          ") \xF1\xEB\xE8\xF8\xEA\xEE\xEC \xF3\xE7\xEE\xEA \xE8\xEB\xE8 \xED\xE8\xE7\xEE\xEA "
          "\xE4\xEB\xFF \xF1\xE5\xF2\xEA\xE8 \xE8\xE7 100 \xF1\xF2\xEE\xEB\xE1\xF6\xEE\xE2");
}

// "Файл <name>: бланкование контуром не оставляет ни одного узла сетки, и
// центр не определить"
inline std::string NoNodeKept(std::string_view file_name) {
  return std::string(kFile).append(file_name).append(
      ": \xE1\xEB\xE0\xED\xEA\xEE\xE2\xE0\xED\xE8\xE5 \xEA\xEE\xED\xF2\xF3\xF0\xEE\xEC "
      "\xED\xE5 \xEE\xF1\xF2\xE0\xE2\xEB\xFF\xE5\xF2 \xED\xE8 \xEE\xE4\xED\xEE\xE3\xEE "
      "\xF3\xE7\xEB\xE0 \xF1\xE5\xF2\xEA\xE8, \xE8 \xF6\xE5\xED\xF2\xF0 \xED\xE5 "
      "\xEE\xEF\xF0\xE5\xE4\xE5\xEB\xE8\xF2\xFC");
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
