// The existence test: files count, folders and missing names do not, and
// "*" and "?" in the last part of a name match as wildcards. The batch
// command's lookups by UTF-8 names: presence without wildcards, and whether
// two names reach one file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/text/scratch_folder.h"
#include "text/file_system.h"
#include "text/sequential_text_file.h"

namespace vodosbor {
namespace {

using testing::ScratchFolder;
using testing::WriteBytes;

struct PresenceCase {
  const char* name;  // inside the scratch folder
  bool present;
};

TEST(FileIsPresentTest, AnswersForFilesFoldersAndWildcards) {
  ScratchFolder folder;
  WriteBytes(folder / "1.bln", "x");
  WriteBytes(folder / ".hidden", "x");
  WriteBytes(folder / "\xD0\x92\xD0\xBE\xD0\xB4\xD0\xB0.txt", "x");  // Вода.txt on the disk
  WriteBytes(folder / "[a].txt", "x");
  ASSERT_EQ(mkdir((folder / "sub").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((folder / "dirs").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((folder / "dirs/only.d").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((folder / "hid").c_str(), 0755), 0);
  WriteBytes(folder / "hid/.x", "x");
  WriteBytes(folder / "sub/2_p.dat", "");  // empty files count too
  const PresenceCase cases[] = {
      {"1.bln", true},
      {".hidden", true},
      {"\xC2\xEE\xE4\xE0.txt", true},  // the same name in the program's 8-bit text
      {"sub/2_p.dat", true},
      {"[a].txt", true},
      {"sub", false},
      {"sub/", false},
      {"missing.bln", false},
      {"missing/1.bln", false},
      {"1.bln/x", false},
      {"\x98.txt", false},  // no file can carry that name
      {"*.bln", true},
      {"1.bl?", true},
      {"?.bln", true},
      {"hid/*", true},  // a hidden file matches too
      {"*.hidden", true},
      {"sub/*", true},
      {"sub/*.bln", false},
      {"dirs/*", false},  // the only match is a folder
      {"dirs/only.?", false},
      {"[a].tx?", true},  // a bracket is a plain character
      {"a].tx?", false},
      {"nowhere/*", false},
      {"s?b/2_p.dat", false},  // wildcards only in the last part
  };
  for (const PresenceCase& c : cases) {
    EXPECT_EQ(FileIsPresent(folder / c.name), c.present) << c.name;
  }
  EXPECT_FALSE(FileIsPresent(folder / std::string("1.bln\0x", 7)));  // never cut short at a NUL
}

TEST(FileIsPresentTest, NamesLongerThan259CharactersAreNeverPresent) {
  ScratchFolder folder;
  std::string name = folder.Path();
  // Folders of 50 characters each, then a file, to reach exactly 259 and 260.
  while (name.size() + 51 < 259) {
    name += std::string(50, 'f') + "/";
    ASSERT_EQ(mkdir(name.c_str(), 0755), 0);
  }
  std::string at_limit = name + std::string(259 - name.size(), 'n');
  std::string over_limit = name + std::string(260 - name.size(), 'n');
  WriteBytes(at_limit, "x");
  WriteBytes(over_limit, "x");
  EXPECT_TRUE(FileIsPresent(at_limit));
  EXPECT_FALSE(FileIsPresent(over_limit));
}

TEST(Utf8NamesTest, PresenceTakesNoWildcardsAndAnyScript) {
  ScratchFolder folder;
  WriteBytes(folder / "São_Paulo.bln", "x");
  ASSERT_EQ(mkdir((folder / "日本").c_str(), 0755), 0);
  EXPECT_TRUE(Utf8FileIsPresent(folder / "São_Paulo.bln"));
  EXPECT_FALSE(Utf8FileIsPresent(folder / "S*.bln"));
  EXPECT_FALSE(Utf8FileIsPresent(folder / "日本"));
  EXPECT_FALSE(Utf8FileIsPresent(folder / "none.bln"));
}

// An output that is one of the inputs is found however either is named.
TEST(Utf8NamesTest, SameFileSeesThroughOtherPathsAndLinks) {
  ScratchFolder folder;
  WriteBytes(folder / "in.bln", "x");
  WriteBytes(folder / "other.bln", "x");
  ASSERT_EQ(mkdir((folder / "sub").c_str(), 0755), 0);
  EXPECT_TRUE(SameFile(folder / "in.bln", folder / "in.bln"));
  EXPECT_TRUE(SameFile(folder / "in.bln", folder / "sub/../in.bln"));
  EXPECT_TRUE(SameFile(folder / "in.bln", folder / "./in.bln"));
  EXPECT_FALSE(SameFile(folder / "in.bln", folder / "other.bln"));
  EXPECT_FALSE(SameFile(folder / "in.bln", folder / "none.bln"));
  EXPECT_FALSE(SameFile(folder / "none.bln", folder / "none.bln"));
  std::error_code no_links;
  std::filesystem::create_hard_link(folder / "in.bln", folder / "hard.bln", no_links);
  if (!no_links) {
    EXPECT_TRUE(SameFile(folder / "in.bln", folder / "hard.bln"));
  }
  std::filesystem::create_symlink(folder / "in.bln", folder / "soft.bln", no_links);
  if (!no_links) {
    EXPECT_TRUE(SameFile(folder / "soft.bln", folder / "in.bln"));
  }
}

}  // namespace
}  // namespace vodosbor
