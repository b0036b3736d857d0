/*
 * Holds the table of commands that the command-line front end dispatches on, each with its help
 * text and a function that checks the arguments and runs it. The script and centre commands go
 * through RunWindowCommand, which drives the same TForm1 as the window with a CliWindow in its
 * place, then turns what that CliWindow received into printed text and an exit status. The batch,
 * grid, run and report commands run through functions declared in their own headers.
 */
#include "app/cli/cli_commands.h"

#include "app/cli/cli_batch_command.h"
#include "app/cli/cli_grid_commands.h"
#include "app/cli/cli_platform.h"
#include "app/cli/cli_window.h"
#include "app/form1.h"
#include "commands/module_state.h"

namespace vodosbor {

namespace {

// One ModuleState for the whole process, shared by every form that RunWindowCommand makes.
ModuleState& TheModuleState() {
  static ModuleState state;
  return state;
}

// Window commands take exactly FOLDER and NAME in the program's Windows-1251 text; any other count
// gives nullopt, the answer for arguments that do not fit.
template <WindowCommand kCommand>
std::optional<int> RunFromArguments(const CommandArguments& arguments) {
  if (arguments.program.size() != 2) return std::nullopt;
  return RunWindowCommand(kCommand, arguments.program[0], arguments.program[1]);
}

// Batch reads the UTF-8 arguments, not the Windows-1251 ones that the window commands use.
std::optional<int> RunBatch(const CommandArguments& arguments) {
  return RunBatchFromArguments(arguments.utf8);
}

constexpr CliCommand kCommands[] = {
    {"script", "создать угловой файл ИМЯ.dat и script-файл ИМЯ.bas из файла контура ИМЯ.bln",
     &RunFromArguments<WindowCommand::kScriptBuilder>},
    {"centre", "рассчитать центр водосбора ИМЯ_c.txt по бланкованной сетке ИМЯ_p.dat",
     &RunFromArguments<WindowCommand::kCentreCalculator>},
    {"grid",
     "сетка скрипта по ИМЯ.bln без программы построения сеток, бланкованная контуром "
     "(флаг 1 — внутри, 0 или нет флага — вне; узел на границе — внутри), в ИМЯ_p.dat; z — билинейная "
     "интерполяция номеров углов 1–4, не z программы построения сеток, нигде не используется",
     &RunGridFromArguments},
    {"run",
     "script, grid и centre подряд: от ИМЯ.bln до центра ИМЯ_c.txt; контур читается, как grid, "
     "и проверяется до записи первого файла",
     &RunAllFromArguments},
    {"report",
     "(ПАПКА ИМЯ [--svg ФАЙЛ], ключ до, между или после них; после -- ключей нет) центр по "
     "узлам ИМЯ_p.dat против точного центра тяжести площади контура ИМЯ.bln; лежит ли центр "
     "внутри; с --svg — рисунок SVG в ФАЙЛ",
     &RunReportFromArguments},
    {"batch",
     "(ВХОД... [--out ФАЙЛ] [--format csv|geojson|gpkg] [--excel] [--layer СЛОЙ] "
     "[--equal-area] [--crs СИСТЕМА] [--lonlat] [--jobs N] [--progress]) много водосборов сразу: файлы BLN, папки с ними, "
     "слои GeoJSON и другие слои GIS — одна таблица центров (CSV в стандартный вывод, если нет "
     "--out; --excel — для таблиц с русскими настройками); код 3 — таблица есть, но не все "
     "водосборы посчитаны",
     &RunBatch},
};
}  // namespace

std::span<const CliCommand> CliCommands() { return kCommands; }

// Message is checked before Error: a message box means a missing input (status 2), an error box a
// failure (status 1); otherwise the status text, or an empty line, goes to standard output with
// status 0.
int RunWindowCommand(WindowCommand command, const std::string& folder, const std::string& name) {
  CliWindow window(folder, name, StandardErrorIsTerminal());
  TForm1 form(window, TheModuleState());
  if (command == WindowCommand::kScriptBuilder) {
    form.Click1();
  } else {
    form.Click2();
  }
  // The progress line is cleared before anything else is printed.
  window.EndProgress();
  if (window.Message()) {
    PrintError(*window.Message() + "\n");
    return kExitInputMissing;
  }
  if (window.Error()) {
    PrintError(*window.Error() + "\n");
    return kExitFailure;
  }
  PrintOut(window.Status().value_or("") + "\n");
  return 0;
}

}  // namespace vodosbor
