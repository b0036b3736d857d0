#include "batch/bln_catchment.h"

#include "grid/bln_outlines.h"
#include "grid/contour_input.h"

namespace vodosbor {

BlnCatchment ReadBlnCatchment(SequentialTextFile& file, const std::string& name) {
  ReleaseOnExit release(file);
  PointTable rows;
  const int32_t line_count = ReadContourRows(file, name, rows);
  const std::vector<Outline> outlines = SplitOutlines(rows, line_count, name);
  return {RegionOfOutlines(outlines), FindContourBounds(rows, line_count),
          OnlyInsidesBlanked(outlines)};
}

}  // namespace vodosbor
