#include "grid/point_file_writer.h"

#include <string>

#include "text/number_text.h"

namespace vodosbor {

long double CornerNumberZ(const ContourBounds& b, double x, double y) {
  const long double u =
      (static_cast<long double>(x) - b.xMin) / (static_cast<long double>(b.xMax) - b.xMin);
  const long double v =
      (static_cast<long double>(y) - b.yMin) / (static_cast<long double>(b.yMax) - b.yMin);
  return 1.0L + 3.0L * u + v - 2.0L * u * v;
}

void PutGridNodeLines(SequentialTextFile& file, const GridLayout& layout,
                      const std::vector<uint8_t>& kept, const ContourBounds& bounds) {
  std::string line;
  size_t node = 0;
  for (size_t row = 0; row < layout.ys.size(); ++row) {
    for (size_t column = 0; column < layout.xs.size(); ++column, ++node) {
      line.assign(layout.x_texts[column]).append(" ").append(layout.y_texts[row]).append(" ");
      if (kept[node]) {
        line += GeneralNumberText(CornerNumberZ(bounds, layout.xs[column], layout.ys[row]));
      } else {
        line += kBlankedZText;
      }
      file.PutText(line);
      file.PutLineEnd();
    }
  }
}

}  // namespace vodosbor
