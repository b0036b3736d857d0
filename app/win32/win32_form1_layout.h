// The main window's description (app/form1_description.h) in the terms of
// the Win32 dialog built from it: a control id per row of the table, colours
// as COLORREF, and the font face the description was made for.
#ifndef VODOSBOR_APP_WIN32_WIN32_FORM1_LAYOUT_H_
#define VODOSBOR_APP_WIN32_WIN32_FORM1_LAYOUT_H_

#include <windows.h>

#include <cstddef>
#include <string_view>

#include "app/form1_description.h"

namespace vodosbor {

inline constexpr wchar_t kForm1FontFace[] = L"MS Sans Serif";

// Ids from 101 up in the table's order: never IDOK (1) or IDCANCEL (2), so
// Enter and Escape, which the dialog manager turns into those, start nothing.
constexpr int ControlIdAt(size_t index) { return 101 + static_cast<int>(index); }

constexpr int ControlId(std::string_view name) {
  for (size_t i = 0; i < kForm1Controls.size(); ++i) {
    if (kForm1Controls[i].name == name) return ControlIdAt(i);
  }
  return 0;
}

inline constexpr int kEdit1Id = ControlId("Edit1");
inline constexpr int kEdit2Id = ControlId("Edit2");
inline constexpr int kButton1Id = ControlId("Button1");
inline constexpr int kButton2Id = ControlId("Button2");
inline constexpr int kLabel4Id = ControlId("Label4");
inline constexpr int kLabel5Id = ControlId("Label5");
static_assert(kEdit1Id && kEdit2Id && kButton1Id && kButton2Id && kLabel4Id && kLabel5Id);

constexpr COLORREF ColourRef(Rgb colour) { return RGB(colour.red, colour.green, colour.blue); }

// The description's pixels are those of a screen of 96 dots per inch; on a
// screen of more, every place, size and font height grows by dpi / 96,
// rounded to the nearest pixel, so that the window looks as designed.
//   ScaledToDpi(8, 96) -> 8   ScaledToDpi(8, 144) -> 12   ScaledToDpi(207, 144) -> 311
inline constexpr int kDesignDpi = 96;
inline int ScaledToDpi(int pixels, int dpi) { return MulDiv(pixels, dpi, kDesignDpi); }

}  // namespace vodosbor

#endif  // VODOSBOR_APP_WIN32_WIN32_FORM1_LAYOUT_H_
