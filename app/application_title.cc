#include "app/application_title.h"

namespace vodosbor {
namespace {
// Lower case in Windows-1251: Latin A-Z, Cyrillic А-Я, and the letters of
// the upper half whose small forms the code page holds.
char ToLower1251(char c) {
  auto byte = static_cast<unsigned char>(c);
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDF)) {
    return static_cast<char>(byte + 0x20);
  }
  switch (byte) {
    case 0x80: return '\x90';  // Ђ ђ
    case 0x81: return '\x83';  // Ѓ ѓ
    case 0x8A: return '\x9A';  // Љ љ
    case 0x8C: return '\x9C';  // Њ њ
    case 0x8D: return '\x9D';  // Ќ ќ
    case 0x8E: return '\x9E';  // Ћ ћ
    case 0x8F: return '\x9F';  // Џ џ
    case 0xA1: return '\xA2';  // Ў ў
    case 0xA3: return '\xBC';  // Ј ј
    case 0xA5: return '\xB4';  // Ґ ґ
    case 0xA8: return '\xB8';  // Ё ё
    case 0xAA: return '\xBA';  // Є є
    case 0xAF: return '\xBF';  // Ї ї
    case 0xB2: return '\xB3';  // І і
    case 0xBD: return '\xBE';  // Ѕ ѕ
    default: return c;
  }
}
}  // namespace

std::string ApplicationTitle(std::string_view program_file) {
  size_t separator = program_file.find_last_of("\\/");
  std::string_view base =
      separator == std::string_view::npos ? program_file : program_file.substr(separator + 1);
  base = base.substr(0, base.find('.'));
  std::string title(base);
  for (size_t i = 1; i < title.size(); ++i) title[i] = ToLower1251(title[i]);
  return title;
}

}  // namespace vodosbor
