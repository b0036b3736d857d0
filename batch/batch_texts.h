// The batch command's texts, in UTF-8, the text of the catchment commands:
// the messages of a table's rows and the refusals of an input or output.
#ifndef VODOSBOR_BATCH_BATCH_TEXTS_H_
#define VODOSBOR_BATCH_BATCH_TEXTS_H_

#include <string>
#include <string_view>

#include "grid/grid_texts.h"

namespace vodosbor::texts {

// Between two messages of one row.
inline constexpr std::string_view kMessageSeparator = "; ";

// "все узлы сетки бланкованы: центр по узлам не определён"
inline constexpr std::string_view kEveryNodeBlanked =
    "все узлы сетки бланкованы: центр по узлам не определён";

// "координаты географические: центр, площадь и расстояние посчитаны в
// градусах (в метрах — с ключом --equal-area)"
inline constexpr std::string_view kComputedInDegrees =
    "координаты географические: центр, площадь и расстояние посчитаны в градусах (в метрах — с "
    "ключом --equal-area)";

// "сетка из <nodes> узлов: больше, чем считает расчёт центра (2147483647)"
inline std::string TooManyNodes(long long nodes) {
  return std::string("сетка из ")
      .append(std::to_string(nodes))
      .append(
          " узлов: больше, чем считает расчёт центра (2147483647)");
}

// "в прямоугольнике контура нет оставленной площади: точки внутри нет"
inline constexpr std::string_view kNoInsidePoint =
    "в прямоугольнике контура нет оставленной площади: точки внутри нет";

// "Файл <name>: <what>": a failure met in a catchment's file.
inline std::string InFile(std::string_view file_name, std::string_view what) {
  return std::string(kFileUtf8).append(file_name).append(": ").append(what);
}

// "геометрия <type>, а нужен многоугольник"
inline std::string NotAPolygon(std::string_view type) {
  return std::string("геометрия ")
      .append(type)
      .append(", а нужен многоугольник");
}

// "нет геометрии"
inline constexpr std::string_view kNoGeometry = "нет геометрии";
// "пустая геометрия"
inline constexpr std::string_view kEmptyGeometry =
    "пустая геометрия";

// "Файл <name> не открывается как слой GIS: <why>"
inline std::string NotALayer(std::string_view name, std::string_view why) {
  return std::string(kFileUtf8)
      .append(name)
      .append(
          " не открывается как слой GIS: ")
      .append(why);
}

// "формат не распознан": GDAL knows no driver for it.
inline constexpr std::string_view kFormatUnknown =
    "формат не распознан";

// "нет ни одного слоя"
inline constexpr std::string_view kNoLayer =
    "нет ни одного слоя";

// "В <name> несколько слоёв (<layers>): выберите один ключом --layer"
inline std::string SeveralLayers(std::string_view name, std::string_view layers) {
  return std::string("В ")
      .append(name)
      .append(" несколько слоёв (")
      .append(layers)
      .append("): выберите один ключом --layer");
}

// "В <name> нет слоя <layer>"
inline std::string NoSuchLayer(std::string_view name, std::string_view layer) {
  return std::string("В ").append(name).append(" нет слоя ").append(layer);
}

// "Файл <name>: эта сборка читает только файлы BLN и папки с ними"
inline std::string OnlyBlnHere(std::string_view name) {
  return std::string(kFileUtf8).append(name).append(
      ": эта сборка читает только файлы BLN и папки с ними");
}

// "В папке <name> нет файлов BLN"
inline std::string NoBlnInFolder(std::string_view name) {
  return std::string("В папке ")
      .append(name)
      .append(" нет файлов BLN");
}

// "Входные слои в разных системах координат, а слой точек один: запишите CSV
// или обработайте слои по отдельности"
inline constexpr std::string_view kLayersDisagree =
    "Входные слои в разных системах координат, а слой точек один: запишите CSV или обработайте "
    "слои по отдельности";

// "Не удалось записать <name>: <why>"
inline std::string NotWritten(std::string_view name, std::string_view why) {
  return std::string("Не удалось записать ")
      .append(name)
      .append(": ")
      .append(why);
}

// "Таблица <out> — это входной файл <input>: она заменила бы его; выберите
// для таблицы другое имя"
inline std::string OutputIsAnInput(std::string_view out, std::string_view input) {
  return std::string("Таблица ")
      .append(out)
      .append(" — это входной файл ")
      .append(input)
      .append(": она заменила бы его; выберите для таблицы другое имя");
}

// "У файла BLN <name> нет системы координат: с ключом --equal-area его не
// перевести в метры"
inline std::string NoSystemInBln(std::string_view name) {
  return std::string("У файла BLN ")
      .append(name)
      .append(" нет системы координат: с ключом --equal-area его не перевести в метры");
}

// "Файл <name>: эта сборка не переводит координаты в метры (--equal-area) —
// это делает сборка с GDAL и PROJ"
inline std::string NoProjectionHere(std::string_view name) {
  return std::string(kFileUtf8).append(name).append(
      ": эта сборка не переводит координаты в метры (--equal-area) — это делает сборка с GDAL "
      "и PROJ");
}

// "У входа <name> нет системы координат: без неё нет широты и долготы
// (--lonlat); дайте её ключом --crs, например --crs EPSG:28407"
inline std::string NoSystemForLonLat(std::string_view name) {
  return std::string("У входа ")
      .append(name)
      .append(" нет системы координат: без неё нет широты и долготы (--lonlat); дайте её ключом "
              "--crs, например --crs EPSG:28407");
}

// "широта и долгота точки не найдены: PROJ не переводит её в WGS 84"
inline constexpr std::string_view kLonLatLost =
    "широта и долгота точки не найдены: PROJ не переводит её в WGS 84";

// "не удалось перевести систему координат в WGS 84 для широты и долготы"
inline constexpr std::string_view kNoLonLat =
    "не удалось перевести систему координат в WGS 84 для широты и долготы";

// "--crs <name>: PROJ не знает такой системы координат"
inline std::string UnknownSystem(std::string_view name) {
  return std::string("--crs ").append(name).append(": PROJ не знает такой системы координат");
}

// "<what>: эта сборка не работает с системами координат (--crs, --lonlat) —
// это делает сборка с GDAL и PROJ"
inline std::string NoSystemsHere(std::string_view what) {
  return std::string(what).append(
      ": эта сборка не работает с системами координат (--crs, --lonlat) — это делает сборка с "
      "GDAL и PROJ");
}

}  // namespace vodosbor::texts

#endif  // VODOSBOR_BATCH_BATCH_TEXTS_H_
