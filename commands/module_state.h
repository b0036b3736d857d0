// The state that the two commands share: alive from start-up to exit, zeroed
// at start. The script builder uses only the contour variables and the
// bounds, the centre calculator only the grid variables; both use WorkFile.
#ifndef VODOSBOR_COMMANDS_MODULE_STATE_H_
#define VODOSBOR_COMMANDS_MODULE_STATE_H_

#include <cstdint>

#include "commands/point_table.h"
#include "text/sequential_text_file.h"

namespace vodosbor {

struct ModuleState {
  SequentialTextFile WorkFile;  // every file goes through it, one at a time

  PointTable ContourPoints;     // one row per line of the contour file: x, y
  int32_t ContourLineCount = 0;
  int32_t ContourColumnCount = 0;
  double xMin = 0.0;            // the outline's bounds
  double xMax = 0.0;
  double yMin = 0.0;
  double yMax = 0.0;

  PointTable GridValues;        // one row per node of the blanked grid: x, y, z...
  int32_t GridLineCount = 0;
  int32_t GridColumnCount = 0;
};

}  // namespace vodosbor

#endif  // VODOSBOR_COMMANDS_MODULE_STATE_H_
