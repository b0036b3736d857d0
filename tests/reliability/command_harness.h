// Runs the two commands through the click dispatch of TForm1 behind a test
// double of the window, and looks at what they left in a folder tree.
#ifndef VODOSBOR_TESTS_RELIABILITY_COMMAND_HARNESS_H_
#define VODOSBOR_TESTS_RELIABILITY_COMMAND_HARNESS_H_

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "commands/command_window.h"
#include "commands/module_state.h"
#include "tests/text/scratch_folder.h"

namespace vodosbor::testing {

// What one click showed: "status: ...", "message: ...", "error: ..." or
// "nothing" (texts in the program's 8-bit text).
class RecordingWindow : public CommandWindow {
 public:
  RecordingWindow(std::string folder, std::string name)
      : folder_(std::move(folder)), name_(std::move(name)) {}
  std::string FolderText() override { return folder_; }
  std::string NameText() override { return name_; }
  void SetScriptStatus(std::string_view text) override { Show("status: ", text); }
  void SetCentreStatus(std::string_view text) override { Show("status: ", text); }
  void SetCaption(std::string_view text) override {
    if (on_caption) on_caption(text);
  }
  void ShowMessage(std::string_view text) override { Show("message: ", text); }
  void ShowError(std::string_view text) override { Show("error: ", text); }

  const std::string& Shown() const { return shown_; }
  std::function<void(std::string_view)> on_caption;

 private:
  void Show(std::string_view kind, std::string_view text) {
    if (shown_ != "nothing") shown_ += " AND ";
    else shown_.clear();
    shown_.append(kind).append(text);
  }
  std::string folder_, name_;
  std::string shown_ = "nothing";
};

enum class Command { kScriptBuilder, kCentreCalculator };

// One click of the command's button; returns what the window showed.
std::string Click(Command command, const std::string& folder, const std::string& name,
                  ModuleState& state, std::function<void(std::string_view)> on_caption = {});

// Every file under a folder, by path relative to it, with its bytes; folders
// appear with the bytes "<folder>".
using Tree = std::map<std::string, std::string>;
Tree Snapshot(const std::string& folder);
// The names in the tree that are temporary files of the file layer.
std::string TemporaryFiles(const Tree& tree);

// A scratch folder on a memory file system when there is one (/dev/shm), so
// that big inputs cost no disk.
class MemoryFolder : public ScratchFolder {
 public:
  MemoryFolder();
};

// Runs body in a forked child and returns what it returned; the child's
// limits, signals and user never reach this process.
std::string InChild(const std::function<std::string()>& body);

// The texts the commands show, built as the program builds them.
std::string ScriptCreatedText(const std::string& stem);
std::string CentreCreatedText(const std::string& stem);

}  // namespace vodosbor::testing

#endif  // VODOSBOR_TESTS_RELIABILITY_COMMAND_HARNESS_H_
