// The Windows file layer against the system itself (run under Wine here):
// the system's error codes as InputOutputError codes, the sharing rules, the
// replacement of a written file, and the existence test's directory search.
#include <windows.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text/failures.h"
#include "text/file_system.h"

namespace vodosbor {
namespace {

// Each test gets a fresh folder in the system's temporary folder, made in SetUp and deleted with
// its contents in TearDown; Path joins a name onto it, and MakeFile and Contents move bytes
// through the C++ streams, apart from the file layer under test.
class Win32FileSystem : public testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH + 1] = {};
    ASSERT_NE(GetTempPathA(sizeof temp, temp), 0u);
    // The folder is named after the process and ends in a backslash, so Path joins a name by
    // concatenation; each TearDown removes it before the next SetUp makes it again.
    folder_ = std::string(temp) + "vodosbor_test_" + std::to_string(GetCurrentProcessId()) + "\\";
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr)) << GetLastError();
  }
  void TearDown() override { RemoveTree(folder_); }

  std::string Path(const std::string& name) const { return folder_ + name; }

  void MakeFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string Contents(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // The names in the test folder, each followed by "|".
  std::string Listing() const {
    std::string names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder_ + "*").c_str(), &found);
    // Only a failed search lists as the empty string.
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      std::string name = found.cFileName;
      if (name != "." && name != "..") names += name + "|";
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
  }

  static void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        std::string name = found.cFileName;
        // In a do-while, continue jumps to the loop condition, so FindNextFileA still moves past
        // "." and "..".
        if (name == "." || name == "..") continue;
        std::string path = folder + name;
        // Attributes are reset first, since DeleteFileA cannot delete a file a test left
        // read-only.
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
          RemoveTree(path + "\\");
        } else {
          DeleteFileA(path.c_str());
        }
      } while (FindNextFileA(search, &found));
      FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
  }

  std::string folder_;
};

// The code of the InputOutputError that the call raises; 0 when it raises none.
int CodeOf(const std::function<void()>& call) {
  // Exceptions other than InputOutputError are not caught and pass on to the test.
  try {
    call();
  } catch (const InputOutputError& error) {
    return error.Code();
  }
  return 0;
}

int ReadingCode(const std::string& name) {
  // The opened file is not kept: the returned object is a temporary, destroyed at the end of the
  // statement.
  return CodeOf([&] { OpenFile::ForReading(name); });
}
int WritingCode(const std::string& name) {
  return CodeOf([&] { OpenFile::ForWriting(name); });
}

// Wine run by root may write a file whatever its read-only attribute, as root
// may on Linux; Wine shows Linux's / as drive Z:, so its process status
// tells whose process this is. On Windows there is no such file.
bool RunByRootUnderWine() {
  // When this file does not open, getline fails at once and the function returns false.
  std::ifstream status("Z:\\proc\\self\\status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Uid:", 0) == 0) {
      std::istringstream fields(line.substr(4));
      int real_uid = -1;
      // The first number after "Uid:" is the real user id; if it cannot be read, real_uid stays -1
      // and the answer is false.
      fields >> real_uid;
      return real_uid == 0;
    }
  }
  return false;
}

TEST_F(Win32FileSystem, ReadingFailsWithTheSystemsCodes) {
  MakeFile("present.txt", "x");
  CreateDirectoryA(Path("folder").c_str(), nullptr);
  // The 260 a's reach MAX_PATH before the folder is even prefixed, hence 206; the NUL name is
  // built with length 13 so the NUL and the x after it reach the file layer, and the test expects
  // 123 rather than an open of present.txt, which the first 11 characters name.
  struct Case {
    std::string name;
    int code;
  } cases[] = {
      {Path("missing.txt"), 2},
      {Path("no_such_folder\\present.txt"), 3},
      {Path("folder"), 5},
      {Path("pres*.txt"), 123},
      {Path("present.tx?"), 123},
      {Path(std::string(260, 'a')), 206},
      {Path(std::string("present.txt\0x", 13)), 123},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadingCode(c.name), c.code) << c.name;
  // A plain file in the same folder opens, so the codes above come from the names alone.
  EXPECT_EQ(ReadingCode(Path("present.txt")), 0);
}

