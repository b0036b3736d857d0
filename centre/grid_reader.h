// The blanked point file: one grid node per line, fields separated by single
// spaces, x, y and z first. Row r of GridValues holds line r.
#ifndef VODOSBOR_CENTRE_GRID_READER_H_
#define VODOSBOR_CENTRE_GRID_READER_H_

#include <cstdint>
#include <string_view>

#include "commands/command_window.h"
#include "commands/point_table.h"
#include "text/sequential_text_file.h"

namespace vodosbor {

// The number of fields of a line: its spaces plus one.  "1 2 3" -> 3, "" -> 1
int32_t FieldCount(std::string_view line);

// Refuses a last line of fewer than three fields (line_number counts from 1).
void RequireNodeFields(std::string_view file_name, int32_t line_number, int32_t fields);

// Parses one line into row `row`, field c into column c, each stored before
// the next is taken. A line whose field count is not the table's width is
// refused before anything of it is stored.
//   "1.5 2.5 3" -> 1.5, 2.5, 3.0    "1  2 3" -> invalid ''
void ParseNodeLine(std::string_view line, PointTable& values, int32_t row,
                   std::string_view file_name);

// The parse pass: exactly line_count lines; after each row the caption shows
// the row's number.
void ParseNodeLines(SequentialTextFile& file, PointTable& values, int32_t line_count,
                    CommandWindow& window);

}  // namespace vodosbor

#endif  // VODOSBOR_CENTRE_GRID_READER_H_
