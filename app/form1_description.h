// The main window Form1 as data: the window's own properties and one row per
// control, in the declaration order of TForm1. A desktop window builds itself
// from these tables and keeps every other property at its toolkit's default.
// Texts are the program's 8-bit text (Windows-1251).
#ifndef VODOSBOR_APP_FORM1_DESCRIPTION_H_
#define VODOSBOR_APP_FORM1_DESCRIPTION_H_

#include <array>
#include <cstdint>
#include <string_view>

namespace vodosbor {

inline constexpr std::string_view kCaption = "\xC2\xCE\xC4\xCE\xD1\xC1\xCE\xD0";  // ВОДОСБОР

struct Rgb {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};

inline constexpr Rgb kTeal{0, 128, 128};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kLime{0, 255, 0};
inline constexpr Rgb kWhite{255, 255, 255};

struct WindowDescription {
  std::string_view caption;
  int left, top;       // outer position, screen pixels
  int width, height;   // outer size
  Rgb background;
  int font_height;     // pixels, for the window, its edit fields and buttons
};

inline constexpr WindowDescription kForm1Window{kCaption, 620, 207, 256, 245, kTeal, 11};

enum class ControlKind { kLabel, kEdit, kButton };
enum class TextStyle { kRegular, kBold };

// A label carries its own colour; edit fields and buttons use the system's
// window-text colour, which uses_window_text marks.
struct ControlDescription {
  std::string_view name;
  ControlKind kind;
  int left, top, width, height;  // relative to the client area
  std::string_view text;         // at start
  bool uses_window_text;
  Rgb colour;                    // when !uses_window_text
  TextStyle style;
  int tab_order;                 // kNoTabStop for labels
};

inline constexpr int kNoTabStop = -1;

// The makers' web address shown by Label7: a name in a reserved top-level
// domain, since the program has no site of its own, and short enough to end
// inside the client area (78 pixels at 11 pixels DejaVu Sans).
inline constexpr std::string_view kMakersAddress = "vodosbor.test";

inline constexpr std::array<ControlDescription, 10> kForm1Controls{{
    {"Label1", ControlKind::kLabel, 8, 8, 231, 13,
     // ОПРЕДЕЛЕНИЕ ЦЕНТРА ВОДОСБОРА
     "\xCE\xCF\xD0\xC5\xC4\xC5\xCB\xC5\xCD\xC8\xC5 \xD6\xC5\xCD\xD2\xD0\xC0 "
     "\xC2\xCE\xC4\xCE\xD1\xC1\xCE\xD0\xC0",
     false, kYellow, TextStyle::kBold, kNoTabStop},
    {"Label2", ControlKind::kLabel, 8, 32, 158, 13,
     // Путь и имя BLN-файла контура
     "\xCF\xF3\xF2\xFC \xE8 \xE8\xEC\xFF BLN-\xF4\xE0\xE9\xEB\xE0 "
     "\xEA\xEE\xED\xF2\xF3\xF0\xE0",
     false, kYellow, TextStyle::kRegular, kNoTabStop},
    {"Edit1", ControlKind::kEdit, 8, 56, 113, 21, "c:\\bas\\", true, {}, TextStyle::kRegular, 0},
    {"Edit2", ControlKind::kEdit, 144, 56, 73, 21, "1", true, {}, TextStyle::kRegular, 1},
    {"Label3", ControlKind::kLabel, 224, 64, 17, 13, ".bln", false, kYellow, TextStyle::kRegular,
     kNoTabStop},
    {"Button1", ControlKind::kButton, 8, 88, 233, 25,
     // Создание script-файла
     "\xD1\xEE\xE7\xE4\xE0\xED\xE8\xE5 script-\xF4\xE0\xE9\xEB\xE0",
     true, {}, TextStyle::kRegular, 2},
    {"Button2", ControlKind::kButton, 8, 144, 233, 25,
     // Расчет координат центра водосбора
     "\xD0\xE0\xF1\xF7\xE5\xF2 \xEA\xEE\xEE\xF0\xE4\xE8\xED\xE0\xF2 "
     "\xF6\xE5\xED\xF2\xF0\xE0 \xE2\xEE\xE4\xEE\xF1\xE1\xEE\xF0\xE0",
     true, {}, TextStyle::kRegular, 3},
    {"Label4", ControlKind::kLabel, 8, 120, 46, 13, "", false, kLime, TextStyle::kRegular,
     kNoTabStop},
    {"Label7", ControlKind::kLabel, 152, 192, 84, 13, kMakersAddress, false, kWhite,
     TextStyle::kRegular, kNoTabStop},
    {"Label5", ControlKind::kLabel, 8, 176, 41, 13, "", false, kLime, TextStyle::kRegular,
     kNoTabStop},
}};

}  // namespace vodosbor

#endif  // VODOSBOR_APP_FORM1_DESCRIPTION_H_
