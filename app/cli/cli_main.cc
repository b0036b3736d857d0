// vodosbor-cli: the two commands of the window, for batch work.
//   vodosbor-cli script FOLDER NAME   the script builder
//   vodosbor-cli centre FOLDER NAME   the centre calculator
//   vodosbor-cli --version            "vodosbor-cli 0.1.0"
// FOLDER and NAME are the texts of the two fields, joined with nothing between.
// Exit status: 0 success (the status text on standard output), 1 a failure
// (the error box's text on standard error; also when the standard output
// could not take what was written to it), 2 the input file missing (the
// message box's text on standard error), 64 wrong usage.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/cli_commands.h"
#include "app/cli/cli_platform.h"
#include "app/program_version.h"
#include "text/code_page.h"
#include "text/float_env.h"

namespace vodosbor {
namespace {


std::string ProgramText(std::string_view utf8) { return Cp1251FromUtf8(utf8).value_or(""); }

std::string Usage() {
  std::string usage =
      "Использование: vodosbor-cli КОМАНДА ПАПКА ИМЯ\n"
      "               vodosbor-cli --help | --version\n"
      "ПАПКА и ИМЯ — тексты полей окна; имена файлов: ПАПКА, сразу за ней ИМЯ и окончание,\n"
      "так что ПАПКА обычно кончается разделителем пути (\"/\").\n"
      "Команды:\n";
  for (const CliCommand& command : CliCommands()) {
    usage += "  ";
    usage += command.name;
    usage.append(command.name.size() < 8 ? 8 - command.name.size() : 1, ' ');
    usage += command.help;
    usage += '\n';
  }
  usage +=
      "Код выхода: 0 — готово (текст строки состояния в стандартном выводе);\n"
      "1 — ошибка, 2 — входной файл не найден (текст в стандартном потоке ошибок);\n"
      "64 — неверный вызов.\n";
  return ProgramText(usage);
}

int Dispatch(int argc, char** argv) {
  const std::vector<std::string> args = ProgramArguments(argc, argv);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    PrintOut(Usage());
    return 0;
  }
  if (args.size() == 1 && args[0] == "--version") {
    PrintOut("vodosbor-cli " VODOSBOR_VERSION "\n");
    return 0;
  }
  for (const CliCommand& command : CliCommands()) {
    if (!args.empty() && args[0] == command.name) {
      const std::vector<std::string> utf8 = Utf8Arguments(argc, argv);
      const CommandArguments rest{{args.begin() + 1, args.end()}, {utf8.begin() + 1, utf8.end()}};
      if (auto status = command.run(rest)) return *status;
      break;
    }
  }
  PrintError(Usage());
  return kExitUsage;
}

int Main(int argc, char** argv) {
  EstablishFloatingPointEnvironment();
  const int status = Dispatch(argc, argv);
  // What went to the standard output is part of the result: a table or a
  // status text lost to a full disk is a failure, never a success.
  if (const std::optional<std::string> failure = StandardOutputFailure()) {
    // A command that failed has said why already.
    if (status != kExitSuccess && status != kExitRowsFailed) return status;
    PrintErrorUtf8("vodosbor-cli: не удалось записать стандартный вывод: " + *failure + "\n");
    return kExitFailure;
  }
  return status;
}

}  // namespace
}  // namespace vodosbor

int main(int argc, char** argv) { return vodosbor::Main(argc, argv); }
