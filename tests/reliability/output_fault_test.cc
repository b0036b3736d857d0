// Faults met while the commands write their outputs, against the real file
// layer: a disk that fills in the middle of a file, a read-only file, a
// folder in an output's place. In each case the command ends in the error
// box, every output that existed before holds exactly its earlier bytes
// unless the command had already finished it, and no temporary file is left.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/reliability/command_harness.h"
#include "tests/reliability/fixtures.h"
#include "tests/text/scratch_folder.h"

namespace vodosbor::testing {
namespace {

constexpr char kName[] = "basin";

// One output of one command that a fault hits.
struct FaultAt {
  CommandFiles files;
  size_t output;  // index into files.output_endings
};

std::vector<FaultAt> EveryOutput() {
  std::vector<FaultAt> cases;
  for (const CommandFiles& files : BothCommands()) {
    for (size_t i = 0; i < files.output_endings.size(); ++i) cases.push_back({files, i});
  }
  return cases;
}

std::string CaseName(const FaultAt& fault) {
  return fault.files.input_ending + " -> " + fault.files.output_endings[fault.output];
}

// The bytes a successful run writes into each output.
std::map<std::string, std::string> NewOutputs(const CommandFiles& files) {
  ScratchFolder folder;
  WriteBytes(folder / (std::string(kName) + files.input_ending), files.input);
  ModuleState state;
  const std::string shown = Click(files.command, folder.Path(), kName, state);
  EXPECT_EQ(shown.rfind("status: ", 0), 0u) << shown;
  std::map<std::string, std::string> outputs;
  for (const std::string& ending : files.output_endings) {
    outputs[ending] = ReadBytes(folder / (kName + ending));
  }
  return outputs;
}

// The input and an earlier version of every output.
void PrepareFolder(const ScratchFolder& folder, const CommandFiles& files) {
  WriteBytes(folder / (std::string(kName) + files.input_ending), files.input);
  for (const std::string& ending : files.output_endings) {
    WriteBytes(folder / (kName + ending), EarlierBytes(ending));
  }
}

// After a fault at output `fault.output`: the outputs before it were finished
// by the command and hold their new bytes, it and those after it hold their
// earlier bytes (`faulty_bytes` when the fault was placed in the file itself).
void ExpectOutputsAfterFault(const ScratchFolder& folder, const FaultAt& fault,
                             const std::map<std::string, std::string>& new_outputs) {
  const Tree tree = Snapshot(folder.Path());
  EXPECT_EQ(TemporaryFiles(tree), "");
  EXPECT_EQ(tree.at(kName + fault.files.input_ending), fault.files.input);
  for (size_t i = 0; i < fault.files.output_endings.size(); ++i) {
    const std::string& ending = fault.files.output_endings[i];
    const std::string expected = i < fault.output ? new_outputs.at(ending) : EarlierBytes(ending);
    EXPECT_EQ(tree.at(kName + ending), expected) << ending;
  }
  EXPECT_EQ(tree.size(), 1 + fault.files.output_endings.size());
}

TEST(OutputFaultTest, DiskFullInTheMiddleOfEachOutputLeavesItsEarlierBytes) {
  for (const FaultAt& fault : EveryOutput()) {
    SCOPED_TRACE(CaseName(fault));
    const auto new_outputs = NewOutputs(fault.files);
    // A file-size limit halfway into the faulty output: the outputs before it
    // fit, the faulty one is cut after some of its bytes were written.
    size_t limit = new_outputs.at(fault.files.output_endings[fault.output]) .size() / 2;
    for (size_t i = 0; i < fault.output; ++i) {
      const size_t before = new_outputs.at(fault.files.output_endings[i]).size();
      ASSERT_LT(before, 2 * limit) << "the outputs before the faulty one must fit";
      limit = std::max(limit, before);
    }
    ScratchFolder folder;
    PrepareFolder(folder, fault.files);
    const std::string shown = InChild([&] {
      // Writes past the limit fail with EFBIG instead of killing the process.
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
      if (setrlimit(RLIMIT_FSIZE, &size) != 0) return std::string("setrlimit failed");
      ModuleState state;
      return Click(fault.files.command, folder.Path(), kName, state);
    });
    EXPECT_EQ(shown, "error: I/O error 112.");
    ExpectOutputsAfterFault(folder, fault, new_outputs);
  }
}

TEST(OutputFaultTest, ReadOnlyOutputIsRefusedAndKeepsItsBytes) {
  for (const FaultAt& fault : EveryOutput()) {
    SCOPED_TRACE(CaseName(fault));
    const auto new_outputs = NewOutputs(fault.files);
    ScratchFolder folder;
    PrepareFolder(folder, fault.files);
    // Every output writable by anyone but the faulty one, which nobody may write.
    for (const std::string& ending : fault.files.output_endings) {
      ASSERT_EQ(chmod((folder / (kName + ending)).c_str(), 0666), 0);
    }
    const std::string faulty = folder / (kName + fault.files.output_endings[fault.output]);
    ASSERT_EQ(chmod(faulty.c_str(), 0444), 0);
    // As root a read-only file opens for writing: the command runs as the
    // unprivileged user nobody, in a folder that user may write.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
    const std::string shown = InChild([&] {
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
        return std::string("cannot become nobody");
      }
      ModuleState state;
      return Click(fault.files.command, folder.Path(), kName, state);
    });
    EXPECT_EQ(shown, "error: File access denied.");
    ExpectOutputsAfterFault(folder, fault, new_outputs);
  }
}

TEST(OutputFaultTest, FolderInPlaceOfAnOutputIsRefusedAndLeftAlone) {
  for (const FaultAt& fault : EveryOutput()) {
    SCOPED_TRACE(CaseName(fault));
    const auto new_outputs = NewOutputs(fault.files);
    ScratchFolder folder;
    PrepareFolder(folder, fault.files);
    const std::string faulty = folder / (kName + fault.files.output_endings[fault.output]);
    std::filesystem::remove(faulty);
    std::filesystem::create_directory(faulty);
    WriteBytes(faulty + "/inside", "kept");
    ModuleState state;
    EXPECT_EQ(Click(fault.files.command, folder.Path(), kName, state), "error: File access denied.");
    EXPECT_FALSE(state.WorkFile.IsOpen());

    Tree tree = Snapshot(folder.Path());
    EXPECT_EQ(tree.at(kName + fault.files.output_endings[fault.output]), "<folder>");
    EXPECT_EQ(tree.at(kName + fault.files.output_endings[fault.output] + "/inside"), "kept");
    EXPECT_EQ(TemporaryFiles(tree), "");
    for (size_t i = 0; i < fault.files.output_endings.size(); ++i) {
      if (i == fault.output) continue;
      const std::string& ending = fault.files.output_endings[i];
      EXPECT_EQ(tree.at(kName + ending), i < fault.output ? new_outputs.at(ending) : EarlierBytes(ending));
    }
  }
}

// A symbolic link in an output's place, pointing out of the folder: the new
// file replaces the link, and what it pointed to is not touched.
TEST(OutputFaultTest, LinkInPlaceOfAnOutputIsReplacedNotFollowed) {
  for (const FaultAt& fault : EveryOutput()) {
    SCOPED_TRACE(CaseName(fault));
    ScratchFolder root;
    std::filesystem::create_directory(root / "work");
    const std::string folder = root / "work/";
    WriteBytes(folder + kName + fault.files.input_ending, fault.files.input);
    WriteBytes(root / "outside", "not to be written");
    const std::string link = folder + kName + fault.files.output_endings[fault.output];
    std::filesystem::create_symlink("../outside", link);
    ModuleState state;
    EXPECT_EQ(Click(fault.files.command, folder, kName, state).rfind("status: ", 0), 0u);
    EXPECT_EQ(ReadBytes(root / "outside"), "not to be written");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(link)));
    EXPECT_EQ(TemporaryFiles(Snapshot(root.Path())), "");
  }
}

