#include "app/cli/cli_grid_commands.h"

#include <new>

#include "app/cli/cli_commands.h"
#include "app/cli/cli_platform.h"
#include "app/cli/cli_window.h"
#include "app/form1.h"
#include "grid/catchment_report.h"
#include "grid/catchment_run.h"
#include "grid/grid_builder.h"
#include "text/failures.h"
#include "text/sequential_text_file.h"

namespace vodosbor {
namespace {


// The one text file of these commands, kept for the life of the program as
// the window's commands keep theirs.
SequentialTextFile& TheTextFile() {
  static SequentialTextFile file;
  return file;
}

// Runs a command as the window's click dispatch would, printing its text, or
// its failure as the error box would show it.
template <typename Command>
int RunAndPrint(const std::string& folder, const std::string& name, Command command) {
  CliWindow window(folder, name, StandardErrorIsTerminal());
  std::string failure;
  try {
    const CommandOutcome outcome = command(window);
    window.EndProgress();
    if (outcome.input_missing) {
      PrintError(outcome.text + "\n");
      return kExitInputMissing;
    }
    PrintOut(outcome.text.ends_with('\n') ? outcome.text : outcome.text + "\n");
    return 0;
  } catch (const Failure& f) {
    failure = f.Message();
  } catch (const std::bad_alloc&) {
    failure = "Out of memory";
  } catch (const std::exception& other) {
    failure = other.what();
  }
  window.EndProgress();
  PrintError(ErrorBoxText(failure) + "\n");
  return kExitFailure;
}

int RunGrid(const std::string& folder, const std::string& name) {
  return RunAndPrint(folder, name,
                     [](CommandWindow& window) { return RunGridBuilder(window, TheTextFile()); });
}

}  // namespace

std::optional<int> RunGridFromArguments(const std::vector<std::string>& arguments) {
  if (arguments.size() != 2) return std::nullopt;
  return RunGrid(arguments[0], arguments[1]);
}

std::optional<int> RunAllFromArguments(const std::vector<std::string>& arguments) {
  if (arguments.size() != 2) return std::nullopt;
  const std::string& folder = arguments[0];
  const std::string& name = arguments[1];
  // The outline is read, and refused, before any file is written.
  const int status = RunAndPrint(folder, name, [](CommandWindow& window) {
    return RunScriptAndGrid(window, TheTextFile());
  });
  if (status != 0) return status;
  return RunWindowCommand(WindowCommand::kCentreCalculator, folder, name);
}

std::optional<int> RunReportFromArguments(const std::vector<std::string>& arguments) {
  std::optional<std::string> svg_name;
  if (arguments.size() == 4 && arguments[2] == "--svg") {
    svg_name = arguments[3];
  } else if (arguments.size() != 2) {
    return std::nullopt;
  }
  return RunAndPrint(arguments[0], arguments[1], [&svg_name](CommandWindow& window) {
    return RunCatchmentReport(window, TheTextFile(), svg_name);
  });
}

}  // namespace vodosbor
