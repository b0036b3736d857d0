// What the command-line front end needs of the system: its arguments as the
// program's 8-bit text (the window's commands and those of its road) or as
// UTF-8 (the batch command), and the standard streams to print on. One file
// per system implements the system's part (cli_platform_posix.cc,
// cli_platform_win32.cc); the printing, the same everywhere, is in
// cli_output.cc.
#ifndef VODOSBOR_APP_CLI_CLI_PLATFORM_H_
#define VODOSBOR_APP_CLI_CLI_PLATFORM_H_

#include <string>
#include <optional>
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
// argv[1..] as UTF-8: on POSIX the bytes as given, on Windows the command
// line's UTF-16 turned into UTF-8, so that names in any script come through.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Prints program text on standard output or standard error, in the
// terminal's encoding (UTF-8); a byte with no form there prints as "?".
void PrintOut(std::string_view program_text);
void PrintError(std::string_view program_text);
// The same for text that is UTF-8 already.
void PrintOutUtf8(std::string_view utf8);
void PrintErrorUtf8(std::string_view utf8);

// Flushes the standard output and tells whether everything written to it
// arrived; a full disk or a closed stream is found here at the latest. The
// failure as a Russian phrase in UTF-8 ("диск заполнен"), or nullopt.
std::optional<std::string> StandardOutputFailure();

// Bytes of a table to the standard output unchanged (no line-end
// translation). Both raise a Failure (UTF-8) when the bytes do not arrive.
void WriteStandardOutput(std::string_view bytes);
void FlushStandardOutput();

// Makes the standard streams take bytes as they are (on Windows: binary
// mode, and a console told to take UTF-8 and terminal sequences); once.
void PrepareStandardStreams();

bool StandardErrorIsTerminal();

}  // namespace vodosbor

#endif  // VODOSBOR_APP_CLI_CLI_PLATFORM_H_
