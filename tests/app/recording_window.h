// A window for the commands' tests: the two fields are set by the test, and
// everything a command shows (status labels, captions, message box, error
// box) is recorded in the order it came.
#ifndef VODOSBOR_TESTS_APP_RECORDING_WINDOW_H_
#define VODOSBOR_TESTS_APP_RECORDING_WINDOW_H_

#include <string>
#include <vector>

#include "commands/command_window.h"

namespace vodosbor::testing {

class RecordingWindow : public CommandWindow {
 public:
  std::string folder;
  std::string name;

  std::vector<std::string> script_statuses;  // Label4, each text set
  std::vector<std::string> centre_statuses;  // Label5, each text set
  std::vector<std::string> captions;
  std::vector<std::string> messages;
  std::vector<std::string> errors;

  std::string FolderText() override { return folder; }
  std::string NameText() override { return name; }
  void SetScriptStatus(std::string_view text) override { script_statuses.emplace_back(text); }
  void SetCentreStatus(std::string_view text) override { centre_statuses.emplace_back(text); }
  void SetCaption(std::string_view text) override { captions.emplace_back(text); }
  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
  void ShowError(std::string_view text) override { errors.emplace_back(text); }

  void Forget() {
    script_statuses.clear();
    centre_statuses.clear();
    captions.clear();
    messages.clear();
    errors.clear();
  }
};

}  // namespace vodosbor::testing

#endif  // VODOSBOR_TESTS_APP_RECORDING_WINDOW_H_
