// The command-line front end's commands beyond the window's two: grid (the
// built-in gridding and blanking), run (script, grid and centre in one go)
// and report (grid centre against the exact area centroid, and a picture).
#ifndef VODOSBOR_APP_CLI_CLI_GRID_COMMANDS_H_
#define VODOSBOR_APP_CLI_CLI_GRID_COMMANDS_H_

#include <optional>
#include <string>
#include <vector>

namespace vodosbor {

// Each takes the arguments after the command's name; nullopt when they do
// not fit, otherwise the exit status (0, 1 failure, 2 input file missing).
std::optional<int> RunGridFromArguments(const std::vector<std::string>& arguments);
std::optional<int> RunAllFromArguments(const std::vector<std::string>& arguments);
std::optional<int> RunReportFromArguments(const std::vector<std::string>& arguments);

}  // namespace vodosbor

#endif  // VODOSBOR_APP_CLI_CLI_GRID_COMMANDS_H_
