#include "app/cli/cli_grid_commands.h"

#include "app/cli/cli_commands.h"
#include "app/cli/cli_platform.h"
#include "app/cli/cli_window.h"
#include "app/form1.h"
#include "grid/catchment_report.h"
#include "grid/catchment_run.h"
#include "grid/grid_builder.h"
#include "grid/failure_text.h"
#include "text/name_text.h"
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
// its failure in one Russian sentence: a failed read or write names the file
// the command was at.
template <typename Command>
int RunAndPrint(const std::string& folder, const std::string& name, Command command) {
  CliWindow window(folder, name, StandardErrorIsTerminal());
  std::string failure;
  try {
    const CommandOutcome outcome = command(window);
    window.EndProgress();
    if (outcome.input_missing) {
      PrintErrorUtf8(outcome.text + "\n");
      return kExitInputMissing;
    }
    PrintOutUtf8(outcome.text.ends_with('\n') ? outcome.text : outcome.text + "\n");
    return 0;
  } catch (...) {
    const FailureText text = TextOfCurrentFailure();
    const SequentialTextFile& file = TheTextFile();
    failure = text.names_file || file.Name().empty()
                  ? text.text
                  : "Файл " + NameForMessage(file.Name(), file.NameTextOf()) + ": " + text.text;
  }
  window.EndProgress();
  PrintErrorUtf8(ErrorBoxText(failure) + "\n");
  return kExitFailure;
}

int RunGrid(const std::string& folder, const std::string& name) {
  return RunAndPrint(folder, name,
                     [](CommandWindow& window) { return RunGridBuilder(window, TheTextFile()); });
}

}  // namespace

std::optional<int> RunGridFromArguments(const CommandArguments& arguments) {
  if (arguments.program.size() != 2) return std::nullopt;
  return RunGrid(arguments.program[0], arguments.program[1]);
}

std::optional<int> RunAllFromArguments(const CommandArguments& arguments) {
  if (arguments.program.size() != 2) return std::nullopt;
  const std::string& folder = arguments.program[0];
  const std::string& name = arguments.program[1];
  // The outline is read, and refused, before any file is written.
  const int status = RunAndPrint(folder, name, [](CommandWindow& window) {
    return RunScriptAndGrid(window, TheTextFile());
  });
  if (status != 0) return status;
  return RunWindowCommand(WindowCommand::kCentreCalculator, folder, name);
}

// FOLDER NAME, with --svg FILE before, between or after them; "--" ends the
// options, so that an operand after it may begin with "-".
std::optional<int> RunReportFromArguments(const CommandArguments& command_arguments) {
  const std::vector<std::string>& arguments = command_arguments.program;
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
    PrintErrorUtf8("В имени файла рисунка есть знак, которого нет в кодировке Windows-1251.\n");
    return kExitFailure;
  }
  return RunAndPrint(operands[0], operands[1], [&svg_name](CommandWindow& window) {
    return RunCatchmentReport(window, TheTextFile(), svg_name);
  });
}

}  // namespace vodosbor
