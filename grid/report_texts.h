// The report's texts, in UTF-8, the text of the catchment commands.
#ifndef VODOSBOR_GRID_REPORT_TEXTS_H_
#define VODOSBOR_GRID_REPORT_TEXTS_H_

#include <string_view>

namespace vodosbor::texts {

// "Центр по узлам сетки: x = "
inline constexpr std::string_view kGridCentreIs =
    "Центр по узлам сетки: x = ";
inline constexpr std::string_view kAndY = ", y = ";
// "Центр тяжести площади контура: x = "
inline constexpr std::string_view kAreaCentroidIs =
    "Центр тяжести площади контура: x = ";
// "Контур не оставляет площади внутри прямоугольника сетки: центр тяжести не определён"
inline constexpr std::string_view kNoKeptArea =
    "Контур не оставляет площади внутри прямоугольника сетки: центр тяжести не определён";
// "Расстояние между ними: "
inline constexpr std::string_view kDistanceIs =
    "Расстояние между ними: ";
// " % диагонали прямоугольника сетки)"
inline constexpr std::string_view kPercentOfDiagonal =
    " % диагонали прямоугольника сетки)";
// "Узлов: оставлено "
inline constexpr std::string_view kNodesKept =
    "Узлов: оставлено ";
// ", бланковано "
inline constexpr std::string_view kNodesBlanked = ", бланковано ";
// "Центр по узлам сетки лежит внутри контура."
inline constexpr std::string_view kCentreInside =
    "Центр по узлам сетки лежит внутри контура.";
// "Центр по узлам сетки лежит вне контура; точка внутри контура (ближайший
// оставленный узел): x = "
inline constexpr std::string_view kCentreOutside =
    "Центр по узлам сетки лежит вне контура; точка внутри контура (ближайший оставленный узел): "
    "x = ";
// "Центр по узлам сетки лежит в области, оставленной бланкованием."
inline constexpr std::string_view kCentreInKeptArea =
    "Центр по узлам сетки лежит в области, оставленной бланкованием.";
// "Центр по узлам сетки лежит вне области, оставленной бланкованием;
// ближайший оставленный узел: x = "
inline constexpr std::string_view kCentreOutsideKeptArea =
    "Центр по узлам сетки лежит вне области, оставленной бланкованием; ближайший оставленный "
    "узел: x = ";
// "Внимание: оставлено лишь <share>" + " % узлов сетки: контур занимает малую
// часть прямоугольника сетки, и центр по узлам определён грубо"
inline constexpr std::string_view kFewNodesKeptLead =
    "Внимание: оставлено лишь ";
inline constexpr std::string_view kFewNodesKeptTail =
    " % узлов сетки: контур занимает малую часть прямоугольника сетки, и центр по узлам "
    "определён грубо";
// ": все узлы бланкованы, центр не определён"
inline constexpr std::string_view kAllNodesBlanked =
    ": все узлы бланкованы, центр не определён";
// "Рисунок: "
inline constexpr std::string_view kPictureIs = "Рисунок: ";

// The picture's legend.
inline constexpr std::string_view kLegendOutline =
    "Контур водосбора";  // Контур водосбора
inline constexpr std::string_view kLegendKeptNodes =
    "Оставленные узлы сетки";  // Оставленные
                                                                                           // узлы
                                                                                           // сетки
inline constexpr std::string_view kLegendGridCentre =
    "Центр по узлам сетки";  // Центр по узлам
                                                                                // сетки
inline constexpr std::string_view kLegendAreaCentroid =
    "Центр тяжести площади";  // Центр
                                                                                       // тяжести
                                                                                       // площади
inline constexpr std::string_view kLegendInsidePoint =
    "Точка внутри контура";  // Точка внутри
                                                                                   // контура
inline constexpr std::string_view kLegendNearestKeptNode =
    "Ближайший оставленный узел";  // Ближайший оставленный узел
inline constexpr std::string_view kTitleCatchment =
    "Водосбор ";  // "Водосбор "

}  // namespace vodosbor::texts

#endif  // VODOSBOR_GRID_REPORT_TEXTS_H_
