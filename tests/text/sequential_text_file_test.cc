// Reading and writing text files: how bytes split into lines, where the text
// ends, and what a written file holds.
#include "text/sequential_text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/text/scratch_folder.h"

namespace vodosbor {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// Reads every line the way the commands do: NextLine until AtTextEnd.
std::vector<std::string> ReadAllLines(SequentialTextFile& file) {
  std::vector<std::string> lines;
  while (!file.AtTextEnd()) lines.push_back(file.NextLine());
  return lines;
}

// Gathers the lines that CountLinesToEnd shows an observer, CRs left out as
// NextLine leaves them out.
class GatheringObserver : public LineObserver {
 public:
  void Piece(std::string_view bytes, bool line_ends) override {
    for (char c : bytes) {
      if (c != '\r') line_ += c;
    }
    if (line_ends) {
      lines.push_back(line_);
      line_.clear();
    }
  }
  std::vector<std::string> lines;

 private:
  std::string line_;
};

// The lines of the bytes, read with NextLine; on the way it checks that
// CountLinesToEnd counts the same lines, keeps the same last one and shows
// an observer the same lines, from the start and after the first line.
std::vector<std::string> LinesOf(const ScratchFolder& folder, const std::string& bytes) {
  WriteBytes(folder / "in.txt", bytes);
  SequentialTextFile file;
  file.BindName(folder / "in.txt");
  file.OpenToRead();
  std::vector<std::string> lines = ReadAllLines(file);
  const std::string last = lines.empty() ? std::string() : lines.back();
  std::string counted_last = "not set";
  file.OpenToRead();
  GatheringObserver observer;
  EXPECT_EQ(file.CountLinesToEnd(counted_last, &observer), static_cast<int64_t>(lines.size()));
  EXPECT_EQ(counted_last, last);
  EXPECT_EQ(observer.lines, lines);
  EXPECT_TRUE(file.AtTextEnd());
  if (!lines.empty()) {
    file.OpenToRead();
    file.NextLine();
    EXPECT_EQ(file.CountLinesToEnd(counted_last), static_cast<int64_t>(lines.size()) - 1);
    EXPECT_EQ(counted_last, lines.size() > 1 ? last : std::string());
  }
  file.CloseText();
  return lines;
}

struct SplitCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;
};

TEST(SequentialTextFileTest, SplitsBytesIntoLines) {
  using namespace std::string_literals;
  const SplitCase cases[] = {
      {"CR LF line ends", "1,2\r\n3,4\r\n", {"1,2", "3,4"}},
      {"no line end after the last line", "1,2\r\n3,4", {"1,2", "3,4"}},
      {"LF alone ends a line", "1,2\n3,4\n", {"1,2", "3,4"}},
      {"empty file", "", {}},
      {"only CR LF", "\r\n", {""}},
      {"two CR LF at the end", "1,2\r\n\r\n", {"1,2", ""}},
      {"a lone CR is dropped", "1\r2\r\n", {"12"}},
      {"CRs before the CR LF", "a\r\r\r\nb", {"a", "b"}},
      {"a CR at the very end", "a\r", {"a"}},
      {"26 right after a line end", "1,2\r\n\x1A" "3,4\r\n", {"1,2"}},
      {"26 inside a line", "1,2\r\n3,\x1A" "4\r\n5,6\r\n", {"1,2", "3,"}},
      {"26 first", "\x1A" "1,2\r\n", {}},
      {"NUL is text", "a\0b\r\n"s, {"a\0b"s}},
      {"every other byte is text", "\x01\x7F\x80\xFF\t \x0B\x0C", {"\x01\x7F\x80\xFF\t \x0B\x0C"}},
  };
  ScratchFolder folder;
  for (const SplitCase& c : cases) {
    EXPECT_EQ(LinesOf(folder, c.bytes), c.lines) << c.what;
  }
}

