#include "script/script_builder.h"

#include <string>

#include "commands/file_stem.h"
#include "commands/line_count.h"
#include "script/contour_reader.h"
#include "script/corner_file.h"
#include "script/grid_geometry.h"
#include "script/script_file.h"
#include "script/script_texts.h"
#include "text/decimal_mark.h"
#include "text/failures.h"

namespace vodosbor {

void RunScriptBuilder(CommandWindow& window, ModuleState& s) {
  s.ContourColumnCount = 2;
  if (!FileIsPresent(FileStem(window) + ".bln")) {
    window.ShowMessage(texts::kContourFileMissing);
    return;
  }
  // The field texts become string literals of code that the user runs: a
  // control character there is refused before anything is read or written.
  RequireNoControlCharacters(window.FolderText(), texts::kFolderField);
  RequireNoControlCharacters(window.NameText(), texts::kNameField);
  // Whatever ends the command, the file it has open is released.
  ReleaseOnExit release(s.WorkFile);

  // Counting pass, sizing, rewind.
  s.WorkFile.BindName(FileStem(window) + ".bln");
  s.WorkFile.OpenToRead();
  std::string last_line;
  s.ContourLineCount = CountLines(s.WorkFile, last_line);
  s.ContourPoints.Resize(s.ContourLineCount, s.ContourColumnCount);
  s.WorkFile.OpenToRead();

  const char saved_mark = DecimalMark();
  SetDecimalMark('.');

  // Parse pass.
  ParseContourLines(s.WorkFile, s.ContourPoints, s.ContourLineCount);
  s.WorkFile.CloseText();
  // Without a vertex line the box would be the sentinels' and the script
  // nonsense that still reports success.
  if (s.ContourLineCount < 2) {
    throw InputFormatError(texts::NoContourVertex(FileStem(window) + ".bln"));
  }

  // Bounds of the vertex rows, and corner file.
  const ContourBounds bounds = FindContourBounds(s.ContourPoints, s.ContourLineCount);
  s.xMin = bounds.xMin;
  s.xMax = bounds.xMax;
  s.yMin = bounds.yMin;
  s.yMax = bounds.yMax;
  s.WorkFile.BindName(FileStem(window) + ".dat");
  s.WorkFile.CreateToWrite();
  PutCornerLines(s.WorkFile, bounds);
  s.WorkFile.CloseText();

  const GridGeometry geometry = ComputeGridGeometry(bounds);

  // Script file.
  s.WorkFile.BindName(FileStem(window) + ".bas");
  s.WorkFile.CreateToWrite();
  PutScriptLines(s.WorkFile, ScriptLines(window.FolderText(), window.NameText(), bounds, geometry));
  s.WorkFile.CloseText();

  window.SetScriptStatus(texts::ScriptCreated(FileStem(window)));
  SetDecimalMark(saved_mark);
}

}  // namespace vodosbor
