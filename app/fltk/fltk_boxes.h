// The message box and the error box with FLTK: a modal box centred on the
// screen, the application title as its caption, the text, one "OK" that is
// both the default and the cancel button (Enter, Space and Escape close the
// box, as does the close button of the title bar); the error box also shows
// the stop icon. While a box is open the program's other windows take no
// input; afterwards the focus goes back where it was.
#ifndef VODOSBOR_APP_FLTK_FLTK_BOXES_H_
#define VODOSBOR_APP_FLTK_FLTK_BOXES_H_

#include <FL/Fl_Window.H>

#include <string>
#include <string_view>

namespace vodosbor {

enum class BoxIcon { kNone, kStop };

class FormButton;

// One open box. The functions below build, show and wait for it; tests find
// the open one as Fl::modal().
class BoxWindow : public Fl_Window {
 public:
  // title and text are UTF-8; the text's lines are split at '\n'.
  BoxWindow(std::string_view title, std::string_view text, BoxIcon icon);

  const std::string& Text() const { return text_; }
  BoxIcon Icon() const { return icon_; }
  FormButton& OkButton() { return *ok_; }

  int handle(int event) override;

 private:
  std::string text_;
  BoxIcon icon_;
  FormButton* ok_;
};

// Both return when the user has closed the box.
void ShowMessageBox(std::string_view title, std::string_view text);
void ShowErrorBox(std::string_view title, std::string_view text);

}  // namespace vodosbor

#endif  // VODOSBOR_APP_FLTK_FLTK_BOXES_H_
