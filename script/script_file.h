// The script file: a 25-line BASIC script that makes the gridding program
// grid the corner file over the box and blank the grid with the contour file.
//   Pach$ = "c:\bas\"
//   DataFile$ = Pach$+"1.dat"      (and .grd, _p.dat, .bln)
//   xMin=0 ... ySize=10.2040816326531   nRow=50
#ifndef VODOSBOR_SCRIPT_SCRIPT_FILE_H_
#define VODOSBOR_SCRIPT_SCRIPT_FILE_H_

#include <string>
#include <string_view>
#include <vector>

#include "script/grid_geometry.h"
#include "text/sequential_text_file.h"

namespace vodosbor {

// A field text inside a BASIC string literal: every double quote doubled, so
// the text can never close the literal.  a"b -> a""b
std::string BasicStringContent(std::string_view text);

// Refuses a field text holding a character below 0x20, which no line of the
// script may carry; field_label names the field in the message.
void RequireNoControlCharacters(std::string_view text, std::string_view field_label);

// The 25 lines, without line ends.
std::vector<std::string> ScriptLines(std::string_view folder, std::string_view name,
                                     const ContourBounds& bounds, const GridGeometry& geometry);

// Writes the lines to a file open for writing, each with its line end.
void PutScriptLines(SequentialTextFile& file, const std::vector<std::string>& lines);

}  // namespace vodosbor

#endif  // VODOSBOR_SCRIPT_SCRIPT_FILE_H_
