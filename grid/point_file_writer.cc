/*
 * Writes grid nodes as text lines, row by row with columns inner, one "x y z" line per node. A
 * kept node's z comes from CornerNumberZ, and a blanked one gets the fixed blank text.
 */
#include "grid/point_file_writer.h"

#include <string>

#include "text/number_text.h"

namespace vodosbor {

long double CornerNumberZ(const ContourBounds& b, double x, double y) {
  const long double u =
      (static_cast<long double>(x) - b.xMin) / (static_cast<long double>(b.xMax) - b.xMin);
  const long double v =
      (static_cast<long double>(y) - b.yMin) / (static_cast<long double>(b.yMax) - b.yMin);
  // At the box centre u = v = 0.5 gives 1 + 1.5 + 0.5 - 0.5 = 2.5; at xMax,yMin u = 1, v = 0 gives
  // 4.
  return 1.0L + 3.0L * u + v - 2.0L * u * v;
}

void PutGridNodeLines(SequentialTextFile& file, const GridAxis& columns, const GridAxis& rows,
                      std::span<const uint8_t> kept, const ContourBounds& bounds) {
  std::string line;
  size_t node = 0;
  for (size_t row = 0; row < rows.values.size(); ++row) {
    for (size_t column = 0; column < columns.values.size(); ++column, ++node) {
      // The layout's texts are written rather than the values, so x and y appear exactly as the
      // layout states them.
      line.assign(columns.texts[column]).append(" ").append(rows.texts[row]).append(" ");
      if (kept[node]) {
        line += GeneralNumberText(
            CornerNumberZ(bounds, columns.values[column], rows.values[row]));
      } else {
        line += kBlankedZText;
      }
      file.PutText(line);
      file.PutLineEnd();
    }
  }
}

}  // namespace vodosbor
