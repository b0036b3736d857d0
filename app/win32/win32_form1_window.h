// The main window on Windows: a dialog box built with the Win32 API itself
// from the window's description (app/form1_description.h), scaled to the
// screen's dots per inch. It runs TForm1's commands on the clicks of its
// buttons and is their CommandWindow. Its taskbar entry, which shows the
// application title, is the window that owns it (win32_application_window.h).
#ifndef VODOSBOR_APP_WIN32_WIN32_FORM1_WINDOW_H_
#define VODOSBOR_APP_WIN32_WIN32_FORM1_WINDOW_H_

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/throttled_caption.h"
#include "app/win32/win32_application_window.h"
#include "commands/command_window.h"
#include "commands/module_state.h"

namespace vodosbor {

class Win32Form1Window : public CommandWindow {
 public:
  // Creates the window hidden; Show() shows it.
  Win32Form1Window(HINSTANCE instance, ModuleState& state, std::wstring application_title);
  ~Win32Form1Window() override;
  Win32Form1Window(const Win32Form1Window&) = delete;
  Win32Form1Window& operator=(const Win32Form1Window&) = delete;

  HWND Handle() const { return window_; }
  // Shows the window and its taskbar entry as the launch asked:
  // SW_SHOWNORMAL, SW_SHOWMAXIMIZED; SW_SHOWMINNOACTIVE minimises the entry,
  // and the window shows when the user restores it.
  void Show(int show_command);

  std::string FolderText() override;
  std::string NameText() override;
  void SetScriptStatus(std::string_view text) override;
  void SetCentreStatus(std::string_view text) override;
  void SetCaption(std::string_view text) override;
  void ShowMessage(std::string_view text) override;
  void ShowError(std::string_view text) override;

 private:
  struct Label {
    HWND handle;
    COLORREF colour;
  };

  static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM w, LPARAM l);
  INT_PTR Receive(UINT message, WPARAM w, LPARAM l);

  void CreateControls();
  HWND Control(int id) const { return GetDlgItem(window_, id); }
  std::string ControlText(int id) const;
  void SetLabelText(int id, std::string_view text);
  void FitLabelToText(HWND label);
  HBRUSH LabelColours(HWND label, HDC dc);

  // Automatic scrolling: a scroll bar for each direction in which a control
  // reaches beyond the client area.
  SIZE ControlsExtent() const;
  void UpdateScrollBars();
  void ScrollTo(int bar, int position);
  void Scroll(int bar, WORD request);

  void Click(int id);

  HINSTANCE instance_;
  std::wstring application_title_;
  TForm1 form_;
  // The screen's dots per inch, by which the description's pixels scale.
  int dpi_;
  std::unique_ptr<Win32ApplicationWindow> application_;
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  HFONT bold_font_ = nullptr;
  HBRUSH background_ = nullptr;
  HICON icon_ = nullptr;
  HICON small_icon_ = nullptr;
  std::vector<Label> labels_;
  POINT scroll_ = {0, 0};
  // Drawn at most a few times a second while a command sets it; the last
  // text set is drawn when the command ends.
  ThrottledCaption caption_;
};

}  // namespace vodosbor

#endif  // VODOSBOR_APP_WIN32_WIN32_FORM1_WINDOW_H_
