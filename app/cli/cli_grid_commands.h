// The command-line front end's commands beyond the window's two: grid (the
// built-in gridding and blanking), run (script, grid and centre in one go)
// and report (grid centre against the exact area centroid, and a picture).
// They take the window's two fields, FOLDER and NAME, and name their files as
// the script file names them, in Windows-1251; what they print is UTF-8.
#ifndef VODOSBOR_APP_CLI_CLI_GRID_COMMANDS_H_
#define VODOSBOR_APP_CLI_CLI_GRID_COMMANDS_H_

#include <optional>
#include <string>
#include <vector>

#include "app/cli/cli_commands.h"

namespace vodosbor {

// Each takes the arguments after the command's name; nullopt when they do
// not fit, otherwise the exit status (0, 1 failure, 2 input file missing).
std::optional<int> RunGridFromArguments(const CommandArguments& arguments);
std::optional<int> RunAllFromArguments(const CommandArguments& arguments);
std::optional<int> RunReportFromArguments(const CommandArguments& arguments);

}  // namespace vodosbor

#endif  // VODOSBOR_APP_CLI_CLI_GRID_COMMANDS_H_
