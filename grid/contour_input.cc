#include "grid/contour_input.h"

#include "app/line_count.h"
#include "script/contour_reader.h"
#include "text/decimal_mark.h"

namespace vodosbor {

ContourRows ReadContourRows(SequentialTextFile& file, const std::string& name) {
  ContourRows contour;
  file.BindName(name);
  file.OpenToRead();
  std::string last_line;
  contour.line_count = CountLines(file, last_line);
  contour.rows.Resize(contour.line_count, 2);
  file.OpenToRead();
  ParseContourLines(file, contour.rows, contour.line_count);
  file.CloseText();
  return contour;
}

PointDecimalMark::PointDecimalMark() : saved_(DecimalMark()) { SetDecimalMark('.'); }
PointDecimalMark::~PointDecimalMark() { SetDecimalMark(saved_); }

}  // namespace vodosbor
