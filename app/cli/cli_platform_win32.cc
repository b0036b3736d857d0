// The command-line front end on Windows. Arguments come from the command line
// in UTF-16 (argv would hold them in the system's ANSI code page, which loses
// characters on any system whose code page is not 1251) and are turned into
// Windows-1251 for the window's commands, into UTF-8 for the batch command.
// Output is UTF-8: a console is told so, and a pipe or a file gets the same
// bytes as on Linux, with "\n" line ends untranslated.
#include <windows.h>
// shellapi.h needs the types of windows.h before it.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "app/cli/cli_platform.h"
#include "text/code_page.h"
#include "text/wide_text_win32.h"

namespace vodosbor {
namespace {

// The command line's arguments, each as UTF-8.
std::vector<std::string> WideArguments() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  if (wide == nullptr) return arguments;  // no arguments to be had: the usage
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
  LocalFree(wide);
  return arguments;
}

}  // namespace

std::vector<std::string> ProgramArguments(int, char**) {
  // Windows-1251 by way of UTF-8, so that a character without a form in the
  // code page is lost exactly as on other systems.
  std::vector<std::string> arguments = WideArguments();
  for (std::string& argument : arguments) argument = Cp1251FromUtf8(argument, kLostCharacter);
  return arguments;
}

std::vector<std::string> Utf8Arguments(int, char**) { return WideArguments(); }

void PrepareStandardStreams() {
  static const bool prepared = [] {
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // The progress line is cleared with a terminal sequence, which a
    // console takes only when asked to.
    HANDLE console = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(console, &mode)) {
      SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    }
    return true;
  }();
  (void)prepared;
}

bool StandardErrorIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

}  // namespace vodosbor
