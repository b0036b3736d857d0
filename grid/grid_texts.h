// The texts of the grid, run and report commands, in UTF-8, the text of the
// catchment commands. Unlike the two window commands' status texts, these
// spell "создан" with the Cyrillic letter throughout.
#ifndef VODOSBOR_GRID_GRID_TEXTS_H_
#define VODOSBOR_GRID_GRID_TEXTS_H_

#include <string>
#include <string_view>

#include "outline/outline_texts.h"

namespace vodosbor::texts {

// "прямоугольник вершин контура (x от <xMin> до <xMax>, y от <yMin> до
// <yMax>)", as the refusals of a box describe it
inline std::string OutlineBoxText(std::string_view x_min, std::string_view x_max,
                                  std::string_view y_min, std::string_view y_max) {
  return std::string("прямоугольник вершин контура (x от ")
      .append(x_min)
      .append(" до ")
      .append(x_max)
      .append(", y от ")
      .append(y_min)
      .append(" до ")
      .append(y_max)
      .append(")");
}

// "Файл <name>: прямоугольник вершин контура (x от <xMin> до <xMax>, y от
// <yMin> до <yMax>) слишком узок или низок для сетки из 100 столбцов"
inline std::string BoxGivesNoGrid(std::string_view file_name, std::string_view x_min,
                                  std::string_view x_max, std::string_view y_min,
                                  std::string_view y_max) {
  return std::string(kFileUtf8)
      .append(file_name)
      .append(": ")
      .append(OutlineBoxText(x_min, x_max, y_min, y_max))
      .append(" слишком узок или низок для сетки из 100 столбцов");
}

// "Файл <name>: бланкование контуром не оставляет ни одного узла сетки, и
// центр не определить"
inline std::string NoNodeKept(std::string_view file_name) {
  return std::string(kFileUtf8).append(file_name).append(
      ": бланкование контуром не оставляет ни одного узла сетки, и центр не определить");
}

// "Файл <name> не найден"
inline std::string InputFileMissing(std::string_view file_name) {
  return std::string(kFileUtf8).append(file_name).append(" не найден");
}

// "Файл <stem>_p.dat создан: узлов <n> (100 x <rows>), оставлено <kept>,
// бланковано <blanked>."
inline std::string PointFileCreated(std::string_view stem, long long rows, long long kept,
                                    long long blanked) {
  return std::string(kFileUtf8)
      .append(stem)
      .append("_p.dat создан: узлов ")
      .append(std::to_string(100 * rows))
      .append(" (100 x ")
      .append(std::to_string(rows))
      .append("), оставлено ")
      .append(std::to_string(kept))
      .append(", бланковано ")
      .append(std::to_string(blanked))
      .append(".");
}

// "Внимание: у всех контуров флаг 1 (бланковать внутри), оставлена область вне
// контура; чтобы оставить водосбор, нужен флаг 0 в заголовке"
inline constexpr std::string_view kOnlyInsideBlanked =
    "Внимание: у всех контуров флаг 1 (бланковать внутри), оставлена область вне контура; чтобы "
    "оставить водосбор, нужен флаг 0 в заголовке";

}  // namespace vodosbor::texts

#endif  // VODOSBOR_GRID_GRID_TEXTS_H_
