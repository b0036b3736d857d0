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

class ErrorBox : public ::testing::TestWithParam<ErrorBoxCase> {};

TEST_P(ErrorBox, AddsAFullStopAfterACodeAboveTheFullStop) {
  EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBox,
    ::testing::Values(ErrorBoxCase{"File not found", "File not found."},
                      ErrorBoxCase{"I/O error 32", "I/O error 32."},
                      ErrorBoxCase{"Done.", "Done."},
                      ErrorBoxCase{"(x)", "(x)"},
                      ErrorBoxCase{"'7,'", "'7,'"},          // 0x27
                      ErrorBoxCase{"trailing space ", "trailing space "},
                      ErrorBoxCase{"a-", "a-"},              // 0x2D, just below
                      ErrorBoxCase{"a/", "a/."},             // 0x2F, just above
                      ErrorBoxCase{"\xD4\xE0\xE9\xEB", "\xD4\xE0\xE9\xEB."},  // Cyrillic, above 0x7F
                      ErrorBoxCase{"", ""}));

}  // namespace
}  // namespace vodosbor
