// The main window as data: its frame and its controls with the places,
// texts, colours and tab order they start with. The window is built from
// this table and nothing else; every other property keeps the system's
// default. Positions are pixels at 96 dots per inch, relative to the client
// area; labels then take the size of their text.
#ifndef VODOSBOR_APP_WIN32_FORM1_LAYOUT_H_
#define VODOSBOR_APP_WIN32_FORM1_LAYOUT_H_

#include <windows.h>

#include <span>

namespace vodosbor {

enum class ControlKind { kLabel, kEdit, kButton };

struct ControlDescription {
  const char* name;  // the control's name in TForm1
  ControlKind kind;
  int id;            // never IDOK or IDCANCEL: Enter and Escape start nothing
  int left, top, width, height;
  const char* text;  // Windows-1251
  COLORREF colour;   // labels: the text colour
  bool bold;         // labels: the title is bold
};

struct FormDescription {
  const char* caption;  // Windows-1251
  int left, top, width, height;  // the outer frame, screen pixels
  COLORREF background;
  const wchar_t* font_face;
  int font_height;      // character height in pixels, without leading
};

const FormDescription& Form1Description();
// In declaration order, which is also the tab order of the fields and buttons.
std::span<const ControlDescription> Form1Controls();

// The click targets.
constexpr int kButton1Id = 103;
constexpr int kButton2Id = 104;
// The fields that the commands read.
constexpr int kEdit1Id = 101;
constexpr int kEdit2Id = 102;
constexpr int kLabel4Id = 111;
constexpr int kLabel5Id = 112;

}  // namespace vodosbor

#endif  // VODOSBOR_APP_WIN32_FORM1_LAYOUT_H_
