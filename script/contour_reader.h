// The contour file: every line two number texts joined by a comma, the first
// line the header. Row r of ContourPoints holds line r: x, then y.
#ifndef VODOSBOR_SCRIPT_CONTOUR_READER_H_
#define VODOSBOR_SCRIPT_CONTOUR_READER_H_

#include <cstdint>
#include <string_view>

#include "commands/point_table.h"
#include "text/sequential_text_file.h"

namespace vodosbor {

// Parses one line into row `row`: the x text is everything before the first
// comma, the y text everything after it; x is stored before y is taken.
//   " 12.5 , 7 " -> (12.5, 7)   "1.2E3,4e-1" -> (1200, 0.4)
//   "12.5 7" -> invalid ''      "12,5,7,5" -> 12 stored, then invalid '5,7,5'
void ParseContourLine(std::string_view line, PointTable& points, int32_t row);

// The parse pass: exactly line_count lines, each into its row.
void ParseContourLines(SequentialTextFile& file, PointTable& points, int32_t line_count);

}  // namespace vodosbor

#endif  // VODOSBOR_SCRIPT_CONTOUR_READER_H_
