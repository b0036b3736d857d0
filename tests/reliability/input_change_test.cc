// The input file changes under a command: it vanishes, shrinks, grows or is
// replaced after the counting pass has begun. The test acts on the file from
// a second thread at the moment the command opens it, told by inotify: the
// first open starts the counting pass, the second is the rewind before the
// parse pass. No hook in the program is needed.
//
// Acting at the first open (during the counting pass) must come before the
// rewind: that input is two million short lines, a counting pass of tens of
// milliseconds against a wake-up of microseconds. At the second open the
// parse pass may already have read its first 1 MB blocks, so a shrinking file
// is cut at exactly 1 MB and its lines are 16 bytes: wherever the cut meets
// the parse pass, it finds the end of the text at a block boundary.
#include <sys/inotify.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include <gtest/gtest.h>

#include "commands/texts.h"
#include "tests/reliability/command_harness.h"
#include "tests/reliability/fixtures.h"
#include "tests/text/scratch_folder.h"

namespace vodosbor::testing {
namespace {

constexpr size_t kBlock = size_t{1} << 20;  // the file layer's read block
constexpr size_t kLines = 4 * 65536;        // 4 MB of 16-byte lines
constexpr size_t kEmptyLines = 2'000'000;   // a long counting pass in 2 to 6 MB

// Runs `act` in a thread when the file has been opened for the n-th time.
class ActOnOpen {
 public:
  ActOnOpen(const std::string& path, int nth_open, std::function<void()> act)
      : inotify_(inotify_init1(IN_CLOEXEC)) {
    // Closes are watched too: inotify merges an event with an identical one
    // still unread, so two opens in a row could arrive as one.
    if (inotify_ < 0 || inotify_add_watch(inotify_, path.c_str(), IN_OPEN | IN_CLOSE_NOWRITE) < 0) {
      throw std::runtime_error("inotify failed");
    }
    thread_ = std::thread([this, nth_open, act = std::move(act)] {
      int opens = 0;
      alignas(inotify_event) char events[4096];
      while (!stop_) {
        pollfd ready{inotify_, POLLIN, 0};
        if (poll(&ready, 1, 20) <= 0) continue;
        ssize_t size = read(inotify_, events, sizeof events);
        for (ssize_t at = 0; at < size;) {
          auto* event = reinterpret_cast<inotify_event*>(events + at);
          if ((event->mask & IN_OPEN) != 0 && ++opens == nth_open) {
            act();
            acted_ = true;
            return;
          }
          at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
      }
    });
  }
  ~ActOnOpen() {
    stop_ = true;
    thread_.join();
    close(inotify_);
  }
  // Waits a while for the action, then stops watching.
  bool Acted() {
    for (int i = 0; i < 500 && !acted_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    stop_ = true;
    thread_.join();
    thread_ = std::thread([] {});
    return acted_;
  }

 private:
  int inotify_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> acted_{false};
  std::thread thread_;
};

// 16-byte lines, so that every 1 MB block ends at a line end.
std::string BigInput(Command command) {
  // Two alternating vertices, so that the box has a width and a height.
  const bool contour = command == Command::kScriptBuilder;
  const std::string lines[2] = {contour ? "1000000,100000\r\n" : "1234567 1234 5\r\n",
                                contour ? "2000000,200000\r\n" : "7654321 4321 5\r\n"};
  std::string text;
  text.reserve(16 * kLines);
  for (size_t i = 0; i < kLines; ++i) text += lines[i % 2];
  return text;
}

enum class Change { kVanish, kFolderVanishes, kShrink, kGrow, kReplace, kUnlinkWhileOpen };

struct ChangeCase {
  const char* label;
  Change change;
  int nth_open;  // 1: during the counting pass, 2: at the rewind
};

const ChangeCase kChanges[] = {
    {"vanishes during the counting pass", Change::kVanish, 1},
    {"its folder vanishes during the counting pass", Change::kFolderVanishes, 1},
    {"shrinks at the rewind", Change::kShrink, 2},
    {"grows at the rewind", Change::kGrow, 2},
    {"is replaced at the rewind", Change::kReplace, 2},
    {"is removed at the rewind, open", Change::kUnlinkWhileOpen, 2},
};

TEST(InputChangeTest, EachChangeEndsClearlyAndLeavesEarlierOutputsWhole) {
  for (const CommandFiles& files : BothCommands()) {
    const std::string input_bytes = BigInput(files.command);
    for (const ChangeCase& change : kChanges) {
      SCOPED_TRACE(std::string(files.input_ending) + " " + change.label);
      MemoryFolder root;
      std::filesystem::create_directory(root / "sub");
      const std::string folder = root / "sub/";
      const std::string input = folder + "b" + files.input_ending;
      const bool during_count = change.nth_open == 1;
      if (during_count) {
        // Short lines that the counting pass lets through and a last line
        // that the command accepts: line ends alone for the contour, two
        // spaces for the blanked point file (three empty fields, as many as
        // the last line has).
        const std::string short_line = files.command == Command::kScriptBuilder ? "\n" : "  \n";
        std::string text;
        text.reserve(kEmptyLines * short_line.size() + 16);
        for (size_t i = 0; i < kEmptyLines; ++i) text += short_line;
        WriteBytes(input, text + input_bytes.substr(input_bytes.size() - 16));
      } else {
        WriteBytes(input, input_bytes);
      }
      // What a run on the unchanged input writes here (the script names the folder).
      std::map<std::string, std::string> unchanged_outputs;
      if (!during_count) {
        ModuleState state;
        ASSERT_EQ(Click(files.command, folder, "b", state).rfind("status: ", 0), 0u);
        for (const auto& ending : files.output_endings) unchanged_outputs[ending] = ReadBytes(folder + "b" + ending);
      }
      for (const auto& ending : files.output_endings) WriteBytes(folder + "b" + ending, EarlierBytes(ending));

      ActOnOpen actor(input, change.nth_open, [&] {
        switch (change.change) {
          case Change::kVanish:
          case Change::kUnlinkWhileOpen: std::filesystem::remove(input); break;
          case Change::kFolderVanishes: std::filesystem::rename(root / "sub", root / "gone"); break;
          case Change::kShrink: std::filesystem::resize_file(input, kBlock); break;
          case Change::kGrow: {
            std::ofstream out(input, std::ios::binary | std::ios::app);
            out << "garbage\r\n";
            break;
          }
          case Change::kReplace:
            WriteBytes(folder + "other", "not numbers\r\n");
            std::filesystem::rename(folder + "other", input);
            break;
        }
      });
      ModuleState state;
      const std::string shown = Click(files.command, folder, "b", state);
      ASSERT_TRUE(actor.Acted());
      EXPECT_FALSE(state.WorkFile.IsOpen());

      const Tree tree = Snapshot(root.Path());
      EXPECT_EQ(TemporaryFiles(tree), "");
      const std::string where = change.change == Change::kFolderVanishes ? "gone/b" : "sub/b";
      auto expect_outputs = [&](bool new_bytes) {
        for (const auto& ending : files.output_endings) {
          EXPECT_EQ(tree.at(where + ending), new_bytes ? unchanged_outputs.at(ending) : EarlierBytes(ending))
              << ending;
        }
      };
      switch (change.change) {
        case Change::kVanish:
          // The rewind opens the file by its name again, and it is gone.
          EXPECT_EQ(shown, "error: File not found.");
          expect_outputs(false);
          break;
        case Change::kFolderVanishes:
          EXPECT_EQ(shown, "error: Invalid filename.");
          expect_outputs(false);
          break;
        case Change::kShrink:
          if (files.command == Command::kScriptBuilder) {
            // The first line past the cut reads as the empty text.
            EXPECT_EQ(shown, "error: '' is not a valid floating point value.");
          } else {
            // "Файл <name>, строка <n>: полей 1, а в последней строке 3",
            // n one past a whole number of 1 MB blocks.
            std::smatch match;
            const std::string prefix = std::string("error: ") + std::string(texts::kFile) + input +
                                       ", \xF1\xF2\xF0\xEE\xEA\xE0 ";
            ASSERT_EQ(shown.rfind(prefix, 0), 0u) << shown;
            const std::string rest = shown.substr(prefix.size());
            ASSERT_TRUE(std::regex_match(rest, match, std::regex("([0-9]+): (.*)"))) << rest;
            EXPECT_EQ((std::stoul(match[1]) - 1) % (kBlock / 16), 0u) << rest;
            EXPECT_EQ(shown, prefix + match[1].str() + ": \xEF\xEE\xEB\xE5\xE9 1, \xE0 \xE2 "
                                 "\xEF\xEE\xF1\xEB\xE5\xE4\xED\xE5\xE9 \xF1\xF2\xF0\xEE\xEA\xE5 3.");
          }
          expect_outputs(false);
          break;
        case Change::kGrow:
          // The parse pass reads exactly the lines that were counted.
        case Change::kReplace:
        case Change::kUnlinkWhileOpen:
          // An open file keeps its bytes on POSIX when its name goes.
          EXPECT_EQ(shown.rfind("status: ", 0), 0u) << shown;
          expect_outputs(true);
          break;
      }
    }
  }
}

}  // namespace
}  // namespace vodosbor::testing
