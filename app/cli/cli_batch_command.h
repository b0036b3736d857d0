// vodosbor-cli batch [--out FILE] [--format csv|geojson|gpkg] [--layer NAME]
//                    [--equal-area] [--jobs N] INPUT...
// Many catchments at once, one table out (batch/batch_command.h): the
// options read, a progress line on a terminal, Ctrl-C caught, the ending
// printed. Exit status 0 every row has its centre, 1 a row failed or the
// table could not be made, 2 an input is missing, 64 wrong usage, 130
// interrupted.
#ifndef VODOSBOR_APP_CLI_CLI_BATCH_COMMAND_H_
#define VODOSBOR_APP_CLI_CLI_BATCH_COMMAND_H_

#include <optional>
#include <string>
#include <vector>

namespace vodosbor {

std::optional<int> RunBatchFromArguments(const std::vector<std::string>& arguments);

}  // namespace vodosbor

#endif  // VODOSBOR_APP_CLI_CLI_BATCH_COMMAND_H_
