// The pieces of text that more than one command builds its messages from, in
// the program's 8-bit text (Windows-1251).
#ifndef VODOSBOR_COMMANDS_TEXTS_H_
#define VODOSBOR_COMMANDS_TEXTS_H_

#include <string>
#include <string_view>

namespace vodosbor::texts {

inline constexpr std::string_view kFile = "\xD4\xE0\xE9\xEB ";  // "Файл "

// "Файл <name>, строка <line>: полей <fields>"
inline std::string LineFields(std::string_view file_name, long long line, long long fields) {
  return std::string(kFile)
      .append(file_name)
      .append(", \xF1\xF2\xF0\xEE\xEA\xE0 ")
      .append(std::to_string(line))
      .append(": \xEF\xEE\xEB\xE5\xE9 ")
      .append(std::to_string(fields));
}

// "Файл <name> слишком велик: больше 2147483647 строк"
inline std::string TooManyLines(std::string_view file_name) {
  return std::string(kFile).append(file_name).append(
      " \xF1\xEB\xE8\xF8\xEA\xEE\xEC \xE2\xE5\xEB\xE8\xEA: \xE1\xEE\xEB\xFC\xF8\xE5 2147483647 "
      "\xF1\xF2\xF0\xEE\xEA");
}

}  // namespace vodosbor::texts

#endif  // VODOSBOR_COMMANDS_TEXTS_H_
