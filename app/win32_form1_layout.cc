/*
 * Holds the main window's frame and its controls as constant tables, which Form1Description and
 * Form1Controls hand out without copying.
 */
#include "app/win32_form1_layout.h"

#include "app/texts.h"

namespace vodosbor {
namespace {

constexpr COLORREF kTeal = RGB(0, 128, 128);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kLime = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kWindowFont = CLR_INVALID;  // the system's window-text colour

// Frame at 620,207, 256 by 245 pixels, teal, with an 11-pixel font; the caption pointer comes from
// texts::kCaption.
constexpr FormDescription kForm1 = {
    texts::kCaption.data(), 620, 207, 256, 245, kTeal, L"MS Sans Serif", 11,
};

// The fields, buttons and status labels take the header's ids 101 to 104, 111 and 112; the other
// labels take 110 and 113 to 115, so no two rows share an id.
constexpr ControlDescription kControls[] = {
    // ОПРЕДЕЛЕНИЕ ЦЕНТРА ВОДОСБОРА
    {"Label1", ControlKind::kLabel, 110, 8, 8, 231, 13,
     "\xCE\xCF\xD0\xC5\xC4\xC5\xCB\xC5\xCD\xC8\xC5 \xD6\xC5\xCD\xD2\xD0\xC0 "
     "\xC2\xCE\xC4\xCE\xD1\xC1\xCE\xD0\xC0",
     kYellow, true},
    // Путь и имя BLN-файла контура
    {"Label2", ControlKind::kLabel, 113, 8, 32, 158, 13,
     "\xCF\xF3\xF2\xFC \xE8 \xE8\xEC\xFF BLN-\xF4\xE0\xE9\xEB\xE0 \xEA\xEE\xED\xF2\xF3\xF0\xE0",
     kYellow, false},
    {"Edit1", ControlKind::kEdit, kEdit1Id, 8, 56, 113, 21, "c:\\bas\\", kWindowFont, false},
    {"Edit2", ControlKind::kEdit, kEdit2Id, 144, 56, 73, 21, "1", kWindowFont, false},
    {"Label3", ControlKind::kLabel, 114, 224, 64, 17, 13, ".bln", kYellow, false},
    // Создание script-файла
    {"Button1", ControlKind::kButton, kButton1Id, 8, 88, 233, 25,
     "\xD1\xEE\xE7\xE4\xE0\xED\xE8\xE5 script-\xF4\xE0\xE9\xEB\xE0", kWindowFont, false},
    // Расчет координат центра водосбора
    {"Button2", ControlKind::kButton, kButton2Id, 8, 144, 233, 25,
     "\xD0\xE0\xF1\xF7\xE5\xF2 \xEA\xEE\xEE\xF0\xE4\xE8\xED\xE0\xF2 \xF6\xE5\xED\xF2\xF0\xE0 "
     "\xE2\xEE\xE4\xEE\xF1\xE1\xEE\xF0\xE0",
     kWindowFont, false},
    {"Label4", ControlKind::kLabel, kLabel4Id, 8, 120, 46, 13, "", kLime, false},
    {"Label7", ControlKind::kLabel, 115, 152, 192, 84, 13, "vodosbor.test", kWhite, false},
    {"Label5", ControlKind::kLabel, kLabel5Id, 8, 176, 41, 13, "", kLime, false},
};

}  // namespace

const FormDescription& Form1Description() { return kForm1; }
// The span covers all ten rows, in the order written above.
std::span<const ControlDescription> Form1Controls() { return kControls; }

}  // namespace vodosbor
