/*
 * Lets a test look at a modal box while the code under test waits in it. WatchBox arms a timeout,
 * then runs open, whose modal loop keeps timeouts firing. LookForBox polls every 10 ms until
 * Fl::modal() is a BoxWindow, records it, sends the key, and arms a 0.2-second timeout that hides
 * a box the key left open.
 */
#include "tests/window/box_watch.h"

#include <FL/Fl.H>

namespace vodosbor {
namespace {

struct BoxWatch {
  SeenBox seen;
  int key;
  BoxWindow* box = nullptr;
};

void CloseStillOpenBox(void* data) {
  auto* watch = static_cast<BoxWatch*>(data);
  watch->seen.forced_shut = true;
  watch->box->hide();  // so that the test goes on
}

void LookForBox(void* data) {
  auto* watch = static_cast<BoxWatch*>(data);
  auto* box = dynamic_cast<BoxWindow*>(Fl::modal());
  if (!box) {
    Fl::repeat_timeout(0.01, LookForBox, data);
    return;
  }
  watch->box = box;
  watch->seen.opened = true;
  watch->seen.title = box->label() ? box->label() : "";
  watch->seen.text = box->Text();
  watch->seen.icon = box->Icon();
  SendKey(*box, watch->key);
  Fl::add_timeout(0.2, CloseStillOpenBox, data);
}

}  // namespace

void SendKey(Fl_Window& window, int key, int state) {
  Fl::e_keysym = key;
  Fl::e_state = state;
  Fl::e_text = const_cast<char*>("");
  Fl::e_length = 0;
  Fl::handle(FL_KEYBOARD, &window);
}

SeenBox WatchBox(const std::function<void()>& open, int key) {
  BoxWatch watch{{}, key};
  Fl::add_timeout(0.01, LookForBox, &watch);
  open();
  // Both timeouts point at the local watch, so neither may stay armed once WatchBox returns;
  // removing one that is not armed changes nothing.
  Fl::remove_timeout(LookForBox, &watch);
  Fl::remove_timeout(CloseStillOpenBox, &watch);
  return watch.seen;
}

}  // namespace vodosbor
