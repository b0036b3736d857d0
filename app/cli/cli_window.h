// The command-line front end's window: the two fields come from the
// arguments, and what a command shows is kept until it has ended, to be
// printed then. The caption's row numbers become a progress line on a
// terminal. A field whose argument held a character that Windows-1251
// cannot hold refuses the command as the desktop window's field does.
#ifndef VODOSBOR_APP_CLI_CLI_WINDOW_H_
#define VODOSBOR_APP_CLI_CLI_WINDOW_H_

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "commands/command_window.h"

namespace vodosbor {

class CliWindow : public CommandWindow {
 public:
  CliWindow(std::string folder, std::string name, bool show_progress)
      : folder_(std::move(folder)), name_(std::move(name)), show_progress_(show_progress) {}
  ~CliWindow() override;

  std::string FolderText() override;
  std::string NameText() override;
  void SetScriptStatus(std::string_view text) override { status_ = std::string(text); }
  void SetCentreStatus(std::string_view text) override { status_ = std::string(text); }
  void SetCaption(std::string_view text) override;
  void ShowMessage(std::string_view text) override { message_ = std::string(text); }
  void ShowError(std::string_view text) override { error_ = std::string(text); }

  const std::optional<std::string>& Status() const { return status_; }
  const std::optional<std::string>& Message() const { return message_; }
  const std::optional<std::string>& Error() const { return error_; }

  // Clears a progress line from the terminal.
  void EndProgress();

 private:
  std::string folder_;
  std::string name_;
  bool show_progress_;
  std::optional<std::string> status_, message_, error_;
  uint32_t calls_ = 0;
  bool progress_shown_ = false;
  std::chrono::steady_clock::time_point last_shown_{};
};

}  // namespace vodosbor

#endif  // VODOSBOR_APP_CLI_CLI_WINDOW_H_
