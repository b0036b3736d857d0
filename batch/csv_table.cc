/*
 * Writes the batch table as CSV in one of two dialects, which differ in field separator, decimal
 * mark and whether a byte-order mark leads the file. The constructor writes the header at once:
 * the fixed column names, then the attribute names, quoted as needed. Put then writes each row as
 * thirteen fixed cells followed by its attributes. A missing figure gives an empty cell.
 */
#include "batch/csv_table.h"

#include <type_traits>

#include "text/code_page.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Names and messages are UTF-8 already; what a layer gave in another code
// is shown as Windows-1251.
std::string Utf8(std::string_view text) { return Utf8ForMessage(text); }

}  // namespace

std::string CsvField(std::string_view utf8, CsvDialect dialect) {
  // Only the dialect's own separator forces quotes, so "a;b" stands bare in RFC 4180 but is quoted
  // in the spreadsheet dialect.
  const std::string_view special = dialect == CsvDialect::kRfc4180 ? ",\"\r\n" : ";\"\r\n";
  if (utf8.find_first_of(special) == std::string_view::npos) return std::string(utf8);
  std::string quoted = "\"";
  // Each double quote is doubled: x"y becomes "x""y".
  for (char c : utf8) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

CsvTableWriter::CsvTableWriter(TextOutput& output, const std::vector<AttributeColumn>& attributes,
                               CsvDialect dialect)
    : output_(output),
      dialect_(dialect),
      separator_(dialect == CsvDialect::kRfc4180 ? ',' : ';'),
      decimal_mark_(dialect == CsvDialect::kRfc4180 ? '.' : ',') {
  std::string header;
  // The mark comes before the first column name, so the file begins with it.
  if (dialect == CsvDialect::kSpreadsheet) header += kByteOrderMark;
  bool first = true;
  for (std::string_view column : kTableColumns) {
    if (!first) header += separator_;
    header += column;
    first = false;
  }
  for (const AttributeColumn& column : attributes) {
    header += separator_;
    // Attribute names may hold the separator, so they go through Field; the fixed names are
    // written as they are.
    header += Field(column.name);
  }
  header += "\r\n";
  output_.Put(header);
}

template <typename T>
std::string CsvTableWriter::Figure(const std::optional<T>& value) const {
  if (!value) return {};
  // Counts come out in plain digits; other numbers get the dialect's decimal mark, so 4200.5
  // becomes "4200,5" in the spreadsheet dialect.
  if constexpr (std::is_integral_v<T>) {
    return std::to_string(*value);
  } else {
    return GeneralNumberText(*value, decimal_mark_);
  }
}

std::string CsvTableWriter::AttributeText(const AttributeValue& value) const {
  return std::visit(
      [this](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<T, int64_t>) {
          return std::to_string(v);
        } else if constexpr (std::is_same_v<T, double>) {
          return GeneralNumberText(v, decimal_mark_);
        } else {
          return Field(v);
        }
      },
      value);
}

void CsvTableWriter::Put(const BatchRow& row) {
  const CatchmentFigures& f = row.figures;
  // These take any optional point with x and y (a centre, a vertex or an inside point) and give a
  // missing coordinate for a missing point.
  auto x = [](const auto& point) { return point ? std::optional<double>(point->x) : std::nullopt; };
  auto y = [](const auto& point) { return point ? std::optional<double>(point->y) : std::nullopt; };
  const std::optional<double> distance =
      f.inside ? std::optional<double>(f.inside->distance) : std::nullopt;
  // An unknown answer gives an empty cell, rather than "0".
  const std::string inside = !f.grid_centre_inside ? "" : *f.grid_centre_inside ? "1" : "0";
  const std::string cells[] = {
      Field(Utf8(row.name)),      Figure(x(f.grid_centre)),   Figure(y(f.grid_centre)),
      Figure(x(f.area_centroid)), Figure(y(f.area_centroid)), Figure(x(f.inside)),
      Figure(y(f.inside)),        Figure(distance),           Figure(f.kept_nodes),
      Figure(f.blanked_nodes),    Figure(f.area),             inside,
      Field(Utf8(row.message))};
  // line_ is reused from row to row, keeping its capacity.
  line_.clear();
  for (const std::string& cell : cells) {
    // A separator goes before every cell but the first, which is found by its address.
    if (&cell != cells) line_ += separator_;
    line_ += cell;
  }
  for (const AttributeValue& value : row.attributes) {
    line_ += separator_;
    line_ += AttributeText(value);
  }
  line_ += "\r\n";
  output_.Put(line_);
}

void CsvTableWriter::Finish() { output_.Finish(); }

}  // namespace vodosbor
