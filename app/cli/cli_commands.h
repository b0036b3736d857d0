// The command-line front end's commands, one table of name, help text and
// function, so that the usage text and the dispatch never disagree.
#ifndef VODOSBOR_APP_CLI_CLI_COMMANDS_H_
#define VODOSBOR_APP_CLI_CLI_COMMANDS_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vodosbor {

// The exit statuses of the command-line front end.
constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;       // the error box's text on standard error
constexpr int kExitInputMissing = 2;  // the message box's text on standard error
constexpr int kExitRowsFailed = 3;    // batch: the table is complete, some rows failed
constexpr int kExitUsage = 64;        // wrong usage, the usage text on standard error

// The arguments after a command's name, in both of the program's texts.
struct CommandArguments {
  std::vector<std::string> program;  // Windows-1251, see ProgramArguments
  std::vector<std::string> utf8;     // see Utf8Arguments
};

struct CliCommand {
  std::string_view name;
  std::string_view help;  // UTF-8, one line
  // Runs with the arguments after the command's name; nullopt when they do
  // not fit, otherwise the exit status.
  std::optional<int> (*run)(const CommandArguments& arguments);
};

std::span<const CliCommand> CliCommands();

// Runs one click of the window's commands behind a CliWindow made of FOLDER
// and NAME, prints what the command showed and gives the exit status.
enum class WindowCommand { kScriptBuilder, kCentreCalculator };
int RunWindowCommand(WindowCommand command, const std::string& folder, const std::string& name);

}  // namespace vodosbor

#endif  // VODOSBOR_APP_CLI_CLI_COMMANDS_H_
