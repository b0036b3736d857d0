// What the two commands use of a window. The desktop windows and the
// command-line front end each implement it, so that the same commands run
// behind all of them. All texts are the program's 8-bit text (Windows-1251).
#ifndef VODOSBOR_COMMANDS_COMMAND_WINDOW_H_
#define VODOSBOR_COMMANDS_COMMAND_WINDOW_H_

#include <string>
#include <string_view>

namespace vodosbor {

class CommandWindow {
 public:
  virtual ~CommandWindow() = default;

  virtual std::string FolderText() = 0;  // the folder field, Edit1
  virtual std::string NameText() = 0;    // the name field, Edit2

  virtual void SetScriptStatus(std::string_view text) = 0;  // Label4
  virtual void SetCentreStatus(std::string_view text) = 0;  // Label5
  // The window caption; the centre calculator sets it after every row it
  // stores, so it must be cheap: a window may draw it less often, as long as
  // the last text set is what stays.
  virtual void SetCaption(std::string_view text) = 0;

  // The message box; returns when the user has closed it.
  virtual void ShowMessage(std::string_view text) = 0;
  // The error box, with the text that ErrorBoxText made of a failure.
  virtual void ShowError(std::string_view text) = 0;
};

}  // namespace vodosbor

#endif  // VODOSBOR_COMMANDS_COMMAND_WINDOW_H_
