/*
 * Narrows the 64-bit count of CountLinesToEnd to the 32-bit count the tables take, refusing with
 * TooManyLines a file with more lines.
 */
#include "commands/line_count.h"

#include <limits>

#include "commands/texts.h"
#include "text/failures.h"

namespace vodosbor {

int32_t CountLines(SequentialTextFile& file, std::string& last_line, LineObserver* observer) {
  int64_t count = file.CountLinesToEnd(last_line, observer);
  if (count > std::numeric_limits<int32_t>::max()) {
    throw InputFormatError(texts::TooManyLines(file.Name()));
  }
  return static_cast<int32_t>(count);
}

}  // namespace vodosbor