// A device or a pipe in an input's place could keep a read waiting for ever
// (the console, a pipe whose writer writes nothing) or give bytes without
// end (Linux's /dev/zero, as Wine shows it): each is refused as it is
// opened, named in the message.
TEST_F(Win32FileSystem, AnInputThatIsNoFileOnADiskIsRefused) {
  const std::string pipe = "\\\\.\\pipe\\vodosbor_test_" + std::to_string(GetCurrentProcessId());
  // The server end is held open for writing and never written, so a reader that got through would
  // wait; it allows one instance and has zero buffer sizes.
  HANDLE writer = CreateNamedPipeA(pipe.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0,
                                   nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  std::vector<std::string> names = {Path("NUL"), pipe};
  // The /dev/zero case is added only where drive Z: shows that device, as under Wine.
  if (GetFileAttributesA("Z:\\dev\\zero") != INVALID_FILE_ATTRIBUTES) names.push_back("Z:\\dev\\zero");
  for (const std::string& name : names) {
    std::string refusal = "opened";
    try {
      OpenFile::ForReading(name);
    } catch (const NotARegularFileError& error) {
      refusal = error.Message();
    } catch (const InputOutputError& error) {
      refusal = "I/O error " + std::to_string(error.Code());
    }
    // "Файл <name> не является обычным файлом"
    EXPECT_EQ(refusal, "\xD4\xE0\xE9\xEB " + name +
                           " \xED\xE5 \xFF\xE2\xEB\xFF\xE5\xF2\xF1\xFF \xEE\xE1\xFB\xF7\xED\xFB\xEC "
                           "\xF4\xE0\xE9\xEB\xEE\xEC");
  }
  CloseHandle(writer);
}

TEST_F(Win32FileSystem, WritingFailsWithTheSystemsCodesAndLeavesNothingBehind) {
  CreateDirectoryA(Path("folder").c_str(), nullptr);
  EXPECT_EQ(WritingCode(Path("no_such_folder\\out.txt")), 3);
  EXPECT_EQ(WritingCode(Path("folder")), 5);
  EXPECT_EQ(WritingCode(Path("out*.txt")), 123);
  EXPECT_EQ(WritingCode(Path(std::string("out.txt\0x", 9))), 123);
  EXPECT_EQ(Listing(), "folder|");
}

TEST_F(Win32FileSystem, WritingAReadOnlyFileIsDenied) {
  if (RunByRootUnderWine()) {
    GTEST_SKIP() << "Wine runs as root here, and root may write a read-only file: "
                    "run this test as an unprivileged user to see code 5";
  }
  MakeFile("locked.txt", "old");
  ASSERT_TRUE(SetFileAttributesA(Path("locked.txt").c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(WritingCode(Path("locked.txt")), 5);
  EXPECT_EQ(Contents("locked.txt"), "old");
}

TEST_F(Win32FileSystem, AFileHeldOpenForWritingIsInUse) {
  MakeFile("held.txt", "old");
  // Another handle holds the file for writing and shares only reading, so both of the layer's
  // opens collide with it; the 32 for reading shows that the layer's read share mode admits no
  // existing writer.
  HANDLE other = CreateFileA(Path("held.txt").c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  EXPECT_EQ(WritingCode(Path("held.txt")), 32);
  EXPECT_EQ(ReadingCode(Path("held.txt")), 32) << "reading shares only with readers";
  CloseHandle(other);
  EXPECT_EQ(Contents("held.txt"), "old");
  EXPECT_EQ(Listing(), "held.txt|");
}

TEST_F(Win32FileSystem, AFileOpenForReadingMayBeReadByOthersButNotWritten) {
  MakeFile("shared.txt", "abc");
  auto file = OpenFile::ForReading(Path("shared.txt"));
  // While the layer's reader is open, a reader sharing everything gets in, but a writer is refused
  // with 32.
  HANDLE reader = CreateFileA(Path("shared.txt").c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_NE(reader, INVALID_HANDLE_VALUE);
  CloseHandle(reader);
  HANDLE writer = CreateFileA(Path("shared.txt").c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_EQ(writer, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), 32u);
  char bytes[8] = {};
  EXPECT_EQ(file->Read(bytes, sizeof bytes), 3u);
  // A Read that returns 0 is how the layer reports the physical end of the file.
  EXPECT_EQ(file->Read(bytes, sizeof bytes), 0u) << "0 at the physical end";
}

TEST_F(Win32FileSystem, AWrittenFileReplacesItsTargetOnlyWhenFinished) {
  MakeFile("out.txt", "old text");
  {
    auto file = OpenFile::ForWriting(Path("out.txt"));
    file->Write("new", 3);
    EXPECT_EQ(Contents("out.txt"), "old text") << "the target is untouched until Finish";
    file->Finish();
  }
  EXPECT_EQ(Contents("out.txt"), "new");
  EXPECT_EQ(Listing(), "out.txt|") << "no temporary file is left";
}

TEST_F(Win32FileSystem, AnUnfinishedFileIsRemovedAndTheTargetKept) {
  MakeFile("out.txt", "old text");
  {
    auto file = OpenFile::ForWriting(Path("out.txt"));
    file->Write("new", 3);
  }
  EXPECT_EQ(Contents("out.txt"), "old text");
  EXPECT_EQ(Listing(), "out.txt|");
  {
    auto file = OpenFile::ForWriting(Path("fresh.txt"));
  }
  EXPECT_EQ(Listing(), "out.txt|") << "a target that did not exist is not created";
}

TEST_F(Win32FileSystem, ReplacingFailsWhenTheTargetIsHeldMeanwhile) {
  // The target does not exist when writing starts; it is made only afterwards and then held with
  // sharing 0, so Finish cannot replace it.
  auto file = OpenFile::ForWriting(Path("out.txt"));
  file->Write("new", 3);
  MakeFile("out.txt", "other");
  HANDLE other = CreateFileA(Path("out.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  EXPECT_NE(CodeOf([&] { file->Finish(); }), 0);
  CloseHandle(other);
  // Destroying the unfinished writer here, after the target's handle is closed, lets the checks
  // below see its cleanup; otherwise it would live to the end of the test.
  file.reset();
  EXPECT_EQ(Contents("out.txt"), "other");
  EXPECT_EQ(Listing(), "out.txt|") << "the temporary file is removed after the failure";
}

TEST_F(Win32FileSystem, PresenceIsTheFirstEntryOfTheDirectorySearch) {
  MakeFile("plain.txt", "x");
  MakeFile("hidden.txt", "x");
  ASSERT_TRUE(SetFileAttributesA(Path("hidden.txt").c_str(), FILE_ATTRIBUTE_HIDDEN));
  MakeFile("system.txt", "x");
  ASSERT_TRUE(SetFileAttributesA(Path("system.txt").c_str(), FILE_ATTRIBUTE_SYSTEM));
  CreateDirectoryA(Path("folder.bln").c_str(), nullptr);
  // Hidden and system files count as present, and a folder does not, even when a wildcard such as
  // fold* matches only it; a wildcard counts as present when it matches a file.
  struct Case {
    std::string name;
    bool present;
  } cases[] = {
      {Path("plain.txt"), true},
      {Path("hidden.txt"), true},
      {Path("system.txt"), true},
      {Path("missing.txt"), false},
      {Path("folder.bln"), false},
      {Path("no_such_folder\\plain.txt"), false},
      {Path("pl*.txt"), true},
      {Path("plai?.txt"), true},
      {Path("x*.txt"), false},
      {Path("fold*"), false},
      {Path(std::string(260, 'a')), false},
      {Path(std::string("plain.txt\0x", 11)), false},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemFileIsPresent(c.name), c.present) << c.name;
}

TEST_F(Win32FileSystem, AnOldFileIsPresent) {
  MakeFile("old.txt", "x");
  // The handle needs only FILE_WRITE_ATTRIBUTES to change the time; SetFileTime's last argument is
  // the last-write time, and the two null ones stay unchanged.
  HANDLE handle = CreateFileA(Path("old.txt").c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  SYSTEMTIME moon_landing = {1969, 7, 0, 20, 20, 17, 0, 0};
  FILETIME when;
  ASSERT_TRUE(SystemTimeToFileTime(&moon_landing, &when));
  ASSERT_TRUE(SetFileTime(handle, nullptr, nullptr, &when));
  CloseHandle(handle);
  EXPECT_TRUE(SystemFileIsPresent(Path("old.txt")))
      << "a last-write time before 1980 does not hide a file";
}

TEST_F(Win32FileSystem, NamesAreTheProgramsEightBitText) {
  // "\xC2\xEE\xE4\xE0" is Вода in Windows-1251; the name passes unchanged to
  // the system, which reads it in its own 8-bit code page.
  const std::string name = Path("\xC2\xEE\xE4\xE0.txt");
  {
    auto file = OpenFile::ForWriting(name);
    file->Write("1,2\r\n", 5);
    file->Finish();
  }
  EXPECT_TRUE(SystemFileIsPresent(name));
  auto file = OpenFile::ForReading(name);
  char bytes[8] = {};
  // All five written bytes come back, so the name used for writing and the one used for reading
  // reach the same file.
  EXPECT_EQ(file->Read(bytes, sizeof bytes), 5u);
}

}  // namespace
}  // namespace vodosbor
