// The outline reader's refusals, in the program's 8-bit text (Windows-1251):
// each one sentence that names the file and the line and says what was
// expected there. Texts of the file (a count, a line) are quoted as written.
#ifndef VODOSBOR_OUTLINE_OUTLINE_TEXTS_H_
#define VODOSBOR_OUTLINE_OUTLINE_TEXTS_H_

#include <string>
#include <string_view>

#include "commands/texts.h"

namespace vodosbor::texts {

// "Файл <name>, строка <line>"
inline std::string FileLine(std::string_view file_name, long long line) {
  return std::string(kFile)
      .append(file_name)
      .append(", \xF1\xF2\xF0\xEE\xEA\xE0 ")
      .append(std::to_string(line));
}

// "Файл <name>, строка <line>: нужен заголовок контура: число вершин, за ним
// признак бланкования 0 или 1, а в строке «<text>»"
inline std::string HeaderExpected(std::string_view file_name, long long line,
                                  std::string_view text) {
  return FileLine(file_name, line)
      .append(
          ": \xED\xF3\xE6\xE5\xED \xE7\xE0\xE3\xEE\xEB\xEE\xE2\xEE\xEA "
          "\xEA\xEE\xED\xF2\xF3\xF0\xE0: "
          "\xF7\xE8\xF1\xEB\xEE \xE2\xE5\xF0\xF8\xE8\xED, \xE7\xE0 \xED\xE8\xEC "
          "\xEF\xF0\xE8\xE7\xED\xE0\xEA \xE1\xEB\xE0\xED\xEA\xEE\xE2\xE0\xED\xE8\xFF 0 "
          "\xE8\xEB\xE8 "
          "1, \xE0 \xE2 \xF1\xF2\xF0\xEE\xEA\xE5 \xAB")
      .append(text)
      .append("\xBB");
}

// "Файл <name>, строка <line>: контур, начатый в строке <header>, закончился на
// <count>-й вершине, и здесь нужен заголовок следующего контура: число вершин,
// за ним признак 0 или 1, а в строке «<text>»"
inline std::string NextHeaderExpected(std::string_view file_name, long long line,
                                      long long header_line, long long count,
                                      std::string_view text) {
  return FileLine(file_name, line)
      .append(
          ": \xEA\xEE\xED\xF2\xF3\xF0, \xED\xE0\xF7\xE0\xF2\xFB\xE9 \xE2 \xF1\xF2\xF0\xEE\xEA\xE5 ")
      .append(std::to_string(header_line))
      .append(", \xE7\xE0\xEA\xEE\xED\xF7\xE8\xEB\xF1\xFF \xED\xE0 ")
      .append(std::to_string(count))
      .append(
          "-\xE9 \xE2\xE5\xF0\xF8\xE8\xED\xE5, \xE8 \xE7\xE4\xE5\xF1\xFC \xED\xF3\xE6\xE5\xED "
          "\xE7\xE0\xE3\xEE\xEB\xEE\xE2\xEE\xEA \xF1\xEB\xE5\xE4\xF3\xFE\xF9\xE5\xE3\xEE "
          "\xEA\xEE\xED\xF2\xF3\xF0\xE0: \xF7\xE8\xF1\xEB\xEE \xE2\xE5\xF0\xF8\xE8\xED, \xE7\xE0 "
          "\xED\xE8\xEC \xEF\xF0\xE8\xE7\xED\xE0\xEA 0 \xE8\xEB\xE8 1, \xE0 \xE2 "
          "\xF1\xF2\xF0\xEE\xEA\xE5 \xAB")
      .append(text)
      .append("\xBB");
}

// "Файл <name>, строка <line>: в заголовке контура число вершин <count> — нужно
// целое число не меньше 1"
inline std::string HeaderCountInvalid(std::string_view file_name, long long line,
                                      std::string_view count) {
  return FileLine(file_name, line)
      .append(
          ": \xE2 \xE7\xE0\xE3\xEE\xEB\xEE\xE2\xEA\xE5 \xEA\xEE\xED\xF2\xF3\xF0\xE0 "
          "\xF7\xE8\xF1\xEB\xEE \xE2\xE5\xF0\xF8\xE8\xED ")
      .append(count)
      .append(
          " \x97 \xED\xF3\xE6\xED\xEE \xF6\xE5\xEB\xEE\xE5 \xF7\xE8\xF1\xEB\xEE \xED\xE5 "
          "\xEC\xE5\xED\xFC\xF8\xE5 1");
}

// "Файл <name>, строка <line>: заголовок контура обещает <count> вершин, а до
// конца файла строк <left>"
inline std::string HeaderCountBeyondFile(std::string_view file_name, long long line,
                                         std::string_view count, long long left) {
  return FileLine(file_name, line)
      .append(
          ": \xE7\xE0\xE3\xEE\xEB\xEE\xE2\xEE\xEA \xEA\xEE\xED\xF2\xF3\xF0\xE0 "
          "\xEE\xE1\xE5\xF9\xE0\xE5\xF2 ")
      .append(count)
      .append(
          " \xE2\xE5\xF0\xF8\xE8\xED, \xE0 \xE4\xEE \xEA\xEE\xED\xF6\xE0 "
          "\xF4\xE0\xE9\xEB\xE0 \xF1\xF2\xF0\xEE\xEA ")
      .append(std::to_string(left));
}

// "Файл <name>, строка <line>: признак бланкования <flag> — нужно 0
// (бланковать вне контура) или 1 (внутри)"
inline std::string HeaderFlagInvalid(std::string_view file_name, long long line,
                                     std::string_view flag) {
  return FileLine(file_name, line)
      .append(": \xEF\xF0\xE8\xE7\xED\xE0\xEA \xE1\xEB\xE0\xED\xEA\xEE\xE2\xE0\xED\xE8\xFF ")
      .append(flag)
      .append(
          " \x97 \xED\xF3\xE6\xED\xEE 0 (\xE1\xEB\xE0\xED\xEA\xEE\xE2\xE0\xF2\xFC \xE2\xED\xE5 "
          "\xEA\xEE\xED\xF2\xF3\xF0\xE0) \xE8\xEB\xE8 1 (\xE2\xED\xF3\xF2\xF0\xE8)");
}

// "Файл <name>, строка <line>: нужна <index>-я из <count> вершин контура,
// начатого в строке <header>: числа x и y через запятую, пробелы или
// табуляцию, а в строке «<text>»"
inline std::string VertexExpected(std::string_view file_name, long long line, long long index,
                                  std::string_view count, long long header_line,
                                  std::string_view text) {
  return FileLine(file_name, line)
      .append(": \xED\xF3\xE6\xED\xE0 ")
      .append(std::to_string(index))
      .append("-\xFF \xE8\xE7 ")
      .append(count)
      .append(
          " \xE2\xE5\xF0\xF8\xE8\xED \xEA\xEE\xED\xF2\xF3\xF0\xE0, "
          "\xED\xE0\xF7\xE0\xF2\xEE\xE3\xEE "
          "\xE2 \xF1\xF2\xF0\xEE\xEA\xE5 ")
      .append(std::to_string(header_line))
      .append(
          ": \xF7\xE8\xF1\xEB\xE0 x \xE8 y \xF7\xE5\xF0\xE5\xE7 \xE7\xE0\xEF\xFF\xF2\xF3\xFE, "
          "\xEF\xF0\xEE\xE1\xE5\xEB\xFB \xE8\xEB\xE8 \xF2\xE0\xE1\xF3\xEB\xFF\xF6\xE8\xFE, \xE0 "
          "\xE2 \xF1\xF2\xF0\xEE\xEA\xE5 \xAB")
      .append(text)
      .append("\xBB");
}

// "Файл <name>, строка <line>: «<text>» похоже на числа с десятичной запятой,
// а дробную часть здесь отделяет точка"
inline std::string DecimalCommaLine(std::string_view file_name, long long line,
                                    std::string_view text) {
  return FileLine(file_name, line)
      .append(": \xAB")
      .append(text)
      .append(
          "\xBB \xEF\xEE\xF5\xEE\xE6\xE5 \xED\xE0 \xF7\xE8\xF1\xEB\xE0 \xF1 "
          "\xE4\xE5\xF1\xFF\xF2\xE8\xF7\xED\xEE\xE9 \xE7\xE0\xEF\xFF\xF2\xEE\xE9, \xE0 "
          "\xE4\xF0\xEE\xE1\xED\xF3\xFE \xF7\xE0\xF1\xF2\xFC \xE7\xE4\xE5\xF1\xFC "
          "\xEE\xF2\xE4\xE5\xEB\xFF\xE5\xF2 \xF2\xEE\xF7\xEA\xE0");
}

// "Файл <name>, строка <line>: число <text> по модулю больше наибольшего
// возможного (около 1.8E308)"
inline std::string NumberTooLarge(std::string_view file_name, long long line,
                                  std::string_view text) {
  return FileLine(file_name, line)
      .append(": \xF7\xE8\xF1\xEB\xEE ")
      .append(text)
      .append(
          " \xEF\xEE \xEC\xEE\xE4\xF3\xEB\xFE \xE1\xEE\xEB\xFC\xF8\xE5 "
          "\xED\xE0\xE8\xE1\xEE\xEB\xFC\xF8\xE5\xE3\xEE \xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE\xE3\xEE "
          "(\xEE\xEA\xEE\xEB\xEE 1.8E308)");
}

// "Файл <name>, строка 1: текст записан в кодировке UTF-16, а нужен текст в
// Windows-1251 или UTF-8"
inline std::string Utf16Text(std::string_view file_name) {
  return FileLine(file_name, 1)
      .append(
          ": \xF2\xE5\xEA\xF1\xF2 \xE7\xE0\xEF\xE8\xF1\xE0\xED \xE2 "
          "\xEA\xEE\xE4\xE8\xF0\xEE\xE2\xEA\xE5 UTF-16, \xE0 \xED\xF3\xE6\xE5\xED "
          "\xF2\xE5\xEA\xF1\xF2 \xE2 Windows-1251 \xE8\xEB\xE8 UTF-8");
}

// "Файл <name> не содержит ни одного контура"
inline std::string NoOutline(std::string_view file_name) {
  return std::string(kFile).append(file_name).append(
      " \xED\xE5 \xF1\xEE\xE4\xE5\xF0\xE6\xE8\xF2 \xED\xE8 \xEE\xE4\xED\xEE\xE3\xEE "
      "\xEA\xEE\xED\xF2\xF3\xF0\xE0");
}

}  // namespace vodosbor::texts

#endif  // VODOSBOR_OUTLINE_OUTLINE_TEXTS_H_
