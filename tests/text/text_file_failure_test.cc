// How text file operations fail: codes and messages, the state a failure
// leaves, and that no failure leaves a file open, a temporary file behind or
// an earlier file changed.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/text/scratch_folder.h"
#include "text/failures.h"
#include "text/sequential_text_file.h"

namespace vodosbor {
namespace {

using testing::OpenDescriptorCount;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// Runs the operation and gives the failure it raised as "code: message" for
// an input/output failure or its message for any other, or "no failure".
std::string FailureOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const InputOutputError& failure) {
    return std::to_string(failure.Code()) + ": " + failure.Message();
  } catch (const Failure& failure) {
    return failure.Message();
  }
  return "no failure";
}

std::string OpenToReadFailure(const std::string& name) {
  SequentialTextFile file;
  file.BindName(name);
  std::string failure = FailureOf([&] { file.OpenToRead(); });
  EXPECT_FALSE(file.IsOpen()) << name;
  return failure;
}

std::string CreateToWriteFailure(const std::string& name) {
  SequentialTextFile file;
  file.BindName(name);
  std::string failure = FailureOf([&] { file.CreateToWrite(); });
  EXPECT_EQ(file.IsOpen(), failure == "no failure") << name;
  return failure;
}

struct NameCase {
  const char* what;
  std::string name;  // inside the scratch folder
  std::string to_read;
  std::string to_write;
};

TEST(TextFileFailureTest, OpeningFailsWithTheCodeAndMessageOfTheCause) {
  ScratchFolder folder;
  WriteBytes(folder / "file.txt", "x\r\n");
  ASSERT_EQ(mkdir((folder / "folder").c_str(), 0755), 0);
  // A name of 259 characters is a name like any other; one more is refused.
  std::string long_259 = folder.Path() + "d/";
  ASSERT_EQ(mkdir((folder / "d").c_str(), 0755), 0);
  long_259 += std::string(259 - long_259.size(), 'n');
  ASSERT_EQ(long_259.size(), 259u);
  const NameCase cases[] = {
      {"missing file", "missing.txt", "2: File not found", "no failure"},
      {"missing folder", "nowhere/missing.txt", "3: Invalid filename", "3: Invalid filename"},
      {"a file as a folder", "file.txt/x.txt", "3: Invalid filename", "3: Invalid filename"},
      {"a folder", "folder", "5: File access denied", "5: File access denied"},
      {"a folder with a final slash", "folder/", "5: File access denied", "5: File access denied"},
      {"a name without UTF-8 form", "bad\x98name.txt", "123: I/O error 123", "123: I/O error 123"},
      {"a NUL in the name", std::string("file.txt\0x", 10), "123: I/O error 123", "123: I/O error 123"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(OpenToReadFailure(folder / c.name), c.to_read) << c.what;
    EXPECT_EQ(CreateToWriteFailure(folder / c.name), c.to_write) << c.what;
  }
  EXPECT_EQ(OpenToReadFailure(long_259), "2: File not found");
  EXPECT_EQ(OpenToReadFailure(long_259 + "n"), "206: I/O error 206");
  EXPECT_EQ(CreateToWriteFailure(long_259 + "n"), "206: I/O error 206");
  EXPECT_EQ(CreateToWriteFailure(""), "3: Invalid filename");
  EXPECT_EQ(OpenToReadFailure(""), "2: File not found");
  // Nothing of the failed writes was left in the folder.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"d", "file.txt", "folder"}));
  EXPECT_EQ(ReadBytes(folder / "file.txt"), "x\r\n");
}

TEST(TextFileFailureTest, FileInUseByARunningProgramIsError32) {
  ScratchFolder folder;
  std::string program = folder / "program";
  WriteBytes(program, ReadBytes("/bin/sleep"));
  ASSERT_EQ(chmod(program.c_str(), 0755), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    execl(program.c_str(), "program", "10", static_cast<char*>(nullptr));
    _exit(127);
  }
  // Wait until the program runs from the file.
  for (int i = 0; i < 200 && ReadBytes("/proc/" + std::to_string(child) + "/cmdline").rfind("program", 0) != 0; ++i) {
    usleep(10'000);
  }
  usleep(50'000);
  std::string failure = CreateToWriteFailure(program);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(failure, "32: I/O error 32");
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"program"}));
}

