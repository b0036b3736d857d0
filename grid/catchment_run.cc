#include "grid/catchment_run.h"

#include "commands/file_stem.h"
#include "grid/catchment_grid.h"
#include "grid/grid_builder.h"
#include "grid/grid_texts.h"
#include "outline/outline_reader.h"
#include "script/corner_file.h"
#include "script/script_file.h"
#include "script/script_texts.h"
#include "text/code_page.h"
#include "text/decimal_mark.h"
#include "text/failures.h"

namespace vodosbor {

CommandOutcome RunScriptAndGrid(CommandWindow& window, SequentialTextFile& file) {
  const std::string stem = FileStem(window);
  const std::string contour_name = stem + ".bln";
  const std::string shown_name = NameForMessage(contour_name, NameText::kProgram);
  if (!FileIsPresent(contour_name)) return {true, texts::InputFileMissing(shown_name)};
  // The field texts become string literals of the script, as in the script
  // builder.
  RequireNoControlCharacters(window.FolderText(), texts::kFolderField);
  RequireNoControlCharacters(window.NameText(), texts::kNameField);

  PointDecimalMark mark;
  ReleaseOnExit release(file);

  const std::vector<Outline> outlines = ReadOutlineFile(file, contour_name, NameText::kProgram);
  const CatchmentGrid grid = LayCatchmentGrid(outlines, shown_name);
  if (grid.KeptCount() == 0) throw CatchmentInputError(texts::NoNodeKept(shown_name));
  const std::vector<std::string> script =
      ScriptLines(window.FolderText(), window.NameText(), grid.bounds, grid.geometry);

  file.BindName(stem + ".dat");
  file.CreateToWrite();
  PutCornerLines(file, grid.bounds);
  file.CloseText();

  file.BindName(stem + ".bas");
  file.CreateToWrite();
  PutScriptLines(file, script);
  file.CloseText();

  WritePointFile(file, stem, grid);
  return {false, Utf8OfProgramText(texts::ScriptCreated(stem)) + "\n" +
                     PointFileStatus(stem, grid, outlines)};
}

}  // namespace vodosbor
