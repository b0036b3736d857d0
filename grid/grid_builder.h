// The grid command: does on this machine what the script file asks the
// gridding program to do. It reads the contour file (stem + ".bln") with the
// outline reader, lays the script builder's grid over the box of the
// outlines' vertices, blanks it with the outlines and writes the blanked
// point file (stem + "_p.dat"), which the centre calculator then reads. The
// file is written completely or not at all; the grid is blanked and written
// a block of rows at a time, so memory stays bounded whatever its rows.
#ifndef VODOSBOR_GRID_GRID_BUILDER_H_
#define VODOSBOR_GRID_GRID_BUILDER_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_window.h"
#include "grid/command_outcome.h"
#include "grid/kept_region.h"
#include "outline/outline.h"
#include "script/grid_geometry.h"
#include "text/sequential_text_file.h"

namespace vodosbor {

// Reads the folder and name fields of `window` and works through `file`,
// which it leaves closed (released after a failure); the status text tells
// the node counts.
CommandOutcome RunGridBuilder(CommandWindow& window, SequentialTextFile& file);

struct NodeCounts {
  int64_t kept = 0, blanked = 0;
};

// The command's last steps, which the run command shares: the blanked point
// file of the region's grid written through `file`, and the status text,
// with a warning when every outline blanks its inside.
NodeCounts WritePointFile(SequentialTextFile& file, const std::string& stem,
                          const KeptRegion& region, const ContourBounds& box,
                          const GridGeometry& geometry);
std::string PointFileStatus(std::string_view stem, const GridGeometry& geometry,
                            const NodeCounts& counts, const std::vector<Outline>& outlines);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_GRID_BUILDER_H_
