#include <unistd.h>

#include <cstdio>

#include "app/cli/cli_platform.h"
#include "text/code_page.h"

namespace vodosbor {
namespace {

std::string TerminalText(std::string_view program_text) {
  if (auto utf8 = Utf8FromCp1251(program_text)) return *utf8;
  std::string cleaned(program_text);
  for (char& c : cleaned) {
    if (c == '\x98') c = '?';  // the one byte that Windows-1251 leaves undefined
  }
  return Utf8FromCp1251(cleaned).value_or(std::string());
}

void Print(std::FILE* stream, std::string_view program_text) {
  std::string text = TerminalText(program_text);
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(Cp1251FromUtf8(argv[i], kLostCharacter));
  return arguments;
}

void PrintOut(std::string_view program_text) { Print(stdout, program_text); }
void PrintError(std::string_view program_text) { Print(stderr, program_text); }

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace vodosbor
