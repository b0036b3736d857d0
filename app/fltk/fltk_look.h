// What the FLTK window and its boxes share: the window font, colours, and
// the conversion of the program's 8-bit text to the UTF-8 that FLTK draws.
#ifndef VODOSBOR_APP_FLTK_FLTK_LOOK_H_
#define VODOSBOR_APP_FLTK_FLTK_LOOK_H_

#include <FL/Enumerations.H>

#include <string>
#include <string_view>

#include "app/form1_description.h"

namespace vodosbor {

// "MS Sans Serif" is not on Linux; DejaVu Sans is a sans font with Cyrillic.
inline constexpr Fl_Font kWindowFont = FL_FREE_FONT;
inline constexpr Fl_Font kWindowBoldFont = FL_FREE_FONT + 1;
inline constexpr Fl_Fontsize kWindowFontSize = kForm1Window.font_height;

// Binds the two fonts to DejaVu Sans; call once before any window is built.
void InstallWindowFonts();

Fl_Color ToFlColor(Rgb colour);

// Windows-1251 text as UTF-8 for the screen. The one byte that 1251 leaves
// undefined, 0x98, shows as the replacement character.
std::string ScreenText(std::string_view cp1251);

}  // namespace vodosbor

#endif  // VODOSBOR_APP_FLTK_FLTK_LOOK_H_
