// The error box's text: a full stop is added when the message's last
// character has a code above that of "." (0x2E), and only then.
#include <gtest/gtest.h>

#include <string>

#include "app/form1.h"

namespace vodosbor {
namespace {

struct ErrorBoxCase {
  std::string message;
  std::string shown;
};

const ErrorBoxCase kErrorBoxCases[] = {
    {"File not found", "File not found."},
    {"I/O error 32", "I/O error 32."},
    {"Done.", "Done."},
    {"(x)", "(x)"},
    {"'7,'", "'7,'"},  // 0x27
    {"trailing space ", "trailing space "},
    {"a-", "a-"},   // 0x2D, just below
    {"a/", "a/."},  // 0x2F, just above
    {"\xD4\xE0\xE9\xEB", "\xD4\xE0\xE9\xEB."},  // Cyrillic, above 0x7F
    {"", ""},
};

TEST(ErrorBoxTest, AddsAFullStopAfterACodeAboveTheFullStop) {
  for (const ErrorBoxCase& c : kErrorBoxCases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(ErrorBoxText(c.message), c.shown);
  }
}

}  // namespace
}  // namespace vodosbor
