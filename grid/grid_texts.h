// The texts of the grid, run and report commands, in the program's 8-bit
// text (Windows-1251). Unlike the two window commands' status texts, these
// spell "создан" with the Cyrillic letter throughout.
#ifndef VODOSBOR_GRID_GRID_TEXTS_H_
#define VODOSBOR_GRID_GRID_TEXTS_H_

#include <string>
#include <string_view>

#include "commands/texts.h"

namespace vodosbor::texts {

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
