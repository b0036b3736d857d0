// The batch command's texts, in the program's 8-bit text (Windows-1251):
// the messages of a table's rows and the refusals of an input or output.
#ifndef VODOSBOR_BATCH_BATCH_TEXTS_H_
#define VODOSBOR_BATCH_BATCH_TEXTS_H_

#include <string>
#include <string_view>

#include "commands/texts.h"

namespace vodosbor::texts {

// Between two messages of one row.
inline constexpr std::string_view kMessageSeparator = "; ";

// "все узлы сетки бланкованы: центр по узлам не определён"
inline constexpr std::string_view kEveryNodeBlanked =
    "\xE2\xF1\xE5 \xF3\xE7\xEB\xFB \xF1\xE5\xF2\xEA\xE8 \xE1\xEB\xE0\xED\xEA\xEE\xE2\xE0\xED\xFB: "
    "\xF6\xE5\xED\xF2\xF0 \xEF\xEE \xF3\xE7\xEB\xE0\xEC \xED\xE5 \xEE\xEF\xF0\xE5\xE4\xE5\xEB\xB8\xED";

// "координаты географические: центр, площадь и расстояние посчитаны в
// градусах (в метрах — с ключом --equal-area)"
inline constexpr std::string_view kComputedInDegrees =
    "\xEA\xEE\xEE\xF0\xE4\xE8\xED\xE0\xF2\xFB \xE3\xE5\xEE\xE3\xF0\xE0\xF4\xE8\xF7\xE5\xF1\xEA\xE8"
    "\xE5: \xF6\xE5\xED\xF2\xF0, \xEF\xEB\xEE\xF9\xE0\xE4\xFC \xE8 "
    "\xF0\xE0\xF1\xF1\xF2\xEE\xFF\xED\xE8\xE5 \xEF\xEE\xF1\xF7\xE8\xF2\xE0\xED\xFB \xE2 "
    "\xE3\xF0\xE0\xE4\xF3\xF1\xE0\xF5 (\xE2 \xEC\xE5\xF2\xF0\xE0\xF5 \x97 \xF1 "
    "\xEA\xEB\xFE\xF7\xEE\xEC --equal-area)";

// "сетка из <nodes> узлов: больше, чем считает расчёт центра (2147483647)"
inline std::string TooManyNodes(long long nodes) {
  return std::string("\xF1\xE5\xF2\xEA\xE0 \xE8\xE7 ")
      .append(std::to_string(nodes))
      .append(
          " \xF3\xE7\xEB\xEE\xE2: \xE1\xEE\xEB\xFC\xF8\xE5, \xF7\xE5\xEC "
          "\xF1\xF7\xE8\xF2\xE0\xE5\xF2 \xF0\xE0\xF1\xF7\xB8\xF2 "
          "\xF6\xE5\xED\xF2\xF0\xE0 (2147483647)");
}

// "в прямоугольнике контура нет оставленной площади: точки внутри нет"
inline constexpr std::string_view kNoInsidePoint =
    "\xE2 \xEF\xF0\xFF\xEC\xEE\xF3\xE3\xEE\xEB\xFC\xED\xE8\xEA\xE5 \xEA\xEE\xED\xF2\xF3\xF0\xE0 "
    "\xED\xE5\xF2 \xEE\xF1\xF2\xE0\xE2\xEB\xE5\xED\xED\xEE\xE9 \xEF\xEB\xEE\xF9\xE0\xE4\xE8: "
    "\xF2\xEE\xF7\xEA\xE8 \xE2\xED\xF3\xF2\xF0\xE8 \xED\xE5\xF2";

// "у слоя нет системы координат: --equal-area не применён"
inline constexpr std::string_view kNoCoordinateSystem =
    "\xF3 \xF1\xEB\xEE\xFF \xED\xE5\xF2 \xF1\xE8\xF1\xF2\xE5\xEC\xFB "
    "\xEA\xEE\xEE\xF0\xE4\xE8\xED\xE0\xF2: --equal-area \xED\xE5 \xEF\xF0\xE8\xEC\xE5\xED\xB8\xED";

// "имя файла не записывается в кодировке Windows-1251"
inline constexpr std::string_view kNameOutsideCodePage =
    "\xE8\xEC\xFF \xF4\xE0\xE9\xEB\xE0 \xED\xE5 \xE7\xE0\xEF\xE8\xF1\xFB\xE2\xE0\xE5\xF2\xF1\xFF "
    "\xE2 \xEA\xEE\xE4\xE8\xF0\xEE\xE2\xEA\xE5 Windows-1251";

// "Файл <name>: <what>": a failure met in a catchment's file.
inline std::string InFile(std::string_view file_name, std::string_view what) {
  return std::string(kFile).append(file_name).append(": ").append(what);
}

// "геометрия <type>, а нужен многоугольник"
inline std::string NotAPolygon(std::string_view type) {
  return std::string("\xE3\xE5\xEE\xEC\xE5\xF2\xF0\xE8\xFF ")
      .append(type)
      .append(", \xE0 \xED\xF3\xE6\xE5\xED \xEC\xED\xEE\xE3\xEE\xF3\xE3\xEE\xEB\xFC\xED\xE8\xEA");
}

// "нет геометрии"
inline constexpr std::string_view kNoGeometry = "\xED\xE5\xF2 \xE3\xE5\xEE\xEC\xE5\xF2\xF0\xE8\xE8";
// "пустая геометрия"
inline constexpr std::string_view kEmptyGeometry =
    "\xEF\xF3\xF1\xF2\xE0\xFF \xE3\xE5\xEE\xEC\xE5\xF2\xF0\xE8\xFF";

// "не удалось перевести координаты: <why>"
inline std::string TransformFailed(std::string_view why) {
  return std::string(
             "\xED\xE5 \xF3\xE4\xE0\xEB\xEE\xF1\xFC \xEF\xE5\xF0\xE5\xE2\xE5\xF1\xF2\xE8 "
             "\xEA\xEE\xEE\xF0\xE4\xE8\xED\xE0\xF2\xFB: ")
      .append(why);
}

// "Файл <name> не открывается как слой GIS: <why>"
inline std::string NotALayer(std::string_view name, std::string_view why) {
  return std::string(kFile)
      .append(name)
      .append(
          " \xED\xE5 \xEE\xF2\xEA\xF0\xFB\xE2\xE0\xE5\xF2\xF1\xFF \xEA\xE0\xEA \xF1\xEB\xEE\xE9 "
          "GIS: ")
      .append(why);
}

// "формат не распознан": GDAL knows no driver for it.
inline constexpr std::string_view kFormatUnknown =
    "\xF4\xEE\xF0\xEC\xE0\xF2 \xED\xE5 \xF0\xE0\xF1\xEF\xEE\xE7\xED\xE0\xED";

// "нет ни одного слоя"
inline constexpr std::string_view kNoLayer =
    "\xED\xE5\xF2 \xED\xE8 \xEE\xE4\xED\xEE\xE3\xEE \xF1\xEB\xEE\xFF";

// "В <name> несколько слоёв (<layers>): выберите один ключом --layer"
inline std::string SeveralLayers(std::string_view name, std::string_view layers) {
  return std::string("\xC2 ")
      .append(name)
      .append(" \xED\xE5\xF1\xEA\xEE\xEB\xFC\xEA\xEE \xF1\xEB\xEE\xB8\xE2 (")
      .append(layers)
      .append("): \xE2\xFB\xE1\xE5\xF0\xE8\xF2\xE5 \xEE\xE4\xE8\xED \xEA\xEB\xFE\xF7\xEE\xEC --layer");
}

// "В <name> нет слоя <layer>"
inline std::string NoSuchLayer(std::string_view name, std::string_view layer) {
  return std::string("\xC2 ").append(name).append(" \xED\xE5\xF2 \xF1\xEB\xEE\xFF ").append(layer);
}

// "Файл <name>: эта сборка читает только файлы BLN и папки с ними"
inline std::string OnlyBlnHere(std::string_view name) {
  return std::string(kFile).append(name).append(
      ": \xFD\xF2\xE0 \xF1\xE1\xEE\xF0\xEA\xE0 \xF7\xE8\xF2\xE0\xE5\xF2 \xF2\xEE\xEB\xFC\xEA\xEE "
      "\xF4\xE0\xE9\xEB\xFB BLN \xE8 \xEF\xE0\xEF\xEA\xE8 \xF1 \xED\xE8\xEC\xE8");
}

// "В папке <name> нет файлов BLN"
inline std::string NoBlnInFolder(std::string_view name) {
  return std::string("\xC2 \xEF\xE0\xEF\xEA\xE5 ")
      .append(name)
      .append(" \xED\xE5\xF2 \xF4\xE0\xE9\xEB\xEE\xE2 BLN");
}

// "Входные слои в разных системах координат, а слой точек один: запишите CSV
// или обработайте слои по отдельности"
inline constexpr std::string_view kLayersDisagree =
    "\xC2\xF5\xEE\xE4\xED\xFB\xE5 \xF1\xEB\xEE\xE8 \xE2 \xF0\xE0\xE7\xED\xFB\xF5 "
    "\xF1\xE8\xF1\xF2\xE5\xEC\xE0\xF5 \xEA\xEE\xEE\xF0\xE4\xE8\xED\xE0\xF2, \xE0 \xF1\xEB\xEE\xE9 "
    "\xF2\xEE\xF7\xE5\xEA \xEE\xE4\xE8\xED: \xE7\xE0\xEF\xE8\xF8\xE8\xF2\xE5 CSV \xE8\xEB\xE8 "
    "\xEE\xE1\xF0\xE0\xE1\xEE\xF2\xE0\xE9\xF2\xE5 \xF1\xEB\xEE\xE8 \xEF\xEE "
    "\xEE\xF2\xE4\xE5\xEB\xFC\xED\xEE\xF1\xF2\xE8";

// "Не удалось записать <name>: <why>"
inline std::string NotWritten(std::string_view name, std::string_view why) {
  return std::string("\xCD\xE5 \xF3\xE4\xE0\xEB\xEE\xF1\xFC \xE7\xE0\xEF\xE8\xF1\xE0\xF2\xFC ")
      .append(name)
      .append(": ")
      .append(why);
}

}  // namespace vodosbor::texts

#endif  // VODOSBOR_BATCH_BATCH_TEXTS_H_
