// Windows-1251 to UTF-8 and back, as names go to the system.
#include "text/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace vodosbor {
namespace {

TEST(CodePageTest, EveryDefinedByteRoundTrips) {
  int defined = 0;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte == 0x98) continue;
    std::string text(1, static_cast<char>(byte));
    auto utf8 = Utf8FromCp1251(text);
    ASSERT_TRUE(utf8) << byte;
    if (byte < 0x80) {
      EXPECT_EQ(*utf8, text) << byte;  // ASCII stays as it is
    }
    EXPECT_EQ(Cp1251FromUtf8(*utf8), text) << byte;
    ++defined;
  }
  EXPECT_EQ(defined, 255);
}

TEST(CodePageTest, KnownCharacters) {
  const struct {
    const char* cp1251;
    const char* utf8;
  } cases[] = {
      {"\xC2\xEE\xE4\xE0", "\xD0\x92\xD0\xBE\xD0\xB4\xD0\xB0"},      // Вода
      {"\xC0\xDF\xE0\xFF", "\xD0\x90\xD0\xAF\xD0\xB0\xD1\x8F"},      // АЯая
      {"\xA8\xB8", "\xD0\x81\xD1\x91"},                                // Ёё
      {"\x88\xB9\x96", "\xE2\x82\xAC\xE2\x84\x96\xE2\x80\x93"},       // €№–
      {"c:\\bas\\1.bln", "c:\\bas\\1.bln"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8FromCp1251(c.cp1251), c.utf8) << c.utf8;
    EXPECT_EQ(Cp1251FromUtf8(c.utf8), c.cp1251) << c.utf8;
  }
}

TEST(CodePageTest, RefusesWhatHasNoFormOnTheOtherSide) {
  EXPECT_FALSE(Utf8FromCp1251("a\x98z"));
  const char* refused[] = {
      "\x80",                  // a continuation byte alone
      "\xD0",                  // a lead byte without its continuation
      "\xE2\x82",              // cut short
      "\xC1\x81",              // an overlong "A"
      "\xE0\x80\x81",          // an overlong control character
      "\xFF",                  // never in UTF-8
      "\xC3\xA4",              // ä, not in Windows-1251
      "\xE4\xB8\xAD",          // a Chinese character
      "\xF0\x9F\x98\x80",      // an emoji
      "\xC2\x98",              // U+0098, the code point that 0x98 lacks
  };
  for (const char* text : refused) {
    EXPECT_FALSE(Cp1251FromUtf8(std::string("ok") + text)) << text;
  }
}

TEST(CodePageTest, WithALostByteEveryCharacterWithoutAFormBecomesIt) {
  const struct {
    const char* utf8;
    const char* cp1251;
  } cases[] = {
      {"\xD0\x92\xD0\xBE\xD0\xB4\xD0\xB0", "\xC2\xEE\xE4\xE0"},  // Вода, all held
      {"1 \xE6\x97\xA5\xE6\x9C\xAC", "1 ??"},                        // 1 日本
      {"a\xF0\x9F\x8C\x8Az", "a?z"},                                    // an emoji, one character
      {"\xE2\x82\xAC\xC3\xA4", "\x88?"},                                // € held, ä not
      {"\xFF\x80x", "??x"},                                              // each malformed byte
      {"\xE2\x82", "??"},                                                // cut short
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp1251FromUtf8(c.utf8, '?'), c.cp1251) << c.utf8;
}

}  // namespace
}  // namespace vodosbor
