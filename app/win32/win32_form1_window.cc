#include "app/win32/win32_form1_window.h"

#include <algorithm>

#include "app/win32/win32_form1_layout.h"
#include "app/win32/win32_text.h"
#include "text/decimal_mark.h"
#include "text/float_env.h"

namespace vodosbor {
namespace {

constexpr int kScrollLine = 8;  // pixels per click on a scroll bar's arrow, at 96 dpi

// A dialog template without controls: the controls are made from the table,
// in pixels, when the dialog starts. The frame is a sizeable window with
// title bar, system menu, minimise and maximise buttons.
struct EmptyDialogTemplate {
  DLGTEMPLATE header;
  WORD menu = 0;
  WORD window_class = 0;  // the system's dialog class
  WORD title = 0;         // set from the table
};

// The screen's dots per inch, which the system gives a program that says
// it scales itself (its manifest).
int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kDesignDpi;
}

HFONT CreateFormFont(bool bold, int dpi) {
  return CreateFontW(-ScaledToDpi(kForm1Window.font_height, dpi), 0, 0, 0,
                     bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                     FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, kForm1FontFace);
}

struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD extended_style;
};

ControlClass ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::kLabel:
      // Never wraps and shows "&" as itself.
      return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    case ControlKind::kEdit:
      return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ControlKind::kButton:
      return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
  }
  return {L"STATIC", 0, 0};
}

}  // namespace

Win32Form1Window::Win32Form1Window(HINSTANCE instance, ModuleState& state,
                                   std::wstring application_title)
    : instance_(instance),
      application_title_(std::move(application_title)),
      form_(*this, state),
      dpi_(ScreenDpi()),
      caption_(std::string(kForm1Window.caption),
               [this](const std::string& text) {
                 SetWindowTextW(window_, WideFromProgramText(text).c_str());
               }) {
  font_ = CreateFormFont(false, dpi_);
  bold_font_ = CreateFormFont(true, dpi_);
  background_ = CreateSolidBrush(ColourRef(kForm1Window.background));
  icon_ = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
  small_icon_ = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                              GetSystemMetrics(SM_CXSMICON),
                                              GetSystemMetrics(SM_CYSMICON), 0));
  application_ = std::make_unique<Win32ApplicationWindow>(
      instance, application_title_, icon_, small_icon_,
      POINT{ScaledToDpi(kForm1Window.left, dpi_), ScaledToDpi(kForm1Window.top, dpi_)});
  if (application_->Handle() == nullptr) return;
  EmptyDialogTemplate dialog = {};
  dialog.header.style = WS_OVERLAPPEDWINDOW;
  window_ = CreateDialogIndirectParamW(instance, &dialog.header, application_->Handle(),
                                       &DialogProcedure, reinterpret_cast<LPARAM>(this));
  application_->SetMainWindow(window_);
}

Win32Form1Window::~Win32Form1Window() {
  if (IsWindow(window_)) DestroyWindow(window_);
  application_.reset();  // it shows the icons
  DeleteObject(font_);
  DeleteObject(bold_font_);
  DeleteObject(background_);
  if (icon_ != nullptr) DestroyIcon(icon_);
  if (small_icon_ != nullptr) DestroyIcon(small_icon_);
}

void Win32Form1Window::Show(int show_command) {
  bool minimised = show_command == SW_SHOWMINNOACTIVE || show_command == SW_SHOWMINIMIZED ||
                   show_command == SW_MINIMIZE || show_command == SW_FORCEMINIMIZE;
  application_->Show(minimised);
  if (minimised) return;
  ShowWindow(window_, show_command);
  UpdateWindow(window_);
}

INT_PTR CALLBACK Win32Form1Window::DialogProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, l);
    auto* self = reinterpret_cast<Win32Form1Window*>(l);
    self->window_ = window;
  }
  auto* self = reinterpret_cast<Win32Form1Window*>(GetWindowLongPtrW(window, DWLP_USER));
  return self == nullptr ? FALSE : self->Receive(message, w, l);
}

