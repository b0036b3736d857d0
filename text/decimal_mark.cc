#include "text/decimal_mark.h"

#include <atomic>

namespace vodosbor {
namespace {
// Atomic because the batch command's worker threads read number text, and
// the outline reader sets the mark to "." around each line, while others
// read it; every one of them then holds ".". Relaxed loads cost a plain load.
std::atomic<char>& Mark() {
  static std::atomic<char> mark{SystemDecimalMark()};
  return mark;
}
}  // namespace

char DecimalMark() { return Mark().load(std::memory_order_relaxed); }
void SetDecimalMark(char mark) { Mark().store(mark, std::memory_order_relaxed); }
void LoadSystemDecimalMark() { SetDecimalMark(SystemDecimalMark()); }

}  // namespace vodosbor
