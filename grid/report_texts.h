// The report's texts, in the program's 8-bit text (Windows-1251).
#ifndef VODOSBOR_GRID_REPORT_TEXTS_H_
#define VODOSBOR_GRID_REPORT_TEXTS_H_

#include <string_view>

namespace vodosbor::texts {

// "Центр по узлам сетки: x = "
inline constexpr std::string_view kGridCentreIs =
    "\xD6\xE5\xED\xF2\xF0 \xEF\xEE \xF3\xE7\xEB\xE0\xEC \xF1\xE5\xF2\xEA\xE8: x = ";
inline constexpr std::string_view kAndY = ", y = ";
// "Центр тяжести площади контура: x = "
inline constexpr std::string_view kAreaCentroidIs =
    "\xD6\xE5\xED\xF2\xF0 \xF2\xFF\xE6\xE5\xF1\xF2\xE8 \xEF\xEB\xEE\xF9\xE0\xE4\xE8 "
    "\xEA\xEE\xED\xF2\xF3\xF0\xE0: x = ";
// "Контур не оставляет площади внутри прямоугольника сетки: центр тяжести не определён"
inline constexpr std::string_view kNoKeptArea =
    "\xCA\xEE\xED\xF2\xF3\xF0 \xED\xE5 \xEE\xF1\xF2\xE0\xE2\xEB\xFF\xE5\xF2 "
    "\xEF\xEB\xEE\xF9\xE0\xE4\xE8 \xE2\xED\xF3\xF2\xF0\xE8 "
    "\xEF\xF0\xFF\xEC\xEE\xF3\xE3\xEE\xEB\xFC\xED\xE8\xEA\xE0 \xF1\xE5\xF2\xEA\xE8: "
    "\xF6\xE5\xED\xF2\xF0 \xF2\xFF\xE6\xE5\xF1\xF2\xE8 \xED\xE5 "
    "\xEE\xEF\xF0\xE5\xE4\xE5\xEB\xB8\xED";
// "Расстояние между ними: "
inline constexpr std::string_view kDistanceIs =
    "\xD0\xE0\xF1\xF1\xF2\xEE\xFF\xED\xE8\xE5 \xEC\xE5\xE6\xE4\xF3 \xED\xE8\xEC\xE8: ";
// " % диагонали прямоугольника сетки)"
inline constexpr std::string_view kPercentOfDiagonal =
    " % \xE4\xE8\xE0\xE3\xEE\xED\xE0\xEB\xE8 "
    "\xEF\xF0\xFF\xEC\xEE\xF3\xE3\xEE\xEB\xFC\xED\xE8\xEA\xE0 \xF1\xE5\xF2\xEA\xE8)";
// "Узлов: оставлено "
inline constexpr std::string_view kNodesKept =
    "\xD3\xE7\xEB\xEE\xE2: \xEE\xF1\xF2\xE0\xE2\xEB\xE5\xED\xEE ";
// ", бланковано "
inline constexpr std::string_view kNodesBlanked = ", \xE1\xEB\xE0\xED\xEA\xEE\xE2\xE0\xED\xEE ";
// "Центр по узлам сетки лежит внутри контура."
inline constexpr std::string_view kCentreInside =
    "\xD6\xE5\xED\xF2\xF0 \xEF\xEE \xF3\xE7\xEB\xE0\xEC \xF1\xE5\xF2\xEA\xE8 \xEB\xE5\xE6\xE8\xF2 "
    "\xE2\xED\xF3\xF2\xF0\xE8 \xEA\xEE\xED\xF2\xF3\xF0\xE0.";
// "Центр по узлам сетки лежит вне контура; точка внутри контура (ближайший
// оставленный узел): x = "
inline constexpr std::string_view kCentreOutside =
    "\xD6\xE5\xED\xF2\xF0 \xEF\xEE \xF3\xE7\xEB\xE0\xEC \xF1\xE5\xF2\xEA\xE8 \xEB\xE5\xE6\xE8\xF2 "
    "\xE2\xED\xE5 \xEA\xEE\xED\xF2\xF3\xF0\xE0; \xF2\xEE\xF7\xEA\xE0 \xE2\xED\xF3\xF2\xF0\xE8 "
    "\xEA\xEE\xED\xF2\xF3\xF0\xE0 (\xE1\xEB\xE8\xE6\xE0\xE9\xF8\xE8\xE9 "
    "\xEE\xF1\xF2\xE0\xE2\xEB\xE5\xED\xED\xFB\xE9 \xF3\xE7\xE5\xEB): x = ";
// ": все узлы бланкованы, центр не определён"
inline constexpr std::string_view kAllNodesBlanked =
    ": \xE2\xF1\xE5 \xF3\xE7\xEB\xFB \xE1\xEB\xE0\xED\xEA\xEE\xE2\xE0\xED\xFB, "
    "\xF6\xE5\xED\xF2\xF0 \xED\xE5 \xEE\xEF\xF0\xE5\xE4\xE5\xEB\xB8\xED";
// "Рисунок: "
inline constexpr std::string_view kPictureIs = "\xD0\xE8\xF1\xF3\xED\xEE\xEA: ";

// The picture's legend.
inline constexpr std::string_view kLegendOutline =
    "\xCA\xEE\xED\xF2\xF3\xF0 \xE2\xEE\xE4\xEE\xF1\xE1\xEE\xF0\xE0";  // Контур водосбора
inline constexpr std::string_view kLegendKeptNodes =
    "\xCE\xF1\xF2\xE0\xE2\xEB\xE5\xED\xED\xFB\xE5 \xF3\xE7\xEB\xFB \xF1\xE5\xF2\xEA\xE8";  // Оставленные
                                                                                           // узлы
                                                                                           // сетки
inline constexpr std::string_view kLegendGridCentre =
    "\xD6\xE5\xED\xF2\xF0 \xEF\xEE \xF3\xE7\xEB\xE0\xEC \xF1\xE5\xF2\xEA\xE8";  // Центр по узлам
                                                                                // сетки
inline constexpr std::string_view kLegendAreaCentroid =
    "\xD6\xE5\xED\xF2\xF0 \xF2\xFF\xE6\xE5\xF1\xF2\xE8 \xEF\xEB\xEE\xF9\xE0\xE4\xE8";  // Центр
                                                                                       // тяжести
                                                                                       // площади
inline constexpr std::string_view kLegendInsidePoint =
    "\xD2\xEE\xF7\xEA\xE0 \xE2\xED\xF3\xF2\xF0\xE8 \xEA\xEE\xED\xF2\xF3\xF0\xE0";  // Точка внутри
                                                                                   // контура
inline constexpr std::string_view kTitleCatchment =
    "\xC2\xEE\xE4\xEE\xF1\xE1\xEE\xF0 ";  // "Водосбор "

}  // namespace vodosbor::texts

#endif  // VODOSBOR_GRID_REPORT_TEXTS_H_
