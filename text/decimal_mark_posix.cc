// The decimal symbol of the user's locale (LC_ALL, then LC_NUMERIC, then
// LANG), read without touching the C library's global locale.
#include <langinfo.h>
#include <locale.h>

#include "text/decimal_mark.h"

namespace vodosbor {

char SystemDecimalMark() {
  locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (user == static_cast<locale_t>(nullptr)) return '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, user);
  // A symbol of more than one byte (none of the common locales has one) has
  // no 8-bit form: the program keeps ".".
  char mark = (radix != nullptr && radix[0] != '\0' && radix[1] == '\0') ? radix[0] : '.';
  freelocale(user);
  return mark;
}

}  // namespace vodosbor
