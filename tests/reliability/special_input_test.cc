// A named pipe or a device in the place of a command's input: the command
// refuses it as it opens it, naming it, and writes nothing. A pipe used to
// keep the window waiting for ever, so each click runs in a child that an
// alarm ends: a wait fails the test instead of stopping it.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "commands/texts.h"
#include "tests/reliability/command_harness.h"
#include "tests/reliability/fixtures.h"
#include "tests/text/scratch_folder.h"

namespace vodosbor::testing {
namespace {

enum class Special { kPipe, kLinkToDevice };

TEST(SpecialInputTest, PipeOrDeviceAsInputIsRefusedAndNothingIsWritten) {
  for (const CommandFiles& files : BothCommands()) {
    for (Special special : {Special::kPipe, Special::kLinkToDevice}) {
      const bool pipe = special == Special::kPipe;
      SCOPED_TRACE(files.input_ending + (pipe ? " as a named pipe" : " as a link to /dev/null"));
      ScratchFolder folder;
      const std::string input = folder / ("1" + files.input_ending);
      if (pipe) {
        ASSERT_EQ(mkfifo(input.c_str(), 0600), 0);
      } else {
        ASSERT_EQ(symlink("/dev/null", input.c_str()), 0);
      }
      for (const std::string& ending : files.output_endings) {
        WriteBytes(folder / ("1" + ending), EarlierBytes(ending));
      }
      const std::vector<std::string> entries = folder.Entries();

      const std::string shown = InChild([&] {
        alarm(5);
        ModuleState state;
        return Click(files.command, folder.Path(), "1", state);
      });
      // "Файл <name> не является обычным файлом."
      EXPECT_EQ(shown, "error: " + std::string(texts::kFile) + input +
                           " \xED\xE5 \xFF\xE2\xEB\xFF\xE5\xF2\xF1\xFF \xEE\xE1\xFB\xF7\xED\xFB\xEC "
                           "\xF4\xE0\xE9\xEB\xEE\xEC.");
      EXPECT_EQ(folder.Entries(), entries) << "no output and no temporary file";
      for (const std::string& ending : files.output_endings) {
        EXPECT_EQ(ReadBytes(folder / ("1" + ending)), EarlierBytes(ending)) << ending;
      }
    }
  }
}

}  // namespace
}  // namespace vodosbor::testing