// A folder field naming a folder that is not there, or a file: the input
// cannot be present, so the message box reports it and nothing is written.
TEST(OutputFaultTest, MissingFolderShowsTheMessageBoxAndWritesNothing) {
  ScratchFolder folder;
  WriteBytes(folder / "plain", "a file, not a folder");
  const Tree before = Snapshot(folder.Path());
  for (const std::string& missing : {folder / "missing/", folder / "missing/deeper/", folder / "plain/"}) {
    SCOPED_TRACE(missing);
    ModuleState state;
    EXPECT_EQ(Click(Command::kScriptBuilder, missing, kName, state),
              "message: \xD4\xE0\xE9\xEB \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED");
    EXPECT_EQ(Click(Command::kCentreCalculator, missing, kName, state),
              "message: \xD4\xE0\xE9\xEB " + missing + kName + "_p.dat \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED");
    EXPECT_FALSE(state.WorkFile.IsOpen());
  }
  EXPECT_EQ(Snapshot(folder.Path()), before);
}

// File names are at most 259 characters: a stem whose input name is exactly
// 259 long runs, one character more finds no input although the file exists.
TEST(OutputFaultTest, NamesLongerThan259CharactersFindNoInput) {
  for (const CommandFiles& files : BothCommands()) {
    SCOPED_TRACE(files.input_ending);
    ScratchFolder folder;
    const size_t fitting = 259 - folder.Path().size() - files.input_ending.size();
    const std::string name_259(fitting, 'n');
    const std::string name_260(fitting + 1, 'n');
    WriteBytes(folder / (name_259 + files.input_ending), files.input);
    WriteBytes(folder / (name_260 + files.input_ending), files.input);
    ModuleState state;
    EXPECT_EQ(Click(files.command, folder.Path(), name_259, state).rfind("status: ", 0), 0u);
    const Tree after_259 = Snapshot(folder.Path());
    const std::string shown = Click(files.command, folder.Path(), name_260, state);
    if (files.command == Command::kScriptBuilder) {
      EXPECT_EQ(shown, "message: \xD4\xE0\xE9\xEB \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED");
    } else {
      EXPECT_EQ(shown, "message: \xD4\xE0\xE9\xEB " + folder.Path() + name_260 +
                           "_p.dat \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED");
    }
    EXPECT_EQ(Snapshot(folder.Path()), after_259);
  }
}

}  // namespace
}  // namespace vodosbor::testing
