// What the grid, run and report commands end with when no failure stops them:
// their result text, or the message that their input file is missing.
// Failures leave them as exceptions, as in the window's commands.
#ifndef VODOSBOR_GRID_COMMAND_OUTCOME_H_
#define VODOSBOR_GRID_COMMAND_OUTCOME_H_

#include <string>

namespace vodosbor {

struct CommandOutcome {
  bool input_missing;
  std::string text;  // UTF-8, may hold several lines
};

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_COMMAND_OUTCOME_H_
