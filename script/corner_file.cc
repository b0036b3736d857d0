/*
 * Writes the box's four corners to the corner file, one per line: x and y in the fixed number
 * form, then the corner's number text.
 */
#include "script/corner_file.h"

#include "text/number_text.h"

namespace vodosbor {

void PutCornerLines(SequentialTextFile& file, const ContourBounds& b) {
  struct Corner {
    double x, y;
    const char* number;
  };
  const Corner corners[4] = {{b.xMin, b.yMin, "  1"},
                             {b.xMin, b.yMax, "  2"},
                             {b.xMax, b.yMax, "  3"},
                             {b.xMax, b.yMin, "  4"}};
  // Each corner takes exactly one line, in the array's order.
  for (const Corner& corner : corners) {
    PutFixedNumber(file, corner.x);
    PutFixedNumber(file, corner.y);
    file.PutText(corner.number);
    file.PutLineEnd();
  }
}

}  // namespace vodosbor
