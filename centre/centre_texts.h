// The texts that the centre calculator shows, in the program's 8-bit text
// (Windows-1251). In the status text the first letter of the last word is the
// Latin c.
#ifndef VODOSBOR_CENTRE_CENTRE_TEXTS_H_
#define VODOSBOR_CENTRE_CENTRE_TEXTS_H_

#include <string>
#include <string_view>

#include "commands/texts.h"

namespace vodosbor::texts {

// "Файл " + stem + "_c.txt cоздан."
inline std::string CentreCreated(std::string_view stem) {
  return std::string(kFile).append(stem).append("_c.txt c\xEE\xE7\xE4\xE0\xED.");
}

// "Файл " + stem + "_p.dat" + " не найден"
inline std::string PointFileMissing(std::string_view stem) {
  return std::string(kFile).append(stem).append("_p.dat").append(
      " \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED");
}

// "Файл <name>, строка <line>: полей <fields>, а в последней строке <expected>"
inline std::string FieldCountDiffers(std::string_view file_name, long long line, long long fields,
                                     long long expected) {
  return LineFields(file_name, line, fields)
      .append(", \xE0 \xE2 \xEF\xEE\xF1\xEB\xE5\xE4\xED\xE5\xE9 \xF1\xF2\xF0\xEE\xEA\xE5 ")
      .append(std::to_string(expected));
}

// "Файл <name>, строка <line>: полей <fields>, а в остальных строках <others>"
inline std::string OtherLinesHaveFields(std::string_view file_name, long long line,
                                        long long fields, long long others) {
  return LineFields(file_name, line, fields)
      .append(", \xE0 \xE2 \xEE\xF1\xF2\xE0\xEB\xFC\xED\xFB\xF5 \xF1\xF2\xF0\xEE\xEA\xE0\xF5 ")
      .append(std::to_string(others));
}

// "Файл <name>, строка <line>: полей <fields>, нужно не меньше 3"
inline std::string TooFewFields(std::string_view file_name, long long line, long long fields) {
  return LineFields(file_name, line, fields)
      .append(", \xED\xF3\xE6\xED\xEE \xED\xE5 \xEC\xE5\xED\xFC\xF8\xE5 3");
}

}  // namespace vodosbor::texts

#endif  // VODOSBOR_CENTRE_CENTRE_TEXTS_H_
