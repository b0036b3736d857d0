// The program's entry in the taskbar. The taskbar shows the caption of a
// top-level window that no other window owns; the main window's caption has
// texts of its own (ВОДОСБОР, then row numbers), so the entry belongs to this
// window instead: it has no size, carries the application title and the
// program icon, and owns the main window. Minimising the main window
// minimises this one, which hides the main window until it is restored.
//   title "Vodosbor", main window "ВОДОСБОР": the taskbar reads Vodosbor
#ifndef VODOSBOR_APP_WIN32_WIN32_APPLICATION_WINDOW_H_
#define VODOSBOR_APP_WIN32_WIN32_APPLICATION_WINDOW_H_

#include <windows.h>

#include <string>

namespace vodosbor {

class Win32ApplicationWindow {
 public:
  // Created hidden, at the given point of the screen.
  Win32ApplicationWindow(HINSTANCE instance, const std::wstring& title, HICON icon,
                         HICON small_icon, POINT place);
  ~Win32ApplicationWindow();
  Win32ApplicationWindow(const Win32ApplicationWindow&) = delete;
  Win32ApplicationWindow& operator=(const Win32ApplicationWindow&) = delete;

  HWND Handle() const { return window_; }

  // The window that it hides when minimised, shows again when restored and
  // asks to close when the taskbar entry is closed.
  void SetMainWindow(HWND main) { main_ = main; }

  // Puts the entry into the taskbar: minimised for a launch that asks for
  // that (the main window then shows when it is restored), otherwise as it
  // is, without taking the activation.
  void Show(bool minimised);
  // Minimises the entry, and with it the main window.
  void Minimise();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT Receive(UINT message, WPARAM w, LPARAM l);
  void Restored();
  void PassActivation();

  HWND window_ = nullptr;
  HWND main_ = nullptr;
  bool minimised_ = false;
};

}  // namespace vodosbor

#endif  // VODOSBOR_APP_WIN32_WIN32_APPLICATION_WINDOW_H_
