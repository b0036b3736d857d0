// Checks the decimal mark that the program starts with against the one the
// test's command line expects for the locale that ctest gives Wine.
#include <cstring>
#include <iostream>

#include <gtest/gtest.h>

#include "text/decimal_mark.h"

namespace {
char expected_mark = '?';

TEST(DecimalMarkFromLocale, IsTheLocalesDecimalSymbol) {
  EXPECT_EQ(vodosbor::SystemDecimalMark(), expected_mark);
  EXPECT_EQ(vodosbor::DecimalMark(), expected_mark);
  vodosbor::SetDecimalMark('.');
  vodosbor::LoadSystemDecimalMark();
  EXPECT_EQ(vodosbor::DecimalMark(), expected_mark) << "reloading the settings brings it back";
}
}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc != 2 || std::strlen(argv[1]) != 1) {
    std::cerr << "usage: decimal_mark_win32_test MARK\n";
    return 2;
  }
  expected_mark = argv[1][0];
  return RUN_ALL_TESTS();
}