// Runs the operation in a child process, after setup there, and gives the
// failure it raised, so that the child's lowered limits or user stay there.
std::string FailureInChild(const std::function<bool()>& setup, const std::function<void()>& operation) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return "no pipe";
  pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    if (!setup()) _exit(2);
    std::string failure = FailureOf(operation);
    ssize_t written = write(pipe_ends[1], failure.data(), failure.size());
    _exit(written == static_cast<ssize_t>(failure.size()) ? 0 : 1);
  }
  close(pipe_ends[1]);
  std::string failure;
  char text[256];
  ssize_t size;
  while ((size = read(pipe_ends[0], text, sizeof text)) > 0) failure.append(text, static_cast<size_t>(size));
  close(pipe_ends[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return "no child";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child failed: " + std::to_string(status);
  return failure;
}

TEST(TextFileFailureTest, ReadOnlyFileForWritingIsAccessDenied) {
  ScratchFolder folder;
  std::string name = folder / "read-only.txt";
  WriteBytes(name, "earlier\r\n");
  ASSERT_EQ(chmod(name.c_str(), 0444), 0);
  ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);  // writable even for others
  // Root writes read-only files; as root the operation runs as the
  // unprivileged user "nobody".
  auto as_unprivileged_user = [] { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); };
  SequentialTextFile file;
  file.BindName(name);
  EXPECT_EQ(FailureInChild(as_unprivileged_user, [&] { file.CreateToWrite(); }), "5: File access denied");
  EXPECT_EQ(ReadBytes(name), "earlier\r\n");
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"read-only.txt"}));
}

TEST(TextFileFailureTest, TooManyOpenFilesIsError4) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers' runtime checks memory through a pipe of its own, which a
  // process without a free descriptor cannot make: it then reports a fault
  // that is not there.
  GTEST_SKIP() << "needs free descriptors for the sanitizer runtime";
#endif
  ScratchFolder folder;
  WriteBytes(folder / "in.txt", "x\r\n");
  // Every descriptor above the three standard ones is refused.
  auto with_three_descriptors = [] {
    rlimit limit;
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = 3;
    return setrlimit(RLIMIT_NOFILE, &limit) == 0;
  };
  SequentialTextFile file;
  file.BindName(folder / "in.txt");
  EXPECT_EQ(FailureInChild(with_three_descriptors, [&] { file.OpenToRead(); }), "4: Too many open files");
  EXPECT_EQ(FailureInChild(with_three_descriptors, [&] { file.CreateToWrite(); }), "4: Too many open files");
  file.BindName(folder / "new.txt");
  EXPECT_EQ(FailureInChild(with_three_descriptors, [&] { file.CreateToWrite(); }), "4: Too many open files");
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"in.txt"}));
}

// A named pipe or a device in an input's place could keep the first read
// waiting for ever, or give bytes without end: it is refused as it is
// opened, before a byte is read. Each open runs in a child that an alarm
// ends, so that a wait fails the test instead of stopping it.
TEST(TextFileFailureTest, AnInputThatIsNoRegularFileIsRefusedAsItIsOpened) {
  ScratchFolder folder;
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((folder / "silent pipe").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", (folder / "zero").c_str()), 0);
  // A writer that holds the pipe open and writes nothing: a read waits for it.
  const int writer = open((folder / "silent pipe").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  auto within_five_seconds = [] {
    alarm(5);
    return true;
  };
  const std::string names[] = {folder / "pipe", folder / "silent pipe", folder / "zero", "/dev/null"};
  for (const std::string& name : names) {
    SequentialTextFile file;
    file.BindName(name);
    // "Файл <name> не является обычным файлом"
    EXPECT_EQ(FailureInChild(within_five_seconds, [&] {
      file.OpenToRead();
      file.AtTextEnd();
    }),
              "\xD4\xE0\xE9\xEB " + name +
                  " \xED\xE5 \xFF\xE2\xEB\xFF\xE5\xF2\xF1\xFF \xEE\xE1\xFB\xF7\xED\xFB\xEC "
                  "\xF4\xE0\xE9\xEB\xEE\xEC");
  }
  close(writer);
  // A regular file behind a link is read as ever.
  WriteBytes(folder / "file.txt", "x\r\n");
  ASSERT_EQ(symlink((folder / "file.txt").c_str(), (folder / "link").c_str()), 0);
  SequentialTextFile file;
  file.BindName(folder / "link");
  file.OpenToRead();
  EXPECT_EQ(file.NextLine(), "x");
}

TEST(TextFileFailureTest, OperationsInTheWrongStateFailWithTheirCodes) {
  ScratchFolder folder;
  WriteBytes(folder / "in.txt", "a\r\n");
  SequentialTextFile file;
  const char* kNotOpen = "103: I/O error 103";
  const char* kNotForInput = "104: I/O error 104";
  const char* kNotForOutput = "105: I/O error 105";
  // Never bound, bound and closed, open for writing, open for reading.
  EXPECT_EQ(FailureOf([&] { file.CloseText(); }), kNotOpen);
  EXPECT_EQ(FailureOf([&] { file.AtTextEnd(); }), kNotForInput);
  EXPECT_EQ(FailureOf([&] { file.NextLine(); }), kNotForInput);
  EXPECT_EQ(FailureOf([&] { file.PutText("x"); }), kNotForOutput);
  EXPECT_EQ(FailureOf([&] { file.PutLineEnd(); }), kNotForOutput);

  file.BindName(folder / "out.txt");
  file.CreateToWrite();
  EXPECT_EQ(FailureOf([&] { file.AtTextEnd(); }), kNotForInput);
  std::string line;
  EXPECT_EQ(FailureOf([&] { file.NextLine(line); }), kNotForInput);
  EXPECT_TRUE(file.IsOpen());  // a call in the wrong state changes nothing
  file.PutText("written");
  file.CloseText();
  EXPECT_EQ(ReadBytes(folder / "out.txt"), "written");
  EXPECT_EQ(FailureOf([&] { file.CloseText(); }), kNotOpen);

  file.BindName(folder / "in.txt");
  file.OpenToRead();
  EXPECT_EQ(FailureOf([&] { file.PutText("x"); }), kNotForOutput);
  EXPECT_EQ(FailureOf([&] { file.PutLineEnd(); }), kNotForOutput);
  EXPECT_EQ(file.NextLine(), "a");
  file.CloseText();
  EXPECT_EQ(FailureOf([&] { file.NextLine(); }), kNotForInput);
}

// Lowers the process's file size limit for one scope, with SIGXFSZ ignored,
// so that a write beyond the limit fails with EFBIG.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &earlier_);
    earlier_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = earlier_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &earlier_);
    signal(SIGXFSZ, earlier_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit earlier_;
  sighandler_t earlier_handler_;
};

TEST(TextFileFailureTest, AFailedWriteLeavesTheEarlierFileAndNoTemporary) {
  ScratchFolder folder;
  std::string name = folder / "out.txt";
  const std::string earlier = "the earlier text\r\n";
  WriteBytes(name, earlier);
  const std::string block(100'000, 'z');
  int descriptors = OpenDescriptorCount();

  // Failing in PutText, when the full buffer goes out, and in CloseText.
  for (size_t blocks : {30u, 1u}) {
    SequentialTextFile file;
    file.BindName(name);
    std::string failure = FailureOf([&] {
      FileSizeLimit limit(4096);
      file.CreateToWrite();
      for (size_t i = 0; i < blocks; ++i) file.PutText(block);
      file.CloseText();
    });
    EXPECT_EQ(failure, "112: I/O error 112") << blocks;
    EXPECT_FALSE(file.IsOpen()) << blocks;
    EXPECT_EQ(ReadBytes(name), earlier) << blocks;
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"out.txt"})) << blocks;
    EXPECT_EQ(OpenDescriptorCount(), descriptors) << blocks;
  }
}

