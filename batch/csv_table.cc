#include "batch/csv_table.h"

#include <type_traits>

#include "text/code_page.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

// Byte 0x98, the one that Windows-1251 leaves undefined, becomes "?".
std::string Utf8(std::string_view program_text) {
  std::string text(program_text);
  for (char& c : text) {
    if (c == '\x98') c = '?';
  }
  return *Utf8FromCp1251(text);
}

template <typename T>
std::string Figure(const std::optional<T>& value) {
  if (!value) return {};
  if constexpr (std::is_integral_v<T>) {
    return std::to_string(*value);
  } else {
    return GeneralNumberText(*value, '.');
  }
}

std::string AttributeText(const AttributeValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<T, int64_t>) {
          return std::to_string(v);
        } else if constexpr (std::is_same_v<T, double>) {
          return GeneralNumberText(v, '.');
        } else {
          return CsvField(v);
        }
      },
      value);
}

}  // namespace

std::string CsvField(std::string_view utf8) {
  if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(utf8);
  std::string quoted = "\"";
  for (char c : utf8) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

CsvTableWriter::CsvTableWriter(TextOutput& output, const std::vector<AttributeColumn>& attributes)
    : output_(output) {
  std::string header;
  for (std::string_view column : kTableColumns) {
    if (!header.empty()) header += ',';
    header += column;
  }
  for (const AttributeColumn& column : attributes) header.append(",").append(CsvField(column.name));
  header += "\r\n";
  output_.Put(header);
}

void CsvTableWriter::Put(const BatchRow& row) {
  const CatchmentFigures& f = row.figures;
  auto x = [](const auto& point) { return point ? std::optional<double>(point->x) : std::nullopt; };
  auto y = [](const auto& point) { return point ? std::optional<double>(point->y) : std::nullopt; };
  const std::optional<double> distance =
      f.inside ? std::optional<double>(f.inside->distance) : std::nullopt;
  const std::string inside = !f.grid_centre_inside ? "" : *f.grid_centre_inside ? "1" : "0";
  const std::string cells[] = {
      CsvField(Utf8(row.name)), Figure(x(f.grid_centre)),   Figure(y(f.grid_centre)),
      Figure(x(f.area_centroid)), Figure(y(f.area_centroid)), Figure(x(f.inside)),
      Figure(y(f.inside)),      Figure(distance),           Figure(f.kept_nodes),
      Figure(f.blanked_nodes),  Figure(f.area),             inside,
      CsvField(Utf8(row.message))};
  line_.clear();
  for (const std::string& cell : cells) {
    if (&cell != cells) line_ += ',';
    line_ += cell;
  }
  for (const AttributeValue& value : row.attributes) line_.append(",").append(AttributeText(value));
  line_ += "\r\n";
  output_.Put(line_);
}

void CsvTableWriter::Finish() { output_.Finish(); }

}  // namespace vodosbor
