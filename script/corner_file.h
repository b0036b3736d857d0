// The corner file: the four corners of the box, each line x and y in the
// fixed form (21 characters, 7 decimals) and the corner number "  1" to "  4",
// going round from the lower left: (xMin, yMin), (xMin, yMax), (xMax, yMax),
// (xMax, yMin). The gridding program grids these four points.
#ifndef VODOSBOR_SCRIPT_CORNER_FILE_H_
#define VODOSBOR_SCRIPT_CORNER_FILE_H_

#include "script/grid_geometry.h"
#include "text/sequential_text_file.h"

namespace vodosbor {

// Writes the four lines to a file open for writing.
void PutCornerLines(SequentialTextFile& file, const ContourBounds& bounds);

}  // namespace vodosbor

#endif  // VODOSBOR_SCRIPT_CORNER_FILE_H_
