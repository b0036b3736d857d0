/*
 * Holds the decimal mark in one static, read from the system at first use; the setters overwrite
 * it.
 */
#include "text/decimal_mark.h"

namespace vodosbor {
namespace {
char& Mark() {
  static char mark = SystemDecimalMark();
  return mark;
}
}  // namespace

char DecimalMark() { return Mark(); }
void SetDecimalMark(char mark) { Mark() = mark; }
void LoadSystemDecimalMark() { Mark() = SystemDecimalMark(); }

}  // namespace vodosbor
