// The grid command: does on this machine what the script file asks the
// gridding program to do. It reads the contour file (stem + ".bln") with the
// outline reader, lays the script builder's grid over the box of the
// outlines' vertices, blanks it with the outlines and writes the blanked
// point file (stem + "_p.dat"), which the centre calculator then reads. The
// file is written completely or not at all.
#ifndef VODOSBOR_GRID_GRID_BUILDER_H_
#define VODOSBOR_GRID_GRID_BUILDER_H_

#include <string>
#include <string_view>
#include <vector>

#include "commands/command_window.h"
#include "grid/catchment_grid.h"
#include "grid/command_outcome.h"
#include "outline/outline.h"
#include "text/sequential_text_file.h"

namespace vodosbor {

// Reads the folder and name fields of `window` and works through `file`,
// which it leaves closed (released after a failure); the status text tells
// the node counts.
CommandOutcome RunGridBuilder(CommandWindow& window, SequentialTextFile& file);

// The command's last steps, which the run command shares: the blanked point
// file written through `file`, and the status text, with a warning when
// every outline blanks its inside.
void WritePointFile(SequentialTextFile& file, const std::string& stem, const CatchmentGrid& grid);
std::string PointFileStatus(std::string_view stem, const CatchmentGrid& grid,
                            const std::vector<Outline>& outlines);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_GRID_BUILDER_H_
