/*
 * Implements the self-sizing label and the keyboard-pressed button. SetText measures the text in
 * the label's own font and resizes the widget to it. The button turns an unmodified Space or
 * Enter, while it has the focus, into its callback.
 */
#include "app/fltk/fltk_controls.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace vodosbor {

TextLabel::TextLabel(int left, int top, Fl_Font font, Fl_Fontsize size, Fl_Color colour)
    : Fl_Widget(left, top, 0, 0) {
  labelfont(font);
  labelsize(size);
  labelcolor(colour);
  box(FL_NO_BOX);
  clear_visible_focus();
  // An empty text still gives the label a size: the empty text's width and one font height.
  SetText("");
}

void TextLabel::SetText(std::string_view utf8) {
  text_.assign(utf8);
  fl_font(labelfont(), labelsize());
  int width = static_cast<int>(fl_width(text_.data(), static_cast<int>(text_.size())) + 0.5);
  // The old area is redrawn by the parent, so that a shorter text leaves
  // nothing of the longer one behind.
  if (parent()) parent()->damage(FL_DAMAGE_ALL, x(), y(), w(), h());
  size(width, fl_height());
  redraw();
  if (parent()) parent()->redraw();
}

void TextLabel::draw() {
  if (text_.empty()) return;
  fl_font(labelfont(), labelsize());
  fl_color(labelcolor());
  fl_draw(text_.data(), static_cast<int>(text_.size()), x(), y() + fl_height() - fl_descent());
}

FormButton::FormButton(int left, int top, int width, int height)
    : Fl_Button(left, top, width, height) {}

int FormButton::handle(int event) {
  if (event == FL_KEYBOARD && Fl::focus() == this &&
      !(Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META))) {
    int key = Fl::event_key();
    if (key == ' ' || key == FL_Enter || key == FL_KP_Enter) {
      // The callback runs at once, and returning 1 keeps Fl_Button from handling the same key as
      // well.
      do_callback();
      return 1;
    }
  }
  return Fl_Button::handle(event);
}

}  // namespace vodosbor
