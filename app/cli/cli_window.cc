#include "app/cli/cli_window.h"

#include "app/cli/cli_platform.h"
#include "app/field_texts.h"
#include "text/failures.h"

namespace vodosbor {

namespace {
constexpr auto kProgressInterval = std::chrono::milliseconds(250);
constexpr uint32_t kCallsBetweenClockReads = 4096;

std::string FieldText(const std::string& argument, std::string_view refusal) {
  if (argument.find(kLostCharacter) != std::string::npos) throw Failure(std::string(refusal));
  return argument;
}
}  // namespace

CliWindow::~CliWindow() { EndProgress(); }

std::string CliWindow::FolderText() { return FieldText(folder_, texts::kFolderNotInCodePage); }

std::string CliWindow::NameText() { return FieldText(name_, texts::kNameNotInCodePage); }

void CliWindow::SetCaption(std::string_view text) {
  // The clock is read only every few thousand rows, so a million rows cost
  // next to nothing; at most four lines a second reach the terminal.
  if (!show_progress_ || ++calls_ % kCallsBetweenClockReads != 0) return;
  auto now = std::chrono::steady_clock::now();
  if (now - last_shown_ < kProgressInterval) return;
  last_shown_ = now;
  progress_shown_ = true;
  PrintError("\r" + std::string(text));
}

void CliWindow::EndProgress() {
  if (!progress_shown_) return;
  progress_shown_ = false;
  PrintError("\r\x1b[K");
}

}  // namespace vodosbor
