// vodosbor.exe: the program's entry on Windows. It reads no command line:
// it shows the main window as the launch asks and runs until it is closed.
#include <windows.h>

#include <string>

#include "app/application_title.h"
#include "app/win32/win32_form1_window.h"
#include "app/win32/win32_text.h"
#include "commands/module_state.h"
#include "text/float_env.h"

namespace vodosbor {
namespace {

// The title of both boxes, from the program file's name: TOOL.EXE gives Tool.
std::wstring ProgramApplicationTitle() {
  std::wstring file(MAX_PATH, L'\0');
  DWORD length = 0;
  while ((length = GetModuleFileNameW(nullptr, file.data(), static_cast<DWORD>(file.size()))) ==
         file.size()) {
    file.resize(file.size() * 2);
  }
  file.resize(length);
  return WideFromProgramText(ApplicationTitle(ProgramTextFromWide(file)));
}

int Run(HINSTANCE instance, int show_command) {
  EstablishFloatingPointEnvironment();
  // The module state outlives the window: the window is destroyed first,
  // then the tables are released.
  ModuleState state;
  Win32Form1Window window(instance, state, ProgramApplicationTitle());
  if (window.Handle() == nullptr) return 1;
  window.Show(show_command);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The dialog manager moves the focus with Tab and Shift+Tab and presses
    // a focused button with Space or Enter.
    if (!IsDialogMessageW(window.Handle(), &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return 0;
}

}  // namespace
}  // namespace vodosbor

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show_command) {
  return vodosbor::Run(instance, show_command);
}
