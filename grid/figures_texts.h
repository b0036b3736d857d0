// The texts of the catchment figures: the area, the area centroid and the
// inside point, the grid's node cap and a computation cut short. UTF-8.
#ifndef VODOSBOR_GRID_FIGURES_TEXTS_H_
#define VODOSBOR_GRID_FIGURES_TEXTS_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "grid/grid_texts.h"

namespace vodosbor::texts {

// "расчёт прерван"
inline constexpr std::string_view kCalculationCancelled = "расчёт прерван";

// "Файл <name>: <what>"
inline std::string FileRefusal(std::string_view file_name, std::string_view what) {
  return std::string("Файл ").append(file_name).append(": ").append(what);
}

// "координата вершины контура — не конечное число"
inline constexpr std::string_view kVertexNotFinite =
    "координата вершины контура — не конечное число";

// "контур пересекает сам себя больше <most> раз: его вершины, вероятно, идут
// не по порядку"
inline std::string TooManyCrossings(int64_t most) {
  return std::string("контур пересекает сам себя больше ")
      .append(std::to_string(most))
      .append(" раз: его вершины, вероятно, идут не по порядку");
}

// "Файл <name>: сетка из <nodes> узлов — больше, чем считает расчёт центра
// (2147483647)"
inline std::string TooManyNodes(std::string_view file_name, std::string_view nodes) {
  return FileRefusal(file_name, std::string("сетка из ")
                                    .append(nodes)
                                    .append(" узлов — больше, чем считает расчёт центра "
                                            "(2147483647)"));
}

// "Файл <name>: прямоугольник вершин контура (x от <xMin> до <xMax>, y от
// <yMin> до <yMax>) так велик, что узлы сетки выходят за пределы чисел
// двойной точности"
inline std::string BoxBeyondRange(std::string_view file_name, std::string_view x_min,
                                  std::string_view x_max, std::string_view y_min,
                                  std::string_view y_max) {
  return FileRefusal(file_name, OutlineBoxText(x_min, x_max, y_min, y_max)
                                    .append(" так велик, что узлы сетки выходят за пределы "
                                            "чисел двойной точности"));
}

// "координаты узлов сетки так велики, что их сумма в расчёте центра выходит
// за пределы чисел двойной точности: центр по узлам не определён"
inline constexpr std::string_view kNodeSumsBeyondRange =
    "координаты узлов сетки так велики, что их сумма в расчёте центра выходит за пределы "
    "чисел двойной точности: центр по узлам не определён";

// "<what> <value> вне пределов нормальных чисел двойной точности (от 2.2E-308
// до 1.8E308): <lost>"
inline std::string BeyondDoubleRange(std::string_view what, std::string_view value,
                                     std::string_view lost) {
  return std::string(what)
      .append(" ")
      .append(value)
      .append(" вне пределов нормальных чисел двойной точности (от 2.2E-308 до 1.8E308): ")
      .append(lost);
}

// "площадь <area> вне пределов нормальных чисел двойной точности (от 2.2E-308
// до 1.8E308): площадь не записана"
inline std::string AreaBeyondRange(std::string_view area) {
  return BeyondDoubleRange("площадь", area, "площадь не записана");
}

// "расстояние от точки внутри до границы <distance> вне пределов нормальных
// чисел двойной точности (от 2.2E-308 до 1.8E308): точка внутри не записана"
inline std::string DistanceBeyondRange(std::string_view distance) {
  return BeyondDoubleRange("расстояние от точки внутри до границы", distance,
                           "точка внутри не записана");
}

// "оставленная площадь так узка, что координаты не различают точек внутри
// неё: точки внутри нет"
inline constexpr std::string_view kKeptAreaTooThin =
    "оставленная площадь так узка, что координаты не различают точек внутри неё: точки "
    "внутри нет";

}  // namespace vodosbor::texts

#endif  // VODOSBOR_GRID_FIGURES_TEXTS_H_