INT_PTR Win32Form1Window::Receive(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_INITDIALOG: {
      const WindowDescription& form = kForm1Window;
      SetWindowTextW(window_, WideFromProgramText(form.caption).c_str());
      SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
      SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon_));
      SetWindowPos(window_, nullptr, ScaledToDpi(form.left, dpi_), ScaledToDpi(form.top, dpi_),
                   ScaledToDpi(form.width, dpi_), ScaledToDpi(form.height, dpi_),
                   SWP_NOZORDER | SWP_NOACTIVATE);
      CreateControls();
      UpdateScrollBars();
      // The dialog gives the focus to its first tab stop, Edit1, when it is
      // first activated.
      return FALSE;
    }
    case WM_CTLCOLORDLG:
      return reinterpret_cast<INT_PTR>(background_);
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<INT_PTR>(
          LabelColours(reinterpret_cast<HWND>(l), reinterpret_cast<HDC>(w)));
    case WM_COMMAND:
      if (HIWORD(w) == BN_CLICKED) Click(LOWORD(w));
      // Enter (IDOK) and Escape (IDCANCEL) start nothing and close nothing.
      return TRUE;
    case WM_SYSCOMMAND:
      // The window minimises with its taskbar entry, which hides it; owned
      // by that entry, it would otherwise shrink to a caption on the desktop.
      if ((w & 0xFFF0) == SC_MINIMIZE) {
        application_->Minimise();
        return TRUE;
      }
      return FALSE;
    case WM_SIZE:
      UpdateScrollBars();
      return TRUE;
    case WM_HSCROLL:
      Scroll(SB_HORZ, LOWORD(w));
      return TRUE;
    case WM_VSCROLL:
      Scroll(SB_VERT, LOWORD(w));
      return TRUE;
    case WM_SETTINGCHANGE:
      // The user changed the regional settings: numbers follow them again.
      LoadSystemDecimalMark();
      return FALSE;
    case WM_CLOSE:
      DestroyWindow(window_);
      return TRUE;
    case WM_DESTROY:
      PostQuitMessage(0);
      return TRUE;
    default:
      return FALSE;
  }
}

void Win32Form1Window::CreateControls() {
  std::vector<std::pair<int, HWND>> tab_stops;
  for (size_t i = 0; i < kForm1Controls.size(); ++i) {
    const ControlDescription& control = kForm1Controls[i];
    ControlClass kind = ClassOf(control.kind);
    HWND handle = CreateWindowExW(
        kind.extended_style, kind.name, WideFromProgramText(control.text).c_str(),
        WS_CHILD | WS_VISIBLE | kind.style, ScaledToDpi(control.left, dpi_),
        ScaledToDpi(control.top, dpi_), ScaledToDpi(control.width, dpi_),
        ScaledToDpi(control.height, dpi_), window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlIdAt(i))),
        instance_, nullptr);
    HFONT font = control.style == TextStyle::kBold ? bold_font_ : font_;
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (control.kind == ControlKind::kLabel) {
      labels_.push_back({handle, ColourRef(control.colour)});
      FitLabelToText(handle);
    }
    if (control.tab_order != kNoTabStop) tab_stops.emplace_back(control.tab_order, handle);
  }
  // The dialog manager tabs through the controls in their z-order: put the
  // fields and buttons last in it, in the table's tab order.
  std::sort(tab_stops.begin(), tab_stops.end());
  for (const auto& [order, handle] : tab_stops) {
    SetWindowPos(handle, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

std::string Win32Form1Window::ControlText(int id) const {
  HWND control = Control(id);
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  int length = GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(std::max(length, 0)));
  return ProgramTextFromWide(text);
}

// A label keeps its left and top edges; width and height follow its text.
void Win32Form1Window::FitLabelToText(HWND label) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(label)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(label, text.data(), static_cast<int>(text.size()))));
  HDC dc = GetDC(label);
  auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
  HGDIOBJ earlier = SelectObject(dc, font);
  SIZE size = {0, 0};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, earlier);
  ReleaseDC(label, dc);
  SetWindowPos(label, nullptr, 0, 0, size.cx, metrics.tmHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HBRUSH Win32Form1Window::LabelColours(HWND label, HDC dc) {
  for (const Label& candidate : labels_) {
    if (candidate.handle == label) {
      SetTextColor(dc, candidate.colour);
      break;
    }
  }
  SetBkColor(dc, ColourRef(kForm1Window.background));
  return background_;
}

void Win32Form1Window::SetLabelText(int id, std::string_view text) {
  HWND label = Control(id);
  SetWindowTextW(label, WideFromProgramText(text).c_str());
  FitLabelToText(label);
  InvalidateRect(label, nullptr, TRUE);
  UpdateScrollBars();
}

SIZE Win32Form1Window::ControlsExtent() const {
  SIZE extent = {0, 0};
  for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    RECT place;
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
    extent.cx = std::max(extent.cx, place.right + scroll_.x);
    extent.cy = std::max(extent.cy, place.bottom + scroll_.y);
  }
  return extent;
}

