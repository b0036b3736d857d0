// The outline reader's refusals, in UTF-8, the text of the catchment
// commands: each one sentence that names the file and the line and says what was
// expected there. Texts of the file (a count, a line) are quoted as written.
#ifndef VODOSBOR_OUTLINE_OUTLINE_TEXTS_H_
#define VODOSBOR_OUTLINE_OUTLINE_TEXTS_H_

#include <string>
#include <string_view>


namespace vodosbor::texts {

// The lead of a sentence about a file, in the catchment commands' UTF-8.
inline constexpr std::string_view kFileUtf8 = "Файл ";

// "Файл <name>, строка <line>"
inline std::string FileLine(std::string_view file_name, long long line) {
  return std::string(kFileUtf8)
      .append(file_name)
      .append(", строка ")
      .append(std::to_string(line));
}

// "Файл <name>, строка <line>: нужен заголовок контура: число вершин, за ним
// признак бланкования 0 или 1, а в строке «<text>»"
inline std::string HeaderExpected(std::string_view file_name, long long line,
                                  std::string_view text) {
  return FileLine(file_name, line)
      .append(
          ": нужен заголовок контура: число вершин, за ним признак бланкования 0 или 1, а в "
          "строке «")
      .append(text)
      .append("»");
}

// "Файл <name>, строка <line>: контур, начатый в строке <header>, закончился на
// <count>-й вершине, и здесь нужен заголовок следующего контура: число вершин,
// за ним признак 0 или 1, а в строке «<text>»"
inline std::string NextHeaderExpected(std::string_view file_name, long long line,
                                      long long header_line, long long count,
                                      std::string_view text) {
  return FileLine(file_name, line)
      .append(
          ": контур, начатый в строке ")
      .append(std::to_string(header_line))
      .append(", закончился на ")
      .append(std::to_string(count))
      .append(
          "-й вершине, и здесь нужен заголовок следующего контура: число вершин, за ним признак "
          "0 или 1, а в строке «")
      .append(text)
      .append("»");
}

// "Файл <name>, строка <line>: в заголовке контура число вершин <count> — нужно
// целое число не меньше 1"
inline std::string HeaderCountInvalid(std::string_view file_name, long long line,
                                      std::string_view count) {
  return FileLine(file_name, line)
      .append(
          ": в заголовке контура число вершин ")
      .append(count)
      .append(
          " — нужно целое число не меньше 1");
}

// "Файл <name>, строка <line>: заголовок контура обещает <count> вершин, а до
// конца файла строк <left>"
inline std::string HeaderCountBeyondFile(std::string_view file_name, long long line,
                                         std::string_view count, long long left) {
  return FileLine(file_name, line)
      .append(
          ": заголовок контура обещает ")
      .append(count)
      .append(
          " вершин, а до конца файла строк ")
      .append(std::to_string(left));
}

// "Файл <name>, строка <line>: признак бланкования <flag> — нужно 0
// (бланковать вне контура) или 1 (внутри)"
inline std::string HeaderFlagInvalid(std::string_view file_name, long long line,
                                     std::string_view flag) {
  return FileLine(file_name, line)
      .append(": признак бланкования ")
      .append(flag)
      .append(
          " — нужно 0 (бланковать вне контура) или 1 (внутри)");
}

// "Файл <name>, строка <line>: нужна <index>-я из <count> вершин контура,
// начатого в строке <header>: числа x и y через запятую, пробелы или
// табуляцию, а в строке «<text>»"
inline std::string VertexExpected(std::string_view file_name, long long line, long long index,
                                  std::string_view count, long long header_line,
                                  std::string_view text) {
  return FileLine(file_name, line)
      .append(": нужна ")
      .append(std::to_string(index))
      .append("-я из ")
      .append(count)
      .append(
          " вершин контура, начатого в строке ")
      .append(std::to_string(header_line))
      .append(
          ": числа x и y через запятую, пробелы или табуляцию, а в строке «")
      .append(text)
      .append("»");
}

// "Файл <name>, строка <line>: «<text>» похоже на числа с десятичной запятой,
// а дробную часть здесь отделяет точка"
inline std::string DecimalCommaLine(std::string_view file_name, long long line,
                                    std::string_view text) {
  return FileLine(file_name, line)
      .append(": «")
      .append(text)
      .append(
          "» похоже на числа с десятичной запятой, а дробную часть здесь отделяет точка");
}

// "Файл <name>, строка <line>: число <text> по модулю больше наибольшего
// возможного (около 1.8E308)"
inline std::string NumberTooLarge(std::string_view file_name, long long line,
                                  std::string_view text) {
  return FileLine(file_name, line)
      .append(": число ")
      .append(text)
      .append(
          " по модулю больше наибольшего возможного (около 1.8E308)");
}

// "Файл <name>, строка 1: текст записан в кодировке UTF-16, а нужен текст в
// Windows-1251 или UTF-8"
inline std::string Utf16Text(std::string_view file_name) {
  return FileLine(file_name, 1)
      .append(
          ": текст записан в кодировке UTF-16, а нужен текст в Windows-1251 или UTF-8");
}

// "Файл <name> не содержит ни одного контура"
inline std::string NoOutline(std::string_view file_name) {
  return std::string(kFileUtf8).append(file_name).append(
      " не содержит ни одного контура");
}

}  // namespace vodosbor::texts

#endif  // VODOSBOR_OUTLINE_OUTLINE_TEXTS_H_
