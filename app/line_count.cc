/*
 * Reads a sequential text file to its end, counting the lines and keeping the last one read.
 */
#include "app/line_count.h"

#include <limits>

#include "app/texts.h"
#include "text/failures.h"

namespace vodosbor {

int32_t CountLines(SequentialTextFile& file, std::string& last_line) {
  int32_t count = 0;
  last_line.clear();
  while (!file.AtTextEnd()) {
    file.NextLine(last_line);
    // The check comes before the increment, so the count never overflows.
    if (count == std::numeric_limits<int32_t>::max()) {
      throw InputFormatError(texts::TooManyLines(file.Name()));
    }
    ++count;
  }
  return count;
}

}  // namespace vodosbor
