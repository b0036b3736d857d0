#include "app/win32/win32_application_window.h"

namespace vodosbor {
namespace {
constexpr wchar_t kClassName[] = L"VodosborApplication";
constexpr UINT kPassActivation = WM_APP;
}  // namespace

Win32ApplicationWindow::Win32ApplicationWindow(HINSTANCE instance, const std::wstring& title,
                                               HICON icon, HICON small_icon, POINT place) {
  WNDCLASSEXW window_class = {};
  window_class.cbSize = sizeof window_class;
  if (!GetClassInfoExW(instance, kClassName, &window_class)) {
    window_class.lpfnWndProc = &Procedure;
    window_class.hInstance = instance;
    window_class.lpszClassName = kClassName;
    RegisterClassExW(&window_class);
  }
  // A caption and a system menu give the taskbar entry its menu (restore,
  // minimise, close); the window itself has no size and is never seen.
  window_ = CreateWindowExW(0, kClassName, title.c_str(),
                            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, place.x, place.y,
                            0, 0, nullptr, nullptr, instance, this);
  if (window_ == nullptr) return;
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon));
}

Win32ApplicationWindow::~Win32ApplicationWindow() {
  if (IsWindow(window_)) DestroyWindow(window_);
}

void Win32ApplicationWindow::Show(bool minimised) {
  if (minimised) {
    ShowWindow(window_, SW_SHOWMINNOACTIVE);
  } else {
    // Not ShowWindow: its first call in a process may take the launch's
    // show command, which belongs to the main window.
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void Win32ApplicationWindow::Minimise() { ShowWindow(window_, SW_MINIMIZE); }

LRESULT CALLBACK Win32ApplicationWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<Win32ApplicationWindow*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Win32ApplicationWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return self == nullptr ? DefWindowProcW(window, message, w, l) : self->Receive(message, w, l);
}

LRESULT Win32ApplicationWindow::Receive(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_SIZE:
      if (w == SIZE_MINIMIZED) {
        minimised_ = true;
        if (main_ != nullptr) ShowWindow(main_, SW_HIDE);
      } else if (minimised_) {
        minimised_ = false;
        Restored();
      }
      return 0;
    case WM_ACTIVATE:
      // Activated (from the taskbar, say): once the activation has settled,
      // pass it on to the window that the user works in.
      if (LOWORD(w) != WA_INACTIVE) PostMessageW(window_, kPassActivation, 0, 0);
      return DefWindowProcW(window_, message, w, l);
    case kPassActivation:
      if (GetActiveWindow() == window_) PassActivation();
      return 0;
    case WM_CLOSE:
      // Closed from the taskbar: the main window closes as by its own close
      // button, unless a box it opened is still waiting for the user.
      if (main_ == nullptr) {
        DestroyWindow(window_);
      } else if (IsWindowEnabled(main_)) {
        PostMessageW(main_, WM_CLOSE, 0, 0);
      }
      return 0;
    default:
      return DefWindowProcW(window_, message, w, l);
  }
}

void Win32ApplicationWindow::Restored() {
  if (main_ != nullptr) ShowWindow(main_, SW_SHOW);
}

// To the main window, or to the box that it opened and waits for.
void Win32ApplicationWindow::PassActivation() {
  if (main_ == nullptr || !IsWindowVisible(main_)) return;
  HWND target = IsWindowEnabled(main_) ? main_ : GetWindow(main_, GW_ENABLEDPOPUP);
  if (target != nullptr) SetActiveWindow(target);
}

}  // namespace vodosbor
