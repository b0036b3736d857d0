// The program's 8-bit text is Windows-1251. These convert it to and from
// UTF-8, the text of Linux file names and terminals.
//   "\xC2\xEE\xE4\xE0" (Вода in 1251) <-> "Вода" in UTF-8
#ifndef VODOSBOR_TEXT_CODE_PAGE_H_
#define VODOSBOR_TEXT_CODE_PAGE_H_

#include <optional>
#include <string>
#include <string_view>

namespace vodosbor {

// Every 1251 byte but 0x98, which the code page leaves undefined, has a UTF-8
// form; nullopt for a text that holds 0x98.
std::optional<std::string> Utf8FromCp1251(std::string_view text);
// nullopt for malformed UTF-8 or a character that 1251 cannot hold.
std::optional<std::string> Cp1251FromUtf8(std::string_view text);
// The same with each character that 1251 cannot hold, and each byte of
// malformed UTF-8, turned into the byte `lost`:
//   "1 日本" with '?' -> "1 ??"    "\xFF" with '?' -> "?"
std::string Cp1251FromUtf8(std::string_view text, char lost);

// The program's text in UTF-8, its one undefined byte 0x98 as "?".
//   "\xC2\xEE\xE4\xE0" -> "Вода"
std::string Utf8OfProgramText(std::string_view text);

// Whether the text is well-formed UTF-8.
bool IsUtf8(std::string_view text);
// Text whose code is not known (a line of a user's file, a name a layer
// gives) made fit for a UTF-8 message: well-formed UTF-8 stays as it is,
// anything else is read as Windows-1251, its undefined byte as "?".
//   "Вода" in UTF-8 -> "Вода"    "\xC2\xEE\xE4\xE0" -> "Вода"    "a\x98" -> "a?"
std::string Utf8ForMessage(std::string_view text);

}  // namespace vodosbor

#endif  // VODOSBOR_TEXT_CODE_PAGE_H_
