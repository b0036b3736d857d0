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

// FOLDER NAME, with --svg FILE before, between or after them; "--" ends the
// options, so that an operand after it may begin with "-".
std::optional<int> RunReportFromArguments(const std::vector<std::string>& arguments) {
  std::vector<std::string> operands;
  std::optional<std::string> svg_name;
  bool options_ended = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (options_ended || argument == "-" || !argument.starts_with('-')) {
      operands.push_back(argument);
    } else if (argument == "--") {
      options_ended = true;
    } else if (argument == "--svg" && !svg_name && i + 1 < arguments.size()) {
      svg_name = arguments[++i];
    } else {
      return std::nullopt;  // another option, a second --svg, or --svg without its file
    }
  }
  if (operands.size() != 2) return std::nullopt;
  if (svg_name && svg_name->find(kLostCharacter) != std::string::npos) {
    // "В имени файла рисунка есть знак, которого нет в кодировке Windows-1251."
    PrintError(
        "\xC2 \xE8\xEC\xE5\xED\xE8 \xF4\xE0\xE9\xEB\xE0 \xF0\xE8\xF1\xF3\xED\xEA\xE0 "
        "\xE5\xF1\xF2\xFC \xE7\xED\xE0\xEA, \xEA\xEE\xF2\xEE\xF0\xEE\xE3\xEE \xED\xE5\xF2 \xE2 "
        "\xEA\xEE\xE4\xE8\xF0\xEE\xE2\xEA\xE5 Windows-1251.\n");
    return kExitFailure;
  }
  return RunAndPrint(operands[0], operands[1], [&svg_name](CommandWindow& window) {
    return RunCatchmentReport(window, TheTextFile(), svg_name);
  });
}

}  // namespace vodosbor
