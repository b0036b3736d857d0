// The run command up to the blanked point file. It reads the contour file
// (stem + ".bln") with the outline reader, then writes the corner file
// (stem + ".dat") and the script file (stem + ".bas") exactly as the script
// builder writes them for the same vertices (for a file the script builder
// reads, the same bytes), then the blanked point file (stem + "_p.dat") as
// the grid command does; the centre calculator takes it from there.
//
// Everything is read and checked before the first file is written, so a
// refusal (a bad line, a box that gives no grid or too many nodes, a grid
// whose every node is blanked, which would leave the centre without a node,
// or whose kept nodes sum beyond a double in the centre calculator) leaves
// every file as it was. The grid is blanked twice, a block of rows at a time
// (once to check, once to write), so memory stays bounded whatever its rows.
#ifndef VODOSBOR_GRID_CATCHMENT_RUN_H_
#define VODOSBOR_GRID_CATCHMENT_RUN_H_

#include "commands/command_window.h"
#include "grid/command_outcome.h"
#include "text/sequential_text_file.h"

namespace vodosbor {

// Reads the folder and name fields of `window` and works through `file`,
// which it leaves closed (released after a failure). The text is two lines:
// the script builder's status text and the grid command's.
CommandOutcome RunScriptAndGrid(CommandWindow& window, SequentialTextFile& file);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_CATCHMENT_RUN_H_
