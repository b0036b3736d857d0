// The texts of the batch command's GIS layers and tables of points, in UTF-8:
// what a feature's row says, why a layer or a table is refused. Where GDAL
// or PROJ left a message, it follows the sentence after a colon.
#ifndef VODOSBOR_BATCH_GIS_TEXTS_H_
#define VODOSBOR_BATCH_GIS_TEXTS_H_

#include <cmath>
#include <string>
#include <string_view>

#include "text/number_text.h"

namespace vodosbor::texts {

// A coordinate of a refused vertex: its number, "не число" or "±∞".
inline std::string CoordinateText(double value) {
  if (std::isnan(value)) return "не число";
  if (std::isinf(value)) return value > 0 ? "+∞" : "−∞";
  return GeneralNumberText(value, '.');
}

// "объект <feature>: у вершины <n> координата не конечна (x <x>, y <y>)"
inline std::string VertexNotFinite(std::string_view feature, long long vertex, double x,
                                   double y) {
  return std::string("объект ")
      .append(feature)
      .append(": у вершины ")
      .append(std::to_string(vertex))
      .append(" координата не конечна (x ")
      .append(CoordinateText(x))
      .append(", y ")
      .append(CoordinateText(y))
      .append(")");
}

// "у слоя нет системы координат: центр, площадь и расстояние посчитаны в
// его собственных единицах"
inline constexpr std::string_view kComputedWithoutSystem =
    "у слоя нет системы координат: центр, площадь и расстояние посчитаны в его "
    "собственных единицах";

// "У слоя <name> нет системы координат: с ключом --equal-area его не
// перевести в метры"
inline std::string NoSystemForEqualArea(std::string_view name) {
  return std::string("У слоя ")
      .append(name)
      .append(" нет системы координат: с ключом --equal-area его не перевести в метры");
}

// "не удалось перевести координаты в проекцию равных площадей"
inline constexpr std::string_view kProjectionFailed =
    "не удалось перевести координаты в проекцию равных площадей";

// "объект слишком велик для проекции равных площадей: чтобы его рёбра легли
// в ней верно, нужно больше <limit> точек"
inline std::string TooManyProjectedPoints(long long limit) {
  return std::string(
             "объект слишком велик для проекции равных площадей: чтобы его рёбра легли в ней "
             "верно, нужно больше ")
      .append(std::to_string(limit))
      .append(" точек");
}

// "Файл <name>: не удалось прочитать объект слоя после <read>-го"
inline std::string FeatureNotRead(std::string_view name, long long read) {
  return std::string("Файл ")
      .append(name)
      .append(": не удалось прочитать объект слоя после ")
      .append(std::to_string(read))
      .append("-го");
}

// What stops a table of points, after "Не удалось записать <name>: ".

// "нет драйвера формата <driver>"
inline std::string NoDriver(std::string_view driver) {
  return std::string("нет драйвера формата ").append(driver);
}
// "временная папка рядом с ним не создаётся"
inline constexpr std::string_view kTemporaryFolderNotMade =
    "временная папка рядом с ним не создаётся";
// "файл слоя не создаётся"
inline constexpr std::string_view kDatasetNotMade = "файл слоя не создаётся";
// "слой точек в нём не создаётся"
inline constexpr std::string_view kLayerNotMade = "слой точек в нём не создаётся";
// "поле <field> не создаётся"
inline std::string FieldNotMade(std::string_view field) {
  return std::string("поле ").append(field).append(" не создаётся");
}
// "строка <row> не записывается"
inline std::string RowNotWritten(std::string_view row) {
  return std::string("строка ").append(row).append(" не записывается");
}
// "записанные строки не сохраняются"
inline constexpr std::string_view kRowsNotSaved = "записанные строки не сохраняются";
// "файл слоя не закрывается"
inline constexpr std::string_view kDatasetNotClosed = "файл слоя не закрывается";
// "готовый файл не встаёт на место"
inline constexpr std::string_view kNotPlaced = "готовый файл не встаёт на место";
// "эта сборка пишет таблицу только в CSV"
inline constexpr std::string_view kOnlyCsvHere = "эта сборка пишет таблицу только в CSV";

}  // namespace vodosbor::texts

#endif  // VODOSBOR_BATCH_GIS_TEXTS_H_
