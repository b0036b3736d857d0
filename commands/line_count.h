// The counting pass that both commands make over their input file before
// they size their table.
#ifndef VODOSBOR_COMMANDS_LINE_COUNT_H_
#define VODOSBOR_COMMANDS_LINE_COUNT_H_

#include <cstdint>
#include <string>

#include "text/sequential_text_file.h"

namespace vodosbor {

// Reads the file open for reading to its end, line by line, and returns the
// number of lines; last_line keeps the text of the last one (empty for a file
// without lines). An observer, when given, sees every line on the way. A
// count beyond the 32-bit range is refused.
int32_t CountLines(SequentialTextFile& file, std::string& last_line,
                   LineObserver* observer = nullptr);

}  // namespace vodosbor

#endif  // VODOSBOR_COMMANDS_LINE_COUNT_H_
