// The decimal symbol of the thread's locale, the user's regional settings.
#include <windows.h>

#include "text/decimal_mark.h"

namespace vodosbor {

char SystemDecimalMark() {
  char symbol[8] = {};
  // The length counts the closing NUL: 2 for a symbol of one character.
  int length = GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, symbol, sizeof symbol);
  // No symbol, or one of more than one character (no 8-bit form): ".".
  return length == 2 ? symbol[0] : '.';
}

}  // namespace vodosbor
