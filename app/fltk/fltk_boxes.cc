/*
 * Builds and runs the modal message and error boxes. The constructor lays out an optional stop
 * icon, the text split into lines and one OK button, sizes the window to fit them and centres it
 * on the first screen. RunBox makes the box modal, gives OK the focus, runs FLTK's event loop
 * until the box is hidden, and then gives the focus back to the widget that had it before. The box
 * is hidden by the OK callback, by the window's close callback, or by Enter, Space or Escape
 * pressed without modifiers.
 */
#include "app/fltk/fltk_boxes.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <vector>

#include "app/fltk/fltk_controls.h"
#include "app/fltk/fltk_look.h"

namespace vodosbor {
namespace {

constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kMinimumWidth = 160;

// Splits at each '\n', so an empty text gives one empty line and a trailing '\n' gives an empty
// last line: "a\nb\n" becomes "a", "b" and "".
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    lines.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// The stop icon: a red disc with a white cross.
class StopIcon : public Fl_Widget {
 public:
  StopIcon(int left, int top) : Fl_Widget(left, top, kIconSize, kIconSize) {
    clear_visible_focus();
  }

 protected:
  void draw() override {
    fl_color(fl_rgb_color(220, 0, 0));
    fl_pie(x(), y(), w(), h(), 0, 360);
    fl_color(fl_rgb_color(128, 0, 0));
    fl_arc(x(), y(), w(), h(), 0, 360);
    fl_color(FL_WHITE);
    fl_line_style(FL_SOLID, 3);
    // The cross's ends sit three tenths in from each edge: for the 32-pixel icon that is 32 * 3 /
    // 10 = 9 pixels.
    int inset = w() * 3 / 10;
    fl_line(x() + inset, y() + inset, x() + w() - inset, y() + h() - inset);
    fl_line(x() + w() - inset, y() + inset, x() + inset, y() + h() - inset);
    fl_line_style(0);
  }
};

// The box's text, line by line, drawn as it is.
class BoxText : public Fl_Widget {
 public:
  BoxText(int left, int top, std::vector<std::string> lines)
      : Fl_Widget(left, top, 0, 0), lines_(std::move(lines)) {
    clear_visible_focus();
    // The font is set first because fl_width and fl_height measure the current font; the width is
    // the widest line rounded to the nearest pixel, and the height is one font height per line.
    fl_font(kWindowFont, kWindowFontSize);
    int width = 0;
    for (const std::string& line : lines_) {
      width = std::max(width, static_cast<int>(fl_width(line.data(), static_cast<int>(line.size())) + 0.5));
    }
    size(width, fl_height() * static_cast<int>(lines_.size()));
  }

 protected:
  void draw() override {
    fl_font(kWindowFont, kWindowFontSize);
    fl_color(FL_FOREGROUND_COLOR);
    // The first baseline lies one font height minus the descent below the top, so the first line's
    // box starts at y().
    int baseline = y() + fl_height() - fl_descent();
    for (const std::string& line : lines_) {
      fl_draw(line.data(), static_cast<int>(line.size()), x(), baseline);
      baseline += fl_height();
    }
  }

 private:
  std::vector<std::string> lines_;
};

// Hiding the box is what ends RunBox's wait loop.
void Close(Fl_Widget*, void* box) { static_cast<BoxWindow*>(box)->hide(); }

void RunBox(std::string_view title, std::string_view text, BoxIcon icon) {
  Fl_Widget* focus_before = Fl::focus();
  BoxWindow box(title, text, icon);
  box.set_modal();
  box.show();
  box.OkButton().take_focus();
  while (box.shown()) Fl::wait();
  if (focus_before) focus_before->take_focus();
}

}  // namespace

BoxWindow::BoxWindow(std::string_view title, std::string_view text, BoxIcon icon)
    : Fl_Window(0, 0, kMinimumWidth, 100), text_(text), icon_(icon) {
  copy_label(std::string(title).c_str());
  int text_left = kMargin;
  int content_height = 0;
  if (icon == BoxIcon::kStop) {
    new StopIcon(kMargin, kMargin);
    text_left += kIconSize + kMargin;
    content_height = kIconSize;
  }
  auto* box_text = new BoxText(text_left, kMargin, Lines(text));
  content_height = std::max(content_height, box_text->h());
  // A text lower than the icon is centred against it: a text 16 pixels high sits at 12 + (32 - 16)
  // / 2 = 20.
  if (icon == BoxIcon::kStop && box_text->h() < kIconSize) {
    box_text->position(text_left, kMargin + (kIconSize - box_text->h()) / 2);
  }
  // The widest of the minimum, the content with its margins and the button with its margins wins:
  // a text 300 wide beside the icon gives 12 + 32 + 12 + 300 + 12 = 368.
  int width = std::max({kMinimumWidth, text_left + box_text->w() + kMargin,
                        kButtonWidth + 2 * kMargin});
  int button_top = kMargin + content_height + kMargin;
  ok_ = new FormButton((width - kButtonWidth) / 2, button_top, kButtonWidth, kButtonHeight);
  ok_->label("OK");
  ok_->labelfont(kWindowFont);
  ok_->labelsize(kWindowFontSize);
  ok_->callback(Close, this);
  end();
  int height = button_top + kButtonHeight + kMargin;
  int screen_left, screen_top, screen_width, screen_height;
  // The box is centred on screen 0.
  Fl::screen_xywh(screen_left, screen_top, screen_width, screen_height, 0);
  resize(screen_left + (screen_width - width) / 2, screen_top + (screen_height - height) / 2,
         width, height);
  callback(Close, this);
}

int BoxWindow::handle(int event) {
  // Keys pressed with Shift, Ctrl, Alt or Meta are passed on, so they do not close the box.
  if ((event == FL_KEYBOARD || event == FL_SHORTCUT) &&
      !(Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META))) {
    int key = Fl::event_key();
    if (key == FL_Enter || key == FL_KP_Enter || key == ' ' || key == FL_Escape) {
      hide();
      return 1;
    }
  }
  return Fl_Window::handle(event);
}

void ShowMessageBox(std::string_view title, std::string_view text) {
  RunBox(title, text, BoxIcon::kNone);
}

void ShowErrorBox(std::string_view title, std::string_view text) {
  RunBox(title, text, BoxIcon::kStop);
}

}  // namespace vodosbor