TEST(SequentialTextFileTest, LongLinesComeBackWhole) {
  ScratchFolder folder;
  std::string thousand(1000, 'x');
  EXPECT_EQ(LinesOf(folder, thousand + "\r\nend\r\n"), (std::vector<std::string>{thousand, "end"}));

  // Lines across the boundaries of the blocks the file is read in, with CRs
  // and a CR LF split between two blocks.
  std::string long_line;
  std::string with_crs;
  for (int i = 0; i < 3'000'000; ++i) {
    char letter = static_cast<char>('a' + i % 26);
    long_line += letter;
    if (i % 777'777 == 1000) with_crs += '\r';
    with_crs += letter;
  }
  std::string first_block_end((size_t{1} << 20) - 1, 'y');
  EXPECT_EQ(LinesOf(folder, "a\r\n" + with_crs + "\r\nb\r\n"),
            (std::vector<std::string>{"a", long_line, "b"}));
  EXPECT_EQ(LinesOf(folder, first_block_end + "\r\nz"),
            (std::vector<std::string>{first_block_end, "z"}));
  EXPECT_EQ(LinesOf(folder, first_block_end + "\x1A" "z"),
            (std::vector<std::string>{first_block_end}));
  EXPECT_EQ(LinesOf(folder, first_block_end + "y\x1A" "z"),
            (std::vector<std::string>{first_block_end + "y"}));
}

TEST(SequentialTextFileTest, AtTextEndConsumesNothingAndEndStaysEnd) {
  ScratchFolder folder;
  WriteBytes(folder / "in.txt", "ab\r\nc\x1A" "d");
  SequentialTextFile file;
  file.BindName(folder / "in.txt");
  file.OpenToRead();
  EXPECT_FALSE(file.AtTextEnd());
  EXPECT_FALSE(file.AtTextEnd());
  EXPECT_EQ(file.NextLine(), "ab");
  std::string line = "stale";
  file.NextLine(line);
  EXPECT_EQ(line, "c");
  EXPECT_TRUE(file.AtTextEnd());
  // At the end NextLine gives the empty text, again and again.
  file.NextLine(line);
  EXPECT_EQ(line, "");
  EXPECT_EQ(file.NextLine(), "");
  EXPECT_TRUE(file.AtTextEnd());
  file.CloseText();
}

TEST(SequentialTextFileTest, OpenToReadAgainStartsAtTheFirstLine) {
  ScratchFolder folder;
  WriteBytes(folder / "in.txt", "one\r\ntwo\r\nthree\r\n");
  SequentialTextFile file;
  file.BindName(folder / "in.txt");
  file.OpenToRead();
  EXPECT_EQ(ReadAllLines(file).size(), 3u);
  file.OpenToRead();
  EXPECT_EQ(file.NextLine(), "one");
  file.OpenToRead();
  EXPECT_EQ(ReadAllLines(file), (std::vector<std::string>{"one", "two", "three"}));
  file.CloseText();
  EXPECT_FALSE(file.IsOpen());
}

TEST(SequentialTextFileTest, WritesExactlyTheBytesGivenWithCrLf) {
  using namespace std::string_literals;
  ScratchFolder folder;
  SequentialTextFile file;
  file.BindName(folder / "out.txt");
  file.CreateToWrite();
  file.PutText("x,y");
  file.PutText("");
  file.PutLineEnd();
  file.PutText("\xC2\xEE\xE4\xE0\0\x1A"s);
  file.PutLineEnd();
  file.CloseText();
  EXPECT_EQ(ReadBytes(folder / "out.txt"), "x,y\r\n\xC2\xEE\xE4\xE0\0\x1A\r\n"s);
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"out.txt"}));

  // A text larger than the write buffer, in pieces that straddle it.
  std::string big;
  for (int i = 0; i < 400'000; ++i) big += std::to_string(i) + " ";
  file.CreateToWrite();
  for (size_t at = 0; at < big.size(); at += 70'001) file.PutText(std::string_view(big).substr(at, 70'001));
  file.PutText(big);
  file.PutLineEnd();
  file.CloseText();
  EXPECT_EQ(ReadBytes(folder / "out.txt"), big + big + "\r\n");
}

TEST(SequentialTextFileTest, CreateToWriteReplacesAnEarlierFileAndKeepsItsMode) {
  ScratchFolder folder;
  WriteBytes(folder / "out.txt", "an earlier and longer text\r\n");
  ASSERT_EQ(chmod((folder / "out.txt").c_str(), 0640), 0);
  SequentialTextFile file;
  file.BindName(folder / "out.txt");
  file.CreateToWrite();
  file.PutText("new");
  // Until CloseText the earlier file is untouched.
  EXPECT_EQ(ReadBytes(folder / "out.txt"), "an earlier and longer text\r\n");
  file.CloseText();
  EXPECT_EQ(ReadBytes(folder / "out.txt"), "new");
  struct stat status;
  ASSERT_EQ(stat((folder / "out.txt").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"out.txt"}));
}

TEST(SequentialTextFileTest, WritingThenReadingTheSameFileRoundTrips) {
  ScratchFolder folder;
  SequentialTextFile file;
  file.BindName(folder / "\xC2\xEE\xE4\xE0.txt");  // a Cyrillic name
  file.CreateToWrite();
  file.PutText("1.5,2.5");
  file.PutLineEnd();
  file.PutText("3,4");
  file.PutLineEnd();
  // OpenToRead closes the written file first, which puts it in place.
  file.OpenToRead();
  EXPECT_EQ(ReadAllLines(file), (std::vector<std::string>{"1.5,2.5", "3,4"}));
  file.CloseText();
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"\xD0\x92\xD0\xBE\xD0\xB4\xD0\xB0.txt"}));
}

}  // namespace
}  // namespace vodosbor
