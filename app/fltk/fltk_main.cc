// The desktop program on Linux: the main window Form1 with FLTK and the two
// commands behind it. It reads no arguments; closing the window ends it with
// exit status 0.
#include <FL/Fl.H>

#include <optional>
#include <string>
#include <string_view>

#include "app/application_title.h"
#include "app/fltk/fltk_form1.h"
#include "app/form1.h"
#include "commands/module_state.h"
#include "text/code_page.h"
#include "text/float_env.h"

namespace {

// The title comes from the program file's name, which Linux gives in UTF-8;
// a character that Windows-1251 cannot hold becomes "?".
std::string TitleOfProgram(const char* program_file) {
  std::string_view name = program_file ? program_file : "";
  std::string cp1251;
  size_t at = 0;
  while (at < name.size()) {
    auto lead = static_cast<unsigned char>(name[at]);
    size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::optional<std::string> one = vodosbor::Cp1251FromUtf8(name.substr(at, length));
    cp1251 += one ? *one : std::string("?");
    at += length;
  }
  return vodosbor::ApplicationTitle(cp1251);
}

}  // namespace

int main(int, char** argv) {
  vodosbor::EstablishFloatingPointEnvironment();
  // The module state outlives the window: the window goes first at the end.
  vodosbor::ModuleState state;
  vodosbor::FltkForm1 window(TitleOfProgram(argv[0]));
  vodosbor::TForm1 form1(window, state);
  window.OnButton1([&form1] { form1.Click1(); });
  window.OnButton2([&form1] { form1.Click2(); });
  window.Show();
  Fl::run();
  return 0;
}
