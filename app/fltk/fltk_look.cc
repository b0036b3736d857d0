#include "app/fltk/fltk_look.h"

#include <FL/Fl.H>

#include <optional>

#include "text/code_page.h"

namespace vodosbor {

void InstallWindowFonts() {
  // FLTK's Xft font names begin with a style letter: ' ' regular, 'B' bold.
  Fl::set_font(kWindowFont, " DejaVu Sans");
  Fl::set_font(kWindowBoldFont, "BDejaVu Sans");
}

Fl_Color ToFlColor(Rgb colour) { return fl_rgb_color(colour.red, colour.green, colour.blue); }

std::string ScreenText(std::string_view cp1251) {
  if (std::optional<std::string> utf8 = Utf8FromCp1251(cp1251)) return *utf8;
  std::string shown;
  for (char byte : cp1251) {
    std::optional<std::string> one = Utf8FromCp1251(std::string_view(&byte, 1));
    shown += one ? *one : std::string("\xEF\xBF\xBD");  // U+FFFD
  }
  return shown;
}

}  // namespace vodosbor
