// The outline reader of the catchment commands: a BLN file as people keep
// it, read into its outlines.
//
// The file is a sequence of outlines, each a header line followed by exactly
// as many vertex lines as the header's count (outline_line.h gives the forms
// of both lines):
//   - the count is a whole number from 1 ("5" or "5.0"); the flag, when
//     written, is 0 (blank outside the outline) or 1 (blank inside); no flag
//     means 0, the file being a catchment; what follows is the outline's name;
//   - numbers follow the number text rules with "." as the decimal mark
//     ("1.2E3", " +5"), whatever the decimal mark of the caller;
//   - a line in the script builder's own form, two number texts joined by
//     the line's first comma, reads as the script builder reads it, so that
//     a file that both read has the same vertices for both;
//   - empty lines and lines of blanks count as lines but are skipped
//     anywhere; lines end as the text file object ends them (CR LF, LF, a
//     last line without a line end, byte 26); a UTF-8 byte-order mark in
//     front of the first line is skipped.
//   "5,0\r\n0,0\r\n990,0\r\n990,500\r\n0,500\r\n0,0\r\n"  -> one outline, blanks outside
//   "4,0,\"Basin\"\n...4 lines...\n\n3 1 lake\n...3 lines..." -> two outlines, the
//     second (header on line 7) blanks inside
//
// Everything else is refused with InputFormatError, one Russian sentence that
// names the file and the line and says what was expected there:
//   "7,0" then 5 vertex lines  -> "Файл f.bln, строка 1: заголовок контура
//                                  обещает 7 вершин, а до конца файла строк 5"
//   "5,3.4"                    -> "... строка 1: признак бланкования 3.4 — нужно 0
//                                  (бланковать вне контура) или 1 (внутри)"
//   a vertex "abc,1"           -> "... нужна 2-я из 5 вершин контура, начатого в
//                                  строке 1: числа x и y ..., а в строке «abc,1»"
//   an empty file              -> "Файл f.bln не содержит ни одного контура"
// The reader keeps no state between files and changes nothing outside its
// own objects, the process-wide decimal mark included, so that several
// threads may each read files at once.
#ifndef VODOSBOR_OUTLINE_OUTLINE_READER_H_
#define VODOSBOR_OUTLINE_OUTLINE_READER_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "outline/outline.h"
#include "text/sequential_text_file.h"

namespace vodosbor {

// Reads the named file through `file`, which it leaves closed, also after a
// failure; the refusals name it in UTF-8. The file must exist: a missing one raises the
// text file object's InputOutputError, as does a file that cannot be read.
// One text file object can read any number of files in turn.
std::vector<Outline> ReadOutlineFile(SequentialTextFile& file, const std::string& name,
                                     NameText text);

// The same reading from any source of lines: hand it the lines of one file in
// order, without their line ends, then take the outlines.
//   OutlineParser parser("f.bln");
//   parser.TakeLine("3,0"); parser.TakeLine("0,0"); ...; parser.TakeOutlines();
class OutlineParser {
 public:
  // file_name: how the refusals name the file (UTF-8).
  explicit OutlineParser(std::string file_name);

  // Refuses a line that does not fit where it stands.
  void TakeLine(std::string_view line);
  // The outlines of all lines taken; refuses a file that ends inside an
  // outline or holds none. The parser is spent afterwards.
  std::vector<Outline> TakeOutlines();

  int64_t LinesTaken() const { return line_; }

 private:
  void TakeHeader(std::string_view line);
  void TakeVertex(std::string_view line);
  void TakeVertexValues(long double x, std::string_view x_text, long double y,
                        std::string_view y_text);
  double Coordinate(long double value, std::string_view text) const;

  std::string file_name_;
  int64_t line_ = 0;
  std::vector<Outline> outlines_;
  bool open_ = false;          // the last outline still takes vertices
  double promised_ = 0;        // its header's count
  std::string promised_text_;  // the same as written
};

}  // namespace vodosbor

#endif  // VODOSBOR_OUTLINE_OUTLINE_READER_H_
