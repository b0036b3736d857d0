// Small X requests that the end-to-end test needs and xdotool does not make.
//   x_helper close WINDOW_ID  asks a top-level window to close the way a
//       window manager's close button does (the WM_DELETE_WINDOW message of
//       WM_PROTOCOLS); xdotool's windowclose destroys the window instead.
//   x_helper map-keys TEXT    gives every non-ASCII character of the UTF-8
//       TEXT a key of its own on unused keycodes. xdotool types a character
//       that is on no key by remapping a key for the moment of the press,
//       which races with the program reading the key; mapped beforehand, the
//       character is typed like any other.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int Close(Display* display, const char* window_id) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = static_cast<Window>(std::strtoul(window_id, nullptr, 0));
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  return 0;
}

// The code points of the UTF-8 text above ASCII, each once.
std::vector<unsigned long> NonAsciiCharacters(const std::string& text) {
  std::vector<unsigned long> characters;
  for (size_t at = 0; at < text.size();) {
    auto lead = static_cast<unsigned char>(text[at]);
    size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    unsigned long code = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
    for (size_t i = 1; i < length && at + i < text.size(); ++i) {
      code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
    }
    at += length;
    bool known = false;
    for (unsigned long c : characters) known = known || c == code;
    if (code >= 0x80 && !known) characters.push_back(code);
  }
  return characters;
}

int MapKeys(Display* display, const std::string& text) {
  int first, last;
  XDisplayKeycodes(display, &first, &last);
  int per_code;
  KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &per_code);
  std::vector<unsigned long> characters = NonAsciiCharacters(text);
  size_t next = 0;
  for (int code = last; code >= first && next < characters.size(); --code) {
    KeySym* symbols = map + (code - first) * per_code;
    bool unused = true;
    for (int i = 0; i < per_code; ++i) unused = unused && symbols[i] == NoSymbol;
    if (!unused) continue;
    // Unicode keysyms: 0x01000000 + the code point, the same without and with Shift.
    KeySym both[2] = {0x01000000 + characters[next], 0x01000000 + characters[next]};
    XChangeKeyboardMapping(display, code, 2, both, 1);
    ++next;
  }
  XFree(map);
  XSync(display, False);
  if (next < characters.size()) {
    std::fprintf(stderr, "x_helper: no unused keycodes left\n");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string command = argc >= 2 ? argv[1] : "";
  if (argc != 3 || (command != "close" && command != "map-keys")) {
    std::fprintf(stderr, "usage: x_helper close WINDOW_ID | x_helper map-keys TEXT\n");
    return 64;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_helper: no display\n");
    return 1;
  }
  int status = command == "close" ? Close(display, argv[2]) : MapKeys(display, argv[2]);
  XCloseDisplay(display);  // flushes the requests
  return status;
}
