// The command-line front end on Windows. Arguments come from the command line
// in UTF-16 (argv would hold them in the system's ANSI code page, which loses
// characters on any system whose code page is not 1251) and are turned into
// Windows-1251. Output is UTF-8: a console is told so, and a pipe or a file
// gets the same bytes as on Linux, with "\n" line ends untranslated.
#include <windows.h>
// shellapi.h needs the types of windows.h before it.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>

#include "app/cli/cli_platform.h"
#include "text/code_page.h"

namespace vodosbor {
namespace {

// Windows-1251 of a UTF-16 text, by way of UTF-8, so that a character
// without a form in the code page is lost exactly as on other systems.
std::string Cp1251FromWide(const wchar_t* text) {
  int wide_length = lstrlenW(text);
  if (wide_length == 0) return std::string();
  int length = WideCharToMultiByte(CP_UTF8, 0, text, wide_length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(std::max(length, 0)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, wide_length, utf8.data(), length, nullptr, nullptr);
  return Cp1251FromUtf8(utf8, kLostCharacter);
}

std::string TerminalText(std::string_view program_text) {
  std::string cleaned(program_text);
  for (char& c : cleaned) {
    if (c == '\x98') c = '?';  // the one byte that Windows-1251 leaves undefined
  }
  return Utf8FromCp1251(cleaned).value_or(std::string());
}

void Print(std::FILE* stream, std::string_view program_text) {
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
  std::string text = TerminalText(program_text);
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

}  // namespace

std::vector<std::string> ProgramArguments(int, char**) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  if (wide == nullptr) return arguments;  // no arguments to be had: the usage
  for (int i = 1; i < count; ++i) arguments.push_back(Cp1251FromWide(wide[i]));
  LocalFree(wide);
  return arguments;
}

void PrintOut(std::string_view program_text) { Print(stdout, program_text); }
void PrintError(std::string_view program_text) { Print(stderr, program_text); }

bool StandardErrorIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

}  // namespace vodosbor
