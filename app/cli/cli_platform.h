// What the command-line front end needs of the system: its arguments as the
// program's 8-bit text, and a terminal to print that text on. One file per
// system implements it.
#ifndef VODOSBOR_APP_CLI_CLI_PLATFORM_H_
#define VODOSBOR_APP_CLI_CLI_PLATFORM_H_

#include <string>
#include <string_view>
#include <vector>

namespace vodosbor {

// Stands in the program's text for a character of an argument that
// Windows-1251 cannot hold: 0x98, the one byte that the code page leaves
// undefined, so no character of an argument ever turns into it. An argument
// holding it names no command or option, and a field holding it refuses the
// command as the window refuses such a field.
inline constexpr char kLostCharacter = '\x98';

// argv[1..] as Windows-1251, each character that the code page cannot hold
// turned into kLostCharacter.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Prints program text on standard output or standard error, in the
// terminal's encoding (UTF-8); a byte with no form there prints as "?".
void PrintOut(std::string_view program_text);
void PrintError(std::string_view program_text);

bool StandardErrorIsTerminal();

}  // namespace vodosbor

#endif  // VODOSBOR_APP_CLI_CLI_PLATFORM_H_
