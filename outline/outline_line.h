// One line of an outline file split into its fields, as the catchment
// commands read it. Fields are separated by blanks (spaces and tabs), by a
// comma, or by a comma with blanks around it; blanks at either end of the
// line belong to no field. The fields are handed back as written: what they
// must be is the reader's to judge (outline_reader.h).
//
// A header line is the vertex count, then optionally the blanking flag, then
// anything, such as a name, quoted or not. A second field that cannot begin
// a number is no flag but the start of the name.
//   "128,0,JACUI"      -> count "128", flag "0", name "JACUI"
//   "5,0,\"iso52\""    -> "5", "0", "iso52"
//   "502,1 \"iso1\""   -> "502", "1", "iso1"
//   "324", "324\t"     -> "324", no flag, no name
//   "5 \"Lake Ilmen\"" -> "5", no flag, "Lake Ilmen"
//   "5.0,1,"           -> "5.0", "1", no name
//
// A vertex line is x and y, then anything: a z, a trailing comma.
//   "-24.89,-51.2,0"             -> x "-24.89", y "-51.2"
//   "         104,           0"  -> "104", "0"
//   "  612345.1\t6214853.0"      -> "612345.1", "6214853.0"
//   "1,2,"                       -> "1", "2"
//   "7", "7,", ",7", "1,,2"      -> kMissingField
//   "12,5 7,5", "12 5,7"         -> kDecimalComma: a bare comma and bare
//                                   blanks on one line between fields that
//                                   begin like numbers are decimal commas
#ifndef VODOSBOR_OUTLINE_OUTLINE_LINE_H_
#define VODOSBOR_OUTLINE_OUTLINE_LINE_H_

#include <string_view>

namespace vodosbor {

// True for the empty line and a line of blanks only.
bool IsBlankLine(std::string_view line);

struct HeaderFields {
  std::string_view count;
  std::string_view flag;  // empty when the header has none
  std::string_view name;  // empty when the header has none
};

// Needs a line that is not blank.
HeaderFields SplitHeaderLine(std::string_view line);

enum class VertexLineFault { kNone, kMissingField, kDecimalComma };

struct VertexFields {
  std::string_view x, y;
  VertexLineFault fault;
};

// Needs a line that is not blank.
VertexFields SplitVertexLine(std::string_view line);

}  // namespace vodosbor

#endif  // VODOSBOR_OUTLINE_OUTLINE_LINE_H_
