// Reading the contour file the way the script builder does: a counting pass,
// then every line parsed into its row (x, y), under the decimal mark ".".
#ifndef VODOSBOR_GRID_CONTOUR_INPUT_H_
#define VODOSBOR_GRID_CONTOUR_INPUT_H_

#include <cstdint>
#include <string>

#include "commands/point_table.h"
#include "text/decimal_mark.h"
#include "text/sequential_text_file.h"

namespace vodosbor {

// Reads the named file through `file`, which is closed afterwards, into
// `rows`, one row per line; returns the number of lines.
int32_t ReadContourRows(SequentialTextFile& file, const std::string& name, PointTable& rows);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_CONTOUR_INPUT_H_
