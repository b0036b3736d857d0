// The grid command: does on this machine what the script file asks the
// gridding program to do. From the contour file (stem + ".bln") it computes
// the script builder's own box and geometry, lays the grid, blanks it with
// the outlines of the same file and writes the blanked point file
// (stem + "_p.dat"), which the centre calculator then reads. The file is
// written completely or not at all.
#ifndef VODOSBOR_GRID_GRID_BUILDER_H_
#define VODOSBOR_GRID_GRID_BUILDER_H_

#include "commands/command_window.h"
#include "grid/command_outcome.h"
#include "text/sequential_text_file.h"

namespace vodosbor {

// Reads the folder and name fields of `window` and works through `file`,
// which it leaves closed (released after a failure); the status text tells
// the node counts.
CommandOutcome RunGridBuilder(CommandWindow& window, SequentialTextFile& file);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_GRID_BUILDER_H_
