// Looking at the message box or the error box from inside a test: the box
// runs its own modal loop, so the test looks at it from a timeout while the
// code under test waits for it, and closes it with a key.
#ifndef VODOSBOR_TESTS_WINDOW_BOX_WATCH_H_
#define VODOSBOR_TESTS_WINDOW_BOX_WATCH_H_

#include <FL/Fl_Window.H>

#include <functional>
#include <string>

#include "app/fltk/fltk_boxes.h"

namespace vodosbor {

// What a test saw of a box that opened while it waited.
struct SeenBox {
  bool opened = false;
  std::string title;  // UTF-8, as the screen shows it
  std::string text;
  BoxIcon icon = BoxIcon::kNone;
  bool forced_shut = false;  // the key left it open, the watch closed it
};

// Sends a key press to window, as FLTK would from the keyboard.
void SendKey(Fl_Window& window, int key, int state = 0);

// Runs open, which returns once its box has been closed; meanwhile looks at
// the box and presses key in it. A call that opens no box gives opened false.
SeenBox WatchBox(const std::function<void()>& open, int key);

}  // namespace vodosbor

#endif  // VODOSBOR_TESTS_WINDOW_BOX_WATCH_H_