TEST(TextFileFailureTest, ReleaseAbandonsAFileWithoutATrace) {
  ScratchFolder folder;
  std::string name = folder / "out.txt";
  WriteBytes(name, "earlier\r\n");
  WriteBytes(folder / "in.txt", "a\r\nb\r\n");
  int descriptors = OpenDescriptorCount();
  SequentialTextFile file;

  file.BindName(name);
  file.CreateToWrite();
  file.PutText(std::string(3'000'000, 'w'));  // part of it already in the temporary
  file.Release();
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(ReadBytes(name), "earlier\r\n");
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"in.txt", "out.txt"}));
  EXPECT_EQ(OpenDescriptorCount(), descriptors);

  // Release on a closed file does nothing; BindName releases a file still
  // open; so does leaving a command's scope by a failure.
  file.Release();
  file.BindName(folder / "in.txt");
  file.OpenToRead();
  file.BindName(name);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(OpenDescriptorCount(), descriptors);
  file.CreateToWrite();
  file.BindName(folder / "in.txt");
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"in.txt", "out.txt"}));
  EXPECT_EQ(OpenDescriptorCount(), descriptors);

  EXPECT_THROW(
      {
        ReleaseOnExit release(file);
        file.OpenToRead();
        EXPECT_EQ(OpenDescriptorCount(), descriptors + 1);
        file.PutText("x");
      },
      InputOutputError);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(OpenDescriptorCount(), descriptors);

  // Failed opens leave nothing open either.
  for (int i = 0; i < 3; ++i) {
    file.BindName(folder / "missing/x.txt");
    EXPECT_THROW(file.OpenToRead(), InputOutputError);
    EXPECT_THROW(file.CreateToWrite(), InputOutputError);
    file.BindName(folder.Path());
    EXPECT_THROW(file.OpenToRead(), InputOutputError);
  }
  EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

TEST(TextFileFailureTest, TheDestructorReleasesAFileBeingWritten) {
  ScratchFolder folder;
  int descriptors = OpenDescriptorCount();
  {
    SequentialTextFile file;
    file.BindName(folder / "out.txt");
    file.CreateToWrite();
    file.PutText("never completed");
  }
  EXPECT_TRUE(folder.Entries().empty());
  EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

}  // namespace
}  // namespace vodosbor
