// The FLTK controls of the main window whose behaviour FLTK's own widgets do
// not have: a label that takes the size of its text, and a push button that
// Enter presses as well as Space.
#ifndef VODOSBOR_APP_FLTK_FLTK_CONTROLS_H_
#define VODOSBOR_APP_FLTK_FLTK_CONTROLS_H_

#include <FL/Fl_Button.H>
#include <FL/Fl_Widget.H>

#include <string>
#include <string_view>

namespace vodosbor {

// A one-line label. Its left and top edges stay where they were placed; its
// width and height follow the text, which never wraps. The text is drawn as
// it is: no '@' symbols, no '&' underlines. An empty label shows nothing.
class TextLabel : public Fl_Widget {
 public:
  TextLabel(int left, int top, Fl_Font font, Fl_Fontsize size, Fl_Color colour);

  // utf8 is the text as the screen shows it.
  void SetText(std::string_view utf8);
  const std::string& Text() const { return text_; }

 protected:
  void draw() override;

 private:
  std::string text_;
};

// A push button that, when it has the focus, is pressed by Space or Enter.
class FormButton : public Fl_Button {
 public:
  FormButton(int left, int top, int width, int height);
  int handle(int event) override;
};

}  // namespace vodosbor

#endif  // VODOSBOR_APP_FLTK_FLTK_CONTROLS_H_
