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

// The counting pass over a blanked point file open for reading: sets
// line_count to its number of lines and column_count to the field count of
// its last line, the width of the table. Every line is compared with the
// others on the way, so that a file the table could not hold is refused
// before the table is sized: a last line of fewer than three fields, and a
// line whose field count differs. Named is the first line unlike the last,
// or the last line itself when all the others agree:
//   "1 2 3", "4", "6 7 8"   -> "Файл <name>, строка 2: полей 1, а в последней строке 3"
//   "1 2 3", "4 5 6 "       -> "Файл <name>, строка 2: полей 4, а в остальных строках 3"
void CountNodeLines(SequentialTextFile& file, int32_t& line_count, int32_t& column_count);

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
