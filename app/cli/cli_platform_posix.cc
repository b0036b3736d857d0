/*
 * POSIX side of the command-line platform: argv already holds UTF-8, so it is only turned into
 * Windows-1251 or copied, and the standard streams take bytes unchanged.
 */
#include <unistd.h>

#include <algorithm>

#include "app/cli/cli_platform.h"
#include "text/code_page.h"

namespace vodosbor {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(Cp1251FromUtf8(argv[i], kLostCharacter));
  return arguments;
}

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  // std::min keeps an argc of 0 from starting one past the end; the range is then empty.
  return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

// The streams take bytes as they are here.
void PrepareStandardStreams() {}

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace vodosbor
