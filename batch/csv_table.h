// The batch table as CSV (RFC 4180): UTF-8, one header row, fields joined by
// commas, lines ended by CR LF. A field holding a comma, a double quote, a
// CR or an LF stands in double quotes, its double quotes doubled. Figures in
// the general form with "." (at most 15 significant digits), counts in
// digits, grid_centre_inside 1 or 0, and an empty field for a figure that
// is missing; attributes' numbers likewise, their texts as they are.
//   CsvField("a,b") -> "\"a,b\""     CsvField("x\"y") -> "\"x\"\"y\""
//   a rectangle 0..990 x 0..500 named "r":
//   "r,495,250,495,250,495,250,250,5000,0,495000,1,"
//
// For a spreadsheet with Russian regional settings (Excel among them), which
// reads a CSV file in the system's code page unless it begins with a UTF-8
// byte-order mark, splits fields at the list separator ";" and takes ","
// for the decimal mark: the same table with a byte-order mark first, ";"
// between fields (a field holding one quoted) and "," in every number.
//   "r;495;250;495;250;495;250;250;5000;0;495000;1;"
//   a centroid 4200.5 -> "4200,5"
#ifndef VODOSBOR_BATCH_CSV_TABLE_H_
#define VODOSBOR_BATCH_CSV_TABLE_H_

#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_row.h"
#include "batch/table_writer.h"

namespace vodosbor {

enum class CsvDialect { kRfc4180, kSpreadsheet };

std::string CsvField(std::string_view utf8, CsvDialect dialect = CsvDialect::kRfc4180);

// Numbers with the dialect's decimal mark, whatever the process-wide one.
class CsvTableWriter : public TableWriter {
 public:
  // Writes the header row at once.
  CsvTableWriter(TextOutput& output, const std::vector<AttributeColumn>& attributes,
                 CsvDialect dialect = CsvDialect::kRfc4180);
  void Put(const BatchRow& row) override;
  void Finish() override;

 private:
  std::string Field(std::string_view utf8) const { return CsvField(utf8, dialect_); }
  template <typename T>
  std::string Figure(const std::optional<T>& value) const;
  std::string AttributeText(const AttributeValue& value) const;

  TextOutput& output_;
  CsvDialect dialect_;
  char separator_, decimal_mark_;
  std::string line_;
};

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_CSV_TABLE_H_
