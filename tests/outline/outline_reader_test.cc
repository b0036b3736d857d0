// The outline reader: the BLN variants it reads, each refusal with its
// message, and what it leaves behind (decimal mark, open file).
#include "outline/outline_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/text/scratch_folder.h"
#include "text/code_page.h"
#include "text/decimal_mark.h"
#include "text/failures.h"

namespace vodosbor {
namespace {

using testing::ScratchFolder;
using testing::WriteBytes;

// The lines of `text` as the text file object splits them: LF ends a line,
// every CR is dropped; the reader itself is fed line by line.
std::vector<Outline> ParseText(const std::string& text) {
  // The name "f.bln" given here is the one every refusal below names. Outlines come only from
  // TakeOutlines after the last line, and the empty-file case feeds no line at all, so at least
  // that refusal must come from TakeOutlines.
  OutlineParser parser("f.bln");
  size_t start = 0;
  // A text ending in LF stops with start equal to its size, so no empty line follows the last one.
  // A text without a final LF still feeds its last line: "3,0\n0,0\n10,0\n0,10" gives four lines.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Every CR is removed, not just a trailing one, so the CR LF cases below feed the same lines
    // as their LF forms.
    std::erase(line, '\r');
    parser.TakeLine(line);
    // When no LF was found, end is the size and start passes it, which ends the loop.
    start = end + 1;
  }
  return parser.TakeOutlines();
}

// One wanted outline. header_line is the 1-based line of its header, counting blank lines: 3 when
// two blank lines come first, and 7 for the lake after a 4-vertex basin and an empty line.
struct Expected {
  std::vector<Vertex> vertices;
  bool blanks_inside;
  int64_t header_line;
  std::string name;
};

void ExpectOutlines(const std::vector<Outline>& got, const std::vector<Expected>& want) {
  // Counts are asserted first, so the loops never index past the shorter vector.
  ASSERT_EQ(got.size(), want.size());
  for (size_t o = 0; o < got.size(); ++o) {
    SCOPED_TRACE("outline " + std::to_string(o));
    EXPECT_EQ(got[o].blanks_inside, want[o].blanks_inside);
    EXPECT_EQ(got[o].header_line, want[o].header_line);
    EXPECT_EQ(got[o].name, want[o].name);
    ASSERT_EQ(got[o].vertices.size(), want[o].vertices.size());
    for (size_t v = 0; v < got[o].vertices.size(); ++v) {
      // Exact comparison: each wanted literal is the same decimal text as the input, so a
      // correctly rounded parse gives the very same double.
      EXPECT_EQ(got[o].vertices[v].x, want[o].vertices[v].x) << "vertex " << v;
      EXPECT_EQ(got[o].vertices[v].y, want[o].vertices[v].y) << "vertex " << v;
    }
  }
}

// Most variants spell these three vertices in different ways.
const std::vector<Vertex> kTriangle = {{0, 0}, {10, 0}, {0, 10}};

struct VariantCase {
  const char* what;
  std::string text;
  std::vector<Expected> outlines;
};

// Every case here must parse; any InputFormatError escapes the loop and fails the test.
TEST(OutlineReaderTest, ReadsTheVariantsPeopleKeep) {
  const VariantCase cases[] = {
      {"strict, CR LF", "3,0\r\n0,0\r\n10,0\r\n0,10\r\n", {{kTriangle, false, 1, ""}}},
      {"name after a comma", "3,0,JACUI\n0,0\n10,0\n0,10\n", {{kTriangle, false, 1, "JACUI"}}},
      {"quoted name", "3,0,\"iso52\"\n0,0\n10,0\n0,10\n", {{kTriangle, false, 1, "iso52"}}},
      {"quoted name after a blank, flag 1",
       "3,1 \"iso 1\"\n0,0\n10,0\n0,10\n",
       {{kTriangle, true, 1, "iso 1"}}},
      {"name without a flag", "3 \"Lake\"\n0,0\n10,0\n0,10\n", {{kTriangle, false, 1, "Lake"}}},
      {"no flag", "3\n0,0\n10,0\n0,10\n", {{kTriangle, false, 1, ""}}},
      {"count and a tab", "3\t\n0,0\n10,0\n0,10\n", {{kTriangle, false, 1, ""}}},
      {"count written 3.0", "3.0,1\n0,0\n10,0\n0,10\n", {{kTriangle, true, 1, ""}}},
      {"a z on every vertex",
       "3,0\n-24.89,-51.2,0\n-24.5,-51.2,0\n-24.5,-51,0\n",
       {{{{-24.89, -51.2}, {-24.5, -51.2}, {-24.5, -51}}, false, 1, ""}}},
      {"blanks and tabs between x and y",
       "3,0\n0 0\n10\t0\n0 \t 10\n",
       {{kTriangle, false, 1, ""}}},
      {"fixed-width columns",
       "         3,           0\n  612345.1    6214853.0\n"
       "  612355.1    6214853.0\n  612345.1    6214863.0\n",
       {{{{612345.1, 6214853.0}, {612355.1, 6214853.0}, {612345.1, 6214863.0}}, false, 1, ""}}},
      {"spaces around the comma, signs, exponents",
       "3,0\n 0 , 0 \n1E1,-0\n+0,1e+1\n",
       {{kTriangle, false, 1, ""}}},
      {"trailing commas", "3,0,\n0,0,\n10,0,\n0,10,\n", {{kTriangle, false, 1, ""}}},
      {"empty lines and blank lines anywhere",
       "\n \n3,0\n\n0,0\n\t\n10,0\n0,10\n\n\n",
       {{kTriangle, false, 3, ""}}},
      {"LF and no last line end", "3,0\n0,0\n10,0\n0,10", {{kTriangle, false, 1, ""}}},
      {"UTF-8 byte-order mark",
       "\xEF\xBB\xBF"
       "3,0\r\n0,0\r\n10,0\r\n0,10\r\n",
       {{kTriangle, false, 1, ""}}},
      {"two outlines, a basin and its lake",
       "4,0,\"Basin\"\r\n0,0\r\n90,0\r\n90,50\r\n0,50\r\n\r\n3 1 lake\r\n10,10\r\n20,10\r\n"
       "10,20\r\n",
       {{{{0, 0}, {90, 0}, {90, 50}, {0, 50}}, false, 1, "Basin"},
        {{{10, 10}, {20, 10}, {10, 20}}, true, 7, "lake"}}},
      {"a one-vertex outline", "1,0\n5,5\n", {{{{5, 5}}, false, 1, ""}}},
      // A NUL ends a number text: the script builder reads "0<NUL> 3,20" as
      // (0, 20); split at its blanks it would be (0, 3) with a z of 20.
      {"a NUL in a line of the script builder's form",
       std::string("3,0\n0,0\n10,0\n0\0 3,10\n", 21),
       {{kTriangle, false, 1, ""}}},
  };
  // The trace names the case, so a failure inside ExpectOutlines says which variant broke.
  for (const VariantCase& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectOutlines(ParseText(c.text), c.outlines);
  }
}

struct RefusalCase {
  const char* what;
  std::string text;
  const char* message;  // UTF-8
};

// The 71-byte line starts with byte 0x01; the expected message shows that byte as ? and cuts the
// line with "...".
TEST(OutlineReaderTest, RefusesEachKindOfBadLineNamingFileAndLine) {
  const std::string long_line = "\x01" + std::string(70, '9');
  const RefusalCase cases[] = {
      {"header that is no number", "abc,0\n0,0\n",
       "Файл f.bln, строка 1: нужен заголовок контура: число вершин, за ним признак бланкования 0 "
       "или 1, а в строке «abc,0»"},
      {"fractional count", "2.5,0\n0,0\n1,0\n",
       "Файл f.bln, строка 1: в заголовке контура число вершин 2.5 — нужно целое число не меньше "
       "1"},
      {"zero count", "\n0,0\n0,0\n",
       "Файл f.bln, строка 2: в заголовке контура число вершин 0 — нужно целое число не меньше 1"},
      {"flag 3.4", "3,3.4\n0,0\n10,0\n0,10\n",
       "Файл f.bln, строка 1: признак бланкования 3.4 — нужно 0 (бланковать вне контура) или 1 "
       "(внутри)"},
      {"flag that is no number", "3,1a\n0,0\n10,0\n0,10\n",
       "Файл f.bln, строка 1: признак бланкования 1a — нужно 0 (бланковать вне контура) или 1 "
       "(внутри)"},
      {"count beyond the file", "7,0\n0,0\n10,0\n\n0,10\n10,10\n5,5\n",
       "Файл f.bln, строка 1: заголовок контура обещает 7 вершин, а до конца файла строк 5"},
      {"count short of the file", "3,0\n0,0\n10,0\n0,10\n612345.5 6123456.5\n",
       "Файл f.bln, строка 5: контур, начатый в строке 1, закончился на 3-й вершине, и здесь нужен "
       "заголовок следующего контура: число вершин, за ним признак 0 или 1, а в строке "
       "«612345.5 6123456.5»"},
      {"vertex that is no number", "3,0\n0,0\n\nabc,1\n0,10\n",
       "Файл f.bln, строка 4: нужна 2-я из 3 вершин контура, начатого в строке 1: числа x и y "
       "через "
       "запятую, пробелы или табуляцию, а в строке «abc,1»"},
      {"vertex of one number: a header without a flag read as a vertex", "3,0\n0,0\n324\n0,10\n",
       "Файл f.bln, строка 3: нужна 2-я из 3 вершин контура, начатого в строке 1: числа x и y "
       "через "
       "запятую, пробелы или табуляцию, а в строке «324»"},
      {"empty field between two commas", "3,0\n0,0\n1,,2\n0,10\n",
       "Файл f.bln, строка 3: нужна 2-я из 3 вершин контура, начатого в строке 1: числа x и y "
       "через "
       "запятую, пробелы или табуляцию, а в строке «1,,2»"},
      {"semicolons", "3,0\n0;0\n",
       "Файл f.bln, строка 2: нужна 1-я из 3 вершин контура, начатого в строке 1: числа x и y "
       "через "
       "запятую, пробелы или табуляцию, а в строке «0;0»"},
      {"decimal commas", "3,0\n12,5\t7,5\n",
       "Файл f.bln, строка 2: «12,5 7,5» похоже на числа с десятичной запятой, а дробную часть "
       "здесь отделяет точка"},
      {"number beyond the double range", "3,0\n0,0\n1e400,0\n",
       "Файл f.bln, строка 3: число 1e400 по модулю больше наибольшего возможного (около 1.8E308)"},
      {"long line with a control byte, cut in the message", "1,0\n" + long_line + "\n",
       "Файл f.bln, строка 2: нужна 1-я из 1 вершин контура, начатого в строке 1: числа x и y "
       "через "
       "запятую, пробелы или табуляцию, а в строке «?99999999999999999999999999999999999999999999"
       "999999999999999...»"},
      {"UTF-16 text",
       std::string("\xFF\xFE"
                   "3\0,\0"
                   "0\0",
                   8),
       "Файл f.bln, строка 1: текст записан в кодировке UTF-16, а нужен текст в Windows-1251 или "
       "UTF-8"},
      {"empty file", "", "Файл f.bln не содержит ни одного контура"},
      {"blank lines only", "\r\n  \r\n\t\r\n", "Файл f.bln не содержит ни одного контура"},
  };
  // ParseText must throw InputFormatError. Reaching ADD_FAILURE means the text was accepted, and
  // any other exception type escapes and fails the test.
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ParseText(c.text);
      ADD_FAILURE() << "not refused";
    } catch (const InputFormatError& e) {
      // The whole message is compared, file name and line number included.
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

// ---------------------------------------------------------------------------
// Through the text file object.

// A file named in UTF-8 whatever the system's 8-bit code page (on Windows
// the name goes to the system in UTF-16).
void WriteUtf8Named(const std::string& name, std::string_view bytes) {
  // Building the path from a u8string makes the name bytes count as UTF-8 rather than as the
  // system's 8-bit code page.
  std::ofstream out(std::filesystem::path(std::u8string(name.begin(), name.end())),
                    std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The decimal mark is set to ',' for each test and put back to '.' afterwards. This checks that
// the reader parses with a point whatever the mark is, and leaves the mark as it found it. One
// SequentialTextFile is shared by every read within a test.
class OutlineFileTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalMark(','); }
  void TearDown() override { SetDecimalMark('.'); }

  ScratchFolder folder_;
  SequentialTextFile file_;
};

TEST_F(OutlineFileTest, ReadsUnderThePointWhateverTheMarkAndPutsTheMarkBack) {
  // The byte 0x1A ends the text: the garbage after it adds no outline and no vertex.
  WriteBytes(folder_ / "a.bln",
             "3,0\r\n0.5,0\r\n10,0.25\r\n0,10\r\n\x1A"
             "garbage after the mark");
  const std::vector<Outline> outlines = ReadOutlineFile(file_, folder_ / "a.bln", NameText::kUtf8);
  ExpectOutlines(outlines, {{{{0.5, 0}, {10, 0.25}, {0, 10}}, false, 1, ""}});
  // The reader has restored the mark it found, not reset it to '.'.
  EXPECT_EQ(DecimalMark(), ',');
  // A successful read leaves the file closed, so file_ can be reused.
  EXPECT_FALSE(file_.IsOpen());
}

TEST_F(OutlineFileTest, ARefusalLeavesTheFileClosedAndTheMarkAsItWas) {
  // "0,1 5,7" on the fourth line is the decimal-comma pattern, so the refusal is that diagnosis
  // rather than the plain vertex one.
  WriteBytes(folder_ / "a.bln", "3,0\r\n0,0\r\n10,0\r\n0,1 5,7\r\n");
  try {
    ReadOutlineFile(file_, folder_ / "a.bln", NameText::kUtf8);
    ADD_FAILURE() << "not refused";
  } catch (const InputFormatError& e) {
    // A file read through ReadOutlineFile is named by its full path, not the "f.bln" of ParseText.
    EXPECT_EQ(e.Message(), "Файл " + folder_.Path() +
                               "a.bln, строка 4: «0,1 5,7» похоже на числа с десятичной "
                               "запятой, а дробную часть здесь отделяет точка");
  }
  // Even on a refusal the mark is restored and the file closed.
  EXPECT_EQ(DecimalMark(), ',');
  EXPECT_FALSE(file_.IsOpen());
}

TEST_F(OutlineFileTest, OneTextFileReadsManyFilesInTurn) {
  // File i holds i vertices "v i" for v from 0; for i = 3 that is "3,0\n0 3\n1 3\n2 3\n", whose
  // last vertex is (2, 3).
  for (int i = 1; i <= 3; ++i) {
    std::string text = std::to_string(i) + ",0\n";
    for (int v = 0; v < i; ++v) text += std::to_string(v) + " " + std::to_string(i) + "\n";
    WriteBytes(folder_ / (std::to_string(i) + ".bln"), text);
  }
  // The files are read in turn through the same file_; each read must open afresh after the last
  // one closed.
  for (int i = 1; i <= 3; ++i) {
    const std::vector<Outline> outlines =
        ReadOutlineFile(file_, folder_ / (std::to_string(i) + ".bln"), NameText::kUtf8);
    ASSERT_EQ(outlines.size(), 1u);
    ASSERT_EQ(outlines[0].vertices.size(), static_cast<size_t>(i));
    EXPECT_EQ(outlines[0].vertices.back().x, i - 1);
    EXPECT_EQ(outlines[0].vertices.back().y, i);
  }
}

// The batch command names files in any script; the window's road in
// Windows-1251. Both reach the same file, and the refusal names it in UTF-8,
// a line of the file in Windows-1251 quoted in UTF-8 too.
TEST_F(OutlineFileTest, NamesInEitherTextReachTheFileAndTheRefusalNamesItInUtf8) {
  // The name is written in UTF-8 while the content is Windows-1251 bytes, so the second line is no
  // vertex and is refused.
  WriteUtf8Named(folder_ / "Бассейн.bln", "2,0\n\xC2\xEE\xE4\xE0,1\n");
  struct Case {
    std::string name;
    NameText text;
  };
  // The same path is given two ways: in UTF-8 with kUtf8, and converted to Windows-1251 with
  // kProgram. value() throws if the conversion fails.
  const Case cases[] = {
      {folder_ / "Бассейн.bln", NameText::kUtf8},
      {Cp1251FromUtf8(folder_ / "Бассейн.bln").value(), NameText::kProgram},
  };
  for (const Case& c : cases) {
    try {
      ReadOutlineFile(file_, c.name, c.text);
      ADD_FAILURE() << "not refused";
    } catch (const InputFormatError& e) {
      // Both spellings must give one identical UTF-8 message: the name turned to UTF-8 and the
      // Windows-1251 line quoted in UTF-8.
      EXPECT_EQ(e.Message(), "Файл " + folder_.Path() +
                                 "Бассейн.bln, строка 2: нужна 1-я из 2 вершин контура, начатого "
                                 "в строке 1: числа x и y через запятую, пробелы или табуляцию, "
                                 "а в строке «Вода,1»");
      EXPECT_EQ(e.Text(), MessageText::kUtf8);
    }
  }
  // A Latin accented name, which Windows-1251 cannot spell, still opens when given in UTF-8.
  WriteUtf8Named(folder_ / "São_Paulo.bln", "1,0\n5,5\n");
  EXPECT_EQ(ReadOutlineFile(file_, folder_ / "São_Paulo.bln", NameText::kUtf8).size(), 1u);
}

// A missing file is refused as InputOutputError with kFileNotFound, not as a format error, and
// file_ is still left closed.
TEST_F(OutlineFileTest, AMissingFileIsTheTextFileObjectsFailure) {
  try {
    ReadOutlineFile(file_, folder_ / "none.bln", NameText::kUtf8);
    ADD_FAILURE() << "no failure";
  } catch (const InputOutputError& e) {
    EXPECT_EQ(e.Code(), kFileNotFound);
  }
  EXPECT_FALSE(file_.IsOpen());
}

}  // namespace
}  // namespace vodosbor
