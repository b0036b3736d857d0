// The main window on Windows, driven through its messages (under Wine here;
// it needs a display): its frame and controls as described, label sizes,
// colours and fonts, tab order and first focus, scroll bars, keys that start
// nothing, the caption after the centre calculator, the reload of the
// decimal mark when the settings change, the taskbar entry that carries the
// application title, and the layout scaled to a screen of more than 96 dpi.
#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/win32/win32_form1_layout.h"
#include "app/win32/win32_form1_window.h"
#include "app/win32/win32_text.h"
#include "commands/module_state.h"
#include "text/decimal_mark.h"

namespace vodosbor {
namespace {

std::wstring WindowText(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  return text;
}

// A control's place in the client area of the window.
RECT PlaceOf(HWND control) {
  RECT place;
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

// The size of a control's text in its font: the text's width, one line high.
SIZE TextSize(HWND control) {
  std::wstring text = WindowText(control);
  HDC dc = GetDC(control);
  HGDIOBJ earlier = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size = {0, 0};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, earlier);
  ReleaseDC(control, dc);
  return {size.cx, metrics.tmHeight};
}

// Handles the messages that are waiting, as the message loop would.
void Pump(HWND dialog) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) return;
    if (!IsDialogMessageW(dialog, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

// Handles messages as they come until `done` holds, for at most five
// seconds: under Wine a change of activation reaches the window through the
// X server, some time after the call that caused it.
template <typename Done>
void PumpUntil(HWND dialog, Done done) {
  for (int wait = 0; wait < 500 && !done(); ++wait) {
    Pump(dialog);
    if (!done()) Sleep(10);
  }
}

// What a message box showed, read by a helper thread that then closes it.
struct BoxSeen {
  std::wstring caption;
  std::wstring text;
  bool has_icon = false;
  bool owner_disabled = false;
  std::wstring owner_caption;  // the main window's, while the box is open
};

// Whether a dialog shows an icon: a visible static control of the icon kind
// that holds one.
bool ShowsAnIcon(HWND dialog) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t kind[16] = {};
    GetClassNameW(child, kind, 16);
    bool icon_static = lstrcmpiW(kind, L"Static") == 0 &&
                       (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
    if (icon_static && IsWindowVisible(child) && SendMessageW(child, STM_GETICON, 0, 0) != 0) {
      return true;
    }
  }
  return false;
}

// Waits for the next message box of the application title "Test", notes what
// it shows and presses its OK button, while the test's thread is inside the
// click that opened it.
std::thread CloseNextBox(HWND owner, BoxSeen& seen) {
  return std::thread([owner, &seen] {
    for (int attempt = 0; attempt < 500; ++attempt) {
      HWND box = FindWindowW(L"#32770", L"Test");
      if (box != nullptr && IsWindowVisible(box)) {
        seen.caption = WindowText(box);
        seen.text = WindowText(GetDlgItem(box, 0xFFFF));  // the message text
        seen.has_icon = ShowsAnIcon(box);
        seen.owner_disabled = !IsWindowEnabled(owner);
        seen.owner_caption = WindowText(owner);
        // As a user does, press OK once the box has come to the front: a box
        // closed before it had the activation has none to give back, and
        // under load Wine may not have given it yet.
        for (int wait = 0; wait < 500 && GetForegroundWindow() != box; ++wait) Sleep(10);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return;
      }
      Sleep(10);
    }
  });
}

std::string TempFolder(const char* name) {
  char temp[MAX_PATH + 1] = {};
  GetTempPathA(sizeof temp, temp);
  std::string folder = std::string(temp) + name + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

class Form1WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<Win32Form1Window>(GetModuleHandleW(nullptr), state_, L"Test");
    ASSERT_NE(window_->Handle(), nullptr) << "no window: these tests need a display (DISPLAY, Xvfb)";
    window_->Show(SW_SHOWNORMAL);
    Pump(Dialog());
  }

  HWND Dialog() const { return window_->Handle(); }
  // The window that owns the main window and carries the taskbar entry.
  HWND Entry() const { return GetWindow(Dialog(), GW_OWNER); }
  HWND Control(int id) const { return GetDlgItem(Dialog(), id); }
  HWND Named(const char* name) const {
    for (size_t i = 0; i < kForm1Controls.size(); ++i) {
      if (kForm1Controls[i].name == name) return Control(ControlIdAt(i));
    }
    return nullptr;
  }

  ModuleState state_;
  std::unique_ptr<Win32Form1Window> window_;
};

TEST_F(Form1WindowTest, TheFrameIsAsDescribed) {
  RECT outer;
  GetWindowRect(Dialog(), &outer);
  EXPECT_EQ(outer.left, 620);
  EXPECT_EQ(outer.top, 207);
  EXPECT_EQ(outer.right - outer.left, 256);
  EXPECT_EQ(outer.bottom - outer.top, 245);
  EXPECT_EQ(WindowText(Dialog()), L"\u0412\u041E\u0414\u041E\u0421\u0411\u041E\u0420");  // ВОДОСБОР
  auto style = static_cast<DWORD>(GetWindowLongW(Dialog(), GWL_STYLE));
  for (DWORD part : {WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX}) {
    EXPECT_EQ(style & part, part) << std::hex << part;
  }
  EXPECT_NE(SendMessageW(Dialog(), WM_GETICON, ICON_BIG, 0), 0) << "MAINICON";
}

TEST_F(Form1WindowTest, ControlsStandWhereTheTableSaysAndLabelsFitTheirText) {
  for (size_t i = 0; i < kForm1Controls.size(); ++i) {
    const ControlDescription& control = kForm1Controls[i];
    HWND handle = Control(ControlIdAt(i));
    ASSERT_NE(handle, nullptr) << control.name;
    RECT place = PlaceOf(handle);
    EXPECT_EQ(place.left, control.left) << control.name;
    EXPECT_EQ(place.top, control.top) << control.name;
    EXPECT_EQ(WindowText(handle), WideFromProgramText(control.text)) << control.name;
    if (control.kind == ControlKind::kLabel) {
      // Width and height follow the text in the label's own font.
      SIZE text = TextSize(handle);
      EXPECT_EQ(place.right - place.left, text.cx) << control.name;
      EXPECT_EQ(place.bottom - place.top, text.cy) << control.name;
      // The designed widths were made for the same 11-pixel font: a font of
      // other widths in its place would show here. (Label7's text is ours.)
      if (!control.text.empty() && control.name != "Label7") {
        EXPECT_NEAR(place.right - place.left, control.width, control.width / 10 + 2) << control.name;
      }
    } else {
      EXPECT_EQ(place.right - place.left, control.width) << control.name;
      EXPECT_EQ(place.bottom - place.top, control.height) << control.name;
    }
  }
}

TEST_F(Form1WindowTest, FontsAndColours) {
  struct Case {
    const char* name;
    LONG weight;
    COLORREF text;  // CLR_INVALID: not a coloured label
  } cases[] = {
      {"Label1", FW_BOLD, RGB(255, 255, 0)},   {"Label2", FW_NORMAL, RGB(255, 255, 0)},
      {"Label3", FW_NORMAL, RGB(255, 255, 0)}, {"Label4", FW_NORMAL, RGB(0, 255, 0)},
      {"Label5", FW_NORMAL, RGB(0, 255, 0)},   {"Label7", FW_NORMAL, RGB(255, 255, 255)},
      {"Edit1", FW_NORMAL, CLR_INVALID},        {"Button1", FW_NORMAL, CLR_INVALID},
  };
  HDC dc = CreateCompatibleDC(nullptr);
  for (const Case& c : cases) {
    HWND control = Named(c.name);
    LOGFONTW font = {};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, L"MS Sans Serif") << c.name;
    EXPECT_EQ(font.lfHeight, -11) << c.name;
    EXPECT_EQ(font.lfWeight, c.weight) << c.name;
    if (c.text == CLR_INVALID) continue;
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        Dialog(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
    LOGBRUSH fill = {};
    GetObjectW(brush, sizeof fill, &fill);
    EXPECT_EQ(GetTextColor(dc), c.text) << c.name;
    EXPECT_EQ(fill.lbColor, RGB(0, 128, 128)) << c.name << ": the teal of the window";
  }
  auto background = reinterpret_cast<HBRUSH>(
      SendMessageW(Dialog(), WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(Dialog())));
  LOGBRUSH fill = {};
  GetObjectW(background, sizeof fill, &fill);
  EXPECT_EQ(fill.lbColor, RGB(0, 128, 128));
  DeleteDC(dc);
}

TEST_F(Form1WindowTest, FocusStartsInEdit1AndTabGoesRound) {
  SetForegroundWindow(Dialog());
  Pump(Dialog());
  EXPECT_EQ(GetFocus(), Named("Edit1"));
  const char* order[] = {"Edit1", "Edit2", "Button1", "Button2", "Edit1"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(GetNextDlgTabItem(Dialog(), Named(order[i]), FALSE), Named(order[i + 1])) << order[i];
    EXPECT_EQ(GetNextDlgTabItem(Dialog(), Named(order[i + 1]), TRUE), Named(order[i])) << order[i + 1];
  }
}

TEST_F(Form1WindowTest, EnterAndEscapeStartNothingAndCloseNothing) {
  SetWindowTextW(Named("Edit1"), L"Z:\\nowhere\\");
  SendMessageW(Dialog(), WM_COMMAND, IDOK, 0);
  SendMessageW(Dialog(), WM_COMMAND, IDCANCEL, 0);
  Pump(Dialog());
  EXPECT_TRUE(IsWindow(Dialog()));
  EXPECT_TRUE(IsWindowVisible(Dialog()));
}

TEST_F(Form1WindowTest, AWideStatusTextBringsAHorizontalScrollBarAndTheWindowKeepsItsSize) {
  auto has = [&](DWORD bar) { return (GetWindowLongW(Dialog(), GWL_STYLE) & bar) != 0; };
  EXPECT_FALSE(has(WS_HSCROLL));
  EXPECT_FALSE(has(WS_VSCROLL));
  RECT before;
  GetWindowRect(Dialog(), &before);
  window_->SetScriptStatus(std::string(80, 'W'));
  Pump(Dialog());
  EXPECT_TRUE(has(WS_HSCROLL));
  RECT after;
  GetWindowRect(Dialog(), &after);
  EXPECT_TRUE(EqualRect(&before, &after));
  // Scrolling moves the controls, and a bigger window brings them back.
  SendMessageW(Dialog(), WM_HSCROLL, SB_RIGHT, 0);
  SendMessageW(Dialog(), WM_HSCROLL, SB_BOTTOM, 0);
  EXPECT_LT(PlaceOf(Named("Edit1")).left, 8);
  MoveWindow(Dialog(), 0, 0, 1200, 600, TRUE);
  Pump(Dialog());
  EXPECT_FALSE(has(WS_HSCROLL));
  EXPECT_EQ(PlaceOf(Named("Edit1")).left, 8);
}

TEST_F(Form1WindowTest, ASmallWindowScrollsInBothDirections) {
  MoveWindow(Dialog(), 620, 207, 120, 100, TRUE);
  Pump(Dialog());
  LONG style = GetWindowLongW(Dialog(), GWL_STYLE);
  EXPECT_NE(style & WS_HSCROLL, 0);
  EXPECT_NE(style & WS_VSCROLL, 0);
  SendMessageW(Dialog(), WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(PlaceOf(Named("Label1")).top, 0) << "one line is 8 pixels";
}

TEST_F(Form1WindowTest, TheCaptionShowsTheLastRowAfterTheCentreCalculator) {
  char temp[MAX_PATH + 1] = {};
  GetTempPathA(sizeof temp, temp);
  std::string folder = std::string(temp) + "vodosbor_window_" + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  {
    std::ofstream points(folder + "g_p.dat", std::ios::binary);
    for (int row = 0; row < 3000; ++row) points << row % 60 << " " << row / 60 << " 1\r\n";
  }
  SetWindowTextW(Named("Edit1"), WideFromProgramText(folder).c_str());
  SetWindowTextW(Named("Edit2"), L"g");
  SendMessageW(Named("Button2"), BM_CLICK, 0, 0);
  Pump(Dialog());
  EXPECT_NE(GetFileAttributesA((folder + "g_c.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(WindowText(Dialog()), L"2999") << "the last row stored";
  EXPECT_EQ(WindowText(Entry()), L"Test") << "the taskbar keeps the application title";
  // "Файл " + stem + "_c.txt cоздан.", with the Latin c.
  EXPECT_EQ(WindowText(Named("Label5")),
            L"\u0424\u0430\u0439\u043B " + WideFromProgramText(folder) +
                L"g_c.txt c\u043E\u0437\u0434\u0430\u043D.");
  DeleteFileA((folder + "g_p.dat").c_str());
  DeleteFileA((folder + "g_c.txt").c_str());
  RemoveDirectoryA(folder.c_str());
}

TEST_F(Form1WindowTest, AMissingFileShowsTheMessageBoxWithoutIcon) {
  std::string folder = TempFolder("vodosbor_box_");
  SetWindowTextW(Named("Edit1"), WideFromProgramText(folder).c_str());
  SetWindowTextW(Named("Edit2"), L"none");
  BoxSeen seen;
  std::thread closer = CloseNextBox(Dialog(), seen);
  SendMessageW(Named("Button2"), BM_CLICK, 0, 0);
  closer.join();
  EXPECT_EQ(seen.caption, L"Test");
  // "Файл " + stem + "_p.dat не найден"
  EXPECT_EQ(seen.text, L"\u0424\u0430\u0439\u043B " + WideFromProgramText(folder) +
                           L"none_p.dat \u043D\u0435 \u043D\u0430\u0439\u0434\u0435\u043D");
  EXPECT_FALSE(seen.has_icon);
  EXPECT_TRUE(seen.owner_disabled) << "the box is modal";
  EXPECT_TRUE(IsWindowEnabled(Dialog()));
  EXPECT_EQ(WindowText(Dialog()), L"\u0412\u041E\u0414\u041E\u0421\u0411\u041E\u0420");
  RemoveDirectoryA(folder.c_str());
}

TEST_F(Form1WindowTest, AFailureShowsTheErrorBoxWithAStopIconAndAFullStop) {
  std::string folder = TempFolder("vodosbor_error_");
  {
    std::ofstream points(folder + "bad_p.dat", std::ios::binary);
    points << "1 2 3\r\n4 5 6\r\nx 2 3\r\n";
  }
  SetWindowTextW(Named("Edit1"), WideFromProgramText(folder).c_str());
  SetWindowTextW(Named("Edit2"), L"bad");
  SetForegroundWindow(Dialog());
  SetFocus(Named("Edit2"));  // the click then moves it to Button2, as a mouse click does
  BoxSeen seen;
  std::thread closer = CloseNextBox(Dialog(), seen);
  SendMessageW(Named("Button2"), BM_CLICK, 0, 0);
  closer.join();
  PumpUntil(Dialog(), [&] { return GetFocus() == Named("Button2"); });
  EXPECT_EQ(GetFocus(), Named("Button2")) << "the focus goes back where it was";
  EXPECT_EQ(seen.caption, L"Test");
  EXPECT_EQ(seen.text, L"'x' is not a valid floating point value.");
  EXPECT_TRUE(seen.has_icon);
  EXPECT_TRUE(seen.owner_disabled);
  // The throttle drew row 0 at once and holds row 1 back; the box must not
  // open over the older row.
  EXPECT_EQ(seen.owner_caption, L"1") << "the caption shows the last row stored while the box is open";
  EXPECT_TRUE(IsWindowEnabled(Dialog())) << "the window goes on after the box";
  EXPECT_EQ(WindowText(Named("Label5")), L"") << "the status label keeps its text";
  EXPECT_EQ(WindowText(Dialog()), L"1") << "the caption keeps the last row stored";
  DeleteFileA((folder + "bad_p.dat").c_str());
  RemoveDirectoryA(folder.c_str());
}

TEST_F(Form1WindowTest, ChangedSettingsReloadTheDecimalMark) {
  SetDecimalMark('#');
  SendMessageW(Dialog(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  EXPECT_EQ(DecimalMark(), SystemDecimalMark());
}

TEST_F(Form1WindowTest, ClosingEndsTheMessageLoop) {
  SendMessageW(Dialog(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(Dialog()));
  MSG message;
  EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 0u) << "exit status 0";
}

// The taskbar shows the caption of a visible top-level window that nothing
// owns and that is no tool window: the entry's, with the application title.
TEST_F(Form1WindowTest, TheTaskbarEntryShowsTheApplicationTitleAndTheWindowItsCaption) {
  HWND entry = Entry();
  ASSERT_NE(entry, nullptr) << "the main window has an owner";
  EXPECT_EQ(WindowText(entry), L"Test");
  EXPECT_EQ(WindowText(Dialog()), L"\u0412\u041E\u0414\u041E\u0421\u0411\u041E\u0420");  // ВОДОСБОР
  EXPECT_EQ(GetWindow(entry, GW_OWNER), nullptr);
  EXPECT_EQ(GetParent(entry), nullptr);
  EXPECT_TRUE(IsWindowVisible(entry));
  EXPECT_EQ(GetWindowLongW(entry, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
  EXPECT_NE(GetWindowLongW(entry, GWL_STYLE) & WS_SYSMENU, 0) << "the entry's menu";
  EXPECT_NE(SendMessageW(entry, WM_GETICON, ICON_BIG, 0), 0) << "MAINICON";
  EXPECT_EQ(GetWindowLongW(Dialog(), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0)
      << "the main window would have an entry of its own, with its caption";
  RECT size;
  GetWindowRect(entry, &size);
  EXPECT_TRUE(IsRectEmpty(&size)) << "the entry's window is never seen";
}

TEST_F(Form1WindowTest, MinimisingHidesTheWindowWithItsEntryAndRestoringBringsItBack) {
  HWND entry = Entry();
  RECT before;
  GetWindowRect(Dialog(), &before);
  struct Case {
    const char* how;
    HWND target;
  } cases[] = {{"the window's minimise button", Dialog()}, {"the entry's menu", entry}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    SendMessageW(c.target, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Pump(Dialog());
    EXPECT_TRUE(IsIconic(entry));
    EXPECT_FALSE(IsWindowVisible(Dialog()));
    EXPECT_FALSE(IsIconic(Dialog())) << "not a caption on the desktop";
    // A click on the taskbar entry.
    SendMessageW(entry, WM_SYSCOMMAND, SC_RESTORE, 0);
    Pump(Dialog());
    EXPECT_FALSE(IsIconic(entry));
    EXPECT_TRUE(IsWindowVisible(Dialog()));
    EXPECT_EQ(GetActiveWindow(), Dialog());
    RECT after;
    GetWindowRect(Dialog(), &after);
    EXPECT_TRUE(EqualRect(&before, &after));
    EXPECT_EQ(WindowText(entry), L"Test");
  }
  // A maximised window comes back maximised.
  ShowWindow(Dialog(), SW_SHOWMAXIMIZED);
  SendMessageW(Dialog(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  SendMessageW(entry, WM_SYSCOMMAND, SC_RESTORE, 0);
  Pump(Dialog());
  EXPECT_TRUE(IsZoomed(Dialog()));
  EXPECT_TRUE(IsWindowVisible(Dialog()));
}

TEST_F(Form1WindowTest, ClosingTheEntryClosesTheWindowUnlessABoxIsOpen) {
  // While the message box of a missing file waits, a close from the taskbar
  // must not destroy the window under the command that opened it.
  std::string folder = TempFolder("vodosbor_entry_");
  SetWindowTextW(Named("Edit1"), WideFromProgramText(folder).c_str());
  SetWindowTextW(Named("Edit2"), L"none");
  HWND entry = Entry();
  std::thread closer([entry] {
    for (int attempt = 0; attempt < 500; ++attempt) {
      HWND box = FindWindowW(L"#32770", L"Test");
      if (box != nullptr && IsWindowVisible(box)) {
        PostMessageW(entry, WM_CLOSE, 0, 0);  // handled before the OK below
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return;
      }
      Sleep(10);
    }
  });
  SendMessageW(Named("Button2"), BM_CLICK, 0, 0);
  closer.join();
  Pump(Dialog());
  EXPECT_TRUE(IsWindow(Dialog()));
  RemoveDirectoryA(folder.c_str());

  SendMessageW(entry, WM_CLOSE, 0, 0);
  Pump(Dialog());
  EXPECT_FALSE(IsWindow(Dialog()));
}

// The layout on a screen of more than 96 dots per inch: every place, size
// and font height of the description times dpi / 96. .ci/windows runs these
// with Wine's screen at 144 dpi and VODOSBOR_EXPECT_DPI=144; at 96 dpi the
// places are those that Form1WindowTest checks.
class Form1WindowScaledTest : public Form1WindowTest {
 protected:
  void SetUp() override {
    HDC screen = GetDC(nullptr);
    dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    if (const char* expected = std::getenv("VODOSBOR_EXPECT_DPI")) {
      ASSERT_EQ(dpi_, std::atoi(expected)) << "the screen's dots per inch (Wine's LogPixels)";
    }
    if (dpi_ == 96) GTEST_SKIP() << "the screen has 96 dpi";
    Form1WindowTest::SetUp();
  }
  // Rounded to the nearest pixel, halves up.
  int Scaled(int pixels) const { return (pixels * dpi_ + 48) / 96; }

  int dpi_ = 0;
};

TEST_F(Form1WindowScaledTest, TheFrameGrowsWithTheScreensDpi) {
  RECT outer;
  GetWindowRect(Dialog(), &outer);
  EXPECT_EQ(outer.left, Scaled(620));
  EXPECT_EQ(outer.top, Scaled(207));
  EXPECT_EQ(outer.right - outer.left, Scaled(256));
  EXPECT_EQ(outer.bottom - outer.top, Scaled(245));
}

TEST_F(Form1WindowScaledTest, ControlsAndFontsGrowWithTheScreensDpi) {
  for (size_t i = 0; i < kForm1Controls.size(); ++i) {
    const ControlDescription& control = kForm1Controls[i];
    SCOPED_TRACE(std::string(control.name));
    HWND handle = Control(ControlIdAt(i));
    RECT place = PlaceOf(handle);
    EXPECT_EQ(place.left, Scaled(control.left));
    EXPECT_EQ(place.top, Scaled(control.top));
    LOGFONTW font = {};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -Scaled(11));
    if (control.kind == ControlKind::kLabel) {
      SIZE text = TextSize(handle);
      EXPECT_EQ(place.right - place.left, text.cx);
      EXPECT_EQ(place.bottom - place.top, text.cy);
      // The text grows with the font, about as the places do.
      if (!control.text.empty() && control.name != "Label7") {
        EXPECT_NEAR(place.right - place.left, Scaled(control.width), Scaled(control.width) / 10 + 3);
      }
    } else {
      EXPECT_EQ(place.right - place.left, Scaled(control.width));
      EXPECT_EQ(place.bottom - place.top, Scaled(control.height));
    }
  }
}

TEST_F(Form1WindowScaledTest, AScrollBarsArrowMovesByAScaledLine) {
  MoveWindow(Dialog(), 0, 0, Scaled(120), Scaled(100), TRUE);
  Pump(Dialog());
  SendMessageW(Dialog(), WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(PlaceOf(Named("Label1")).top, Scaled(8) - Scaled(8));
  SendMessageW(Dialog(), WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(PlaceOf(Named("Label1")).top, Scaled(8) - 2 * Scaled(8));
}

// The launch's show command: maximised, or minimised without taking the
// activation from the window that has it.
TEST(Form1WindowShowTest, ShowsTheWindowAsTheLaunchAsks) {
  ModuleState state;
  HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                               200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(other, nullptr) << "these tests need a display (DISPLAY, Xvfb)";
  {
    Win32Form1Window maximised(GetModuleHandleW(nullptr), state, L"Test");
    maximised.Show(SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsZoomed(maximised.Handle()));
    EXPECT_TRUE(IsWindowVisible(maximised.Handle()));
  }
  SetForegroundWindow(other);
  SetActiveWindow(other);
  {
    // Minimised is the taskbar entry; the window shows when it is restored.
    Win32Form1Window minimised(GetModuleHandleW(nullptr), state, L"Test");
    minimised.Show(SW_SHOWMINNOACTIVE);
    HWND entry = GetWindow(minimised.Handle(), GW_OWNER);
    EXPECT_TRUE(IsIconic(entry));
    EXPECT_FALSE(IsWindowVisible(minimised.Handle()));
    EXPECT_NE(GetActiveWindow(), minimised.Handle());
    EXPECT_NE(GetActiveWindow(), entry);
    ShowWindow(entry, SW_RESTORE);
    EXPECT_TRUE(IsWindowVisible(minimised.Handle()));
    EXPECT_FALSE(IsIconic(minimised.Handle()));
  }
  {
    Win32Form1Window normal(GetModuleHandleW(nullptr), state, L"Test");
    normal.Show(SW_SHOWNORMAL);
    EXPECT_FALSE(IsZoomed(normal.Handle()));
    EXPECT_FALSE(IsIconic(normal.Handle()));
    EXPECT_EQ(GetActiveWindow(), normal.Handle());
  }
  DestroyWindow(other);
}

}  // namespace
}  // namespace vodosbor
