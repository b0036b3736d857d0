// The batch table as CSV (RFC 4180): UTF-8, one header row, fields joined by
// commas, lines ended by CR LF. A field holding a comma, a double quote, a
// CR or an LF stands in double quotes, its double quotes doubled. Figures in
// the general form with "." (at most 15 significant digits), counts in
// digits, grid_centre_inside 1 or 0, and an empty field for a figure that
// is missing; attributes' numbers likewise, their texts as they are.
//   CsvField("a,b") -> "\"a,b\""     CsvField("x\"y") -> "\"x\"\"y\""
//   a rectangle 0..990 x 0..500 named "r":
//   "r,495,250,495,250,495,250,250,5000,0,495000,1,"
#ifndef VODOSBOR_BATCH_CSV_TABLE_H_
#define VODOSBOR_BATCH_CSV_TABLE_H_

#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_row.h"
#include "batch/table_writer.h"

namespace vodosbor {

std::string CsvField(std::string_view utf8);

// Numbers with "." as their decimal mark, whatever the process-wide one.
class CsvTableWriter : public TableWriter {
 public:
  // Writes the header row at once.
  CsvTableWriter(TextOutput& output, const std::vector<AttributeColumn>& attributes);
  void Put(const BatchRow& row) override;
  void Finish() override;

 private:
  TextOutput& output_;
  std::string line_;
};

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_CSV_TABLE_H_
