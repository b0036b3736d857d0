// A window for running the commands in tests: fields given, the rest kept.
#ifndef VODOSBOR_TESTS_GRID_TEST_WINDOW_H_
#define VODOSBOR_TESTS_GRID_TEST_WINDOW_H_

#include <string>

#include "commands/command_window.h"

namespace vodosbor::testing {

// Stands in for the command window. Folder and name are fixed at construction, and both status
// setters write one field, so the last status wins. The caption is dropped, and messages and
// errors are kept for the test to read.
class TestWindow : public CommandWindow {
 public:
  TestWindow(std::string folder, std::string name)
      : folder_(std::move(folder)), name_(std::move(name)) {}
  std::string FolderText() override { return folder_; }
  std::string NameText() override { return name_; }
  void SetScriptStatus(std::string_view text) override { status = text; }
  void SetCentreStatus(std::string_view text) override { status = text; }
  void SetCaption(std::string_view) override {}
  void ShowMessage(std::string_view text) override { message = text; }
  void ShowError(std::string_view text) override { error = text; }

  std::string status, message, error;

 private:
  std::string folder_, name_;
};

}  // namespace vodosbor::testing

#endif  // VODOSBOR_TESTS_GRID_TEST_WINDOW_H_