void Win32Form1Window::UpdateScrollBars() {
  SIZE extent = ControlsExtent();
  // Showing one bar narrows the client area in the other direction, which
  // may then need its bar too: a second pass settles it.
  for (int pass = 0; pass < 2; ++pass) {
    RECT client;
    GetClientRect(window_, &client);
    struct {
      int bar;
      LONG extent;
      LONG page;
    } bars[] = {{SB_HORZ, extent.cx, client.right}, {SB_VERT, extent.cy, client.bottom}};
    for (const auto& b : bars) {
      SCROLLINFO info = {};
      info.cbSize = sizeof info;
      info.fMask = SIF_RANGE | SIF_PAGE;
      info.nMin = 0;
      info.nMax = b.extent - 1;
      info.nPage = static_cast<UINT>(std::max<LONG>(b.page, 0));
      SetScrollInfo(window_, b.bar, &info, TRUE);
      // A bigger client area may leave the controls scrolled too far.
      ScrollTo(b.bar, b.bar == SB_HORZ ? scroll_.x : scroll_.y);
    }
  }
}

void Win32Form1Window::ScrollTo(int bar, int position) {
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  GetScrollInfo(window_, bar, &info);
  int last = std::max(0, info.nMax - info.nMin + 1 - static_cast<int>(info.nPage));
  position = std::clamp(position, 0, last);
  LONG& current = bar == SB_HORZ ? scroll_.x : scroll_.y;
  int delta = position - current;
  if (delta != 0) {
    current = position;
    ScrollWindowEx(window_, bar == SB_HORZ ? -delta : 0, bar == SB_VERT ? -delta : 0, nullptr,
                   nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  }
  SetScrollPos(window_, bar, position, TRUE);
}

void Win32Form1Window::Scroll(int bar, WORD request) {
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP: position -= ScaledToDpi(kScrollLine, dpi_); break;
    case SB_LINEDOWN: position += ScaledToDpi(kScrollLine, dpi_); break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
  }
  ScrollTo(bar, position);
}

void Win32Form1Window::Click(int id) {
  // System code run since the last command (drawing, message boxes) may
  // have left the floating-point unit in another state.
  EstablishFloatingPointEnvironment();
  if (id == kButton1Id) {
    form_.Click1();
  } else if (id == kButton2Id) {
    form_.Click2();
  } else {
    return;
  }
  caption_.Finish();
}

std::string Win32Form1Window::FolderText() { return ControlText(kEdit1Id); }
std::string Win32Form1Window::NameText() { return ControlText(kEdit2Id); }

void Win32Form1Window::SetScriptStatus(std::string_view text) { SetLabelText(kLabel4Id, text); }
void Win32Form1Window::SetCentreStatus(std::string_view text) { SetLabelText(kLabel5Id, text); }

void Win32Form1Window::SetCaption(std::string_view text) { caption_.Set(text); }

void Win32Form1Window::ShowMessage(std::string_view text) {
  MessageBoxW(window_, WideFromProgramText(text).c_str(), application_title_.c_str(), MB_OK);
}

void Win32Form1Window::ShowError(std::string_view text) {
  // The caption shows the last row stored while the box is open, not an
  // earlier one that the throttle last drew.
  caption_.Finish();
  MessageBoxW(window_, WideFromProgramText(text).c_str(), application_title_.c_str(),
              MB_OK | MB_ICONSTOP);
}

}  // namespace vodosbor
