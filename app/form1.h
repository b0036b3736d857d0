// The main window's commands: the two buttons and the click dispatch that
// shows a failure in the error box. TForm1 speaks to its window only through
// CommandWindow, so every front end runs the same commands.
#ifndef VODOSBOR_APP_FORM1_H_
#define VODOSBOR_APP_FORM1_H_

#include <string>
#include <string_view>

#include "commands/command_window.h"
#include "commands/module_state.h"

namespace vodosbor {

class TForm1 {
 public:
  TForm1(CommandWindow& window, ModuleState& state) : window_(window), state_(state) {}

  // The script builder: contour file -> corner file and script file.
  void Button1Click(void* sender);
  // The centre calculator: blanked point file -> centre file.
  void Button2Click(void* sender);

  // Runs a click's command; a failure that leaves it is shown in the error box.
  void Click1() { Dispatch(&TForm1::Button1Click); }
  void Click2() { Dispatch(&TForm1::Button2Click); }

  // The folder text followed directly by the name text.
  std::string FileStem();

 private:
  void Dispatch(void (TForm1::*command)(void*));

  CommandWindow& window_;
  ModuleState& state_;
};

// The error box's text of a failure message: a full stop is added when the
// message is not empty and its last character's code is above that of ".".
//   "File not found" -> "File not found."   "I/O error 32" -> "I/O error 32."
//   "Done." -> "Done."   "(x)" -> "(x)"   "" -> ""
std::string ErrorBoxText(std::string_view message);

}  // namespace vodosbor

#endif  // VODOSBOR_APP_FORM1_H_
