/*
 * Converts text between Windows-1251 bytes and UTF-8. UnicodeOf maps a byte to its code point:
 * ASCII as it is, 0xC0 to 0xFF by offset from 0x0410, and the rest from kUpperHalf. Cp1251ByteOf
 * inverts that mapping, and DecodeUtf8At reads one UTF-8 character for the reverse direction and
 * for IsUtf8. The converters that return optional give nullopt where a character has no
 * counterpart, while Cp1251FromUtf8 with a lost byte and Utf8OfProgramText substitute a byte
 * instead.
 */
#include "text/code_page.h"

#include <cstdint>

namespace vodosbor {
namespace {

// Unicode of the bytes 0x80 to 0xFF of Windows-1251; 0 where it has none.
constexpr uint16_t kUpperHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

uint32_t UnicodeOf(unsigned char byte) {
  if (byte < 0x80) return byte;
  // For example, byte 0xFF gives 0x0410 + 0x3F = 0x044F, the top of the range that Cp1251ByteOf
  // maps back by the same offset.
  if (byte >= 0xC0) return 0x0410u + (byte - 0xC0u);  // А..я in order
  return kUpperHalf[byte - 0x80];
}

// Three bytes are enough, because every code that UnicodeOf yields is below 0x10000.
void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::optional<unsigned char> Cp1251ByteOf(uint32_t code) {
  if (code < 0x80) return static_cast<unsigned char>(code);
  if (code >= 0x0410 && code <= 0x044F) return static_cast<unsigned char>(0xC0 + (code - 0x0410));
  // The zero entries never match, since code 0 has already returned as ASCII.
  for (int i = 0; i < 128; ++i) {
    if (kUpperHalf[i] == code && code != 0) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

// One character of UTF-8 text: its code and its length in bytes, or the
// length 0 where the bytes at `i` are no well-formed character.
struct Decoded {
  uint32_t code;
  size_t length;
};

// The caller must keep i below text.size().
Decoded DecodeUtf8At(std::string_view text, size_t i) {
  auto lead = static_cast<unsigned char>(text[i]);
  uint32_t code;
  size_t length;
  if (lead < 0x80) {
    code = lead, length = 1;
  } else if ((lead & 0xE0) == 0xC0) {
    code = lead & 0x1Fu, length = 2;
  } else if ((lead & 0xF0) == 0xE0) {
    code = lead & 0x0Fu, length = 3;
  } else if ((lead & 0xF8) == 0xF0) {
    code = lead & 0x07u, length = 4;
  } else {
    return {0, 0};
  }
  if (i + length > text.size()) return {0, 0};
  for (size_t k = 1; k < length; ++k) {
    auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return {0, 0};
    code = (code << 6) | (next & 0x3Fu);
  }
  // Overlong forms are malformed: each length has its least code.
  static constexpr uint32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
  // For example, "\xC0\x80" decodes to 0, which is below 0x80 for length 2, so it is rejected.
  // "\xC3\xA9" decodes to 0xE9 with length 2.
  if (code < kLeast[length]) return {0, 0};
  return {code, length};
}

}  // namespace

std::optional<std::string> Utf8FromCp1251(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    uint32_t code = UnicodeOf(static_cast<unsigned char>(c));
    // A byte with no code point fails the whole text. NUL also maps to 0, but it is a real
    // character.
    if (code == 0 && c != '\0') return std::nullopt;
    AppendUtf8(out, code);
  }
  return out;
}

std::optional<std::string> Cp1251FromUtf8(std::string_view text) {
  // 0x98 is the one byte that no character turns into.
  constexpr char kUndefined = '\x98';
  std::string out = Cp1251FromUtf8(text, kUndefined);
  // Neither a character nor ASCII input yields 0x98, so any 0x98 in the result marks a lost
  // character.
  if (out.find(kUndefined) != std::string::npos) return std::nullopt;
  return out;
}

std::string Cp1251FromUtf8(std::string_view text, char lost) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const Decoded character = DecodeUtf8At(text, i);
    if (character.length == 0) {
      out += lost;
      // Stepping over one byte gives each malformed byte its own lost byte and lets decoding find
      // the next character.
      ++i;
      continue;
    }
    auto byte = Cp1251ByteOf(character.code);
    // A well-formed character with no byte, such as a four-byte one, gives a single lost byte.
    out += byte ? static_cast<char>(*byte) : lost;
    i += character.length;
  }
  return out;
}

std::string Utf8OfProgramText(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    const uint32_t code = UnicodeOf(static_cast<unsigned char>(c));
    AppendUtf8(out, code == 0 && c != '\0' ? '?' : code);
  }
  return out;
}

bool IsUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = DecodeUtf8At(text, i).length;
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string Utf8ForMessage(std::string_view text) {
  // Valid UTF-8, including plain ASCII, is kept as it is. Only other text is read as Windows-1251.
  if (IsUtf8(text)) return std::string(text);
  return Utf8OfProgramText(text);
}

}  // namespace vodosbor
