#include "grid/catchment_run.h"

#include "centre/centre_mean.h"
#include "commands/file_stem.h"
#include "grid/catchment_grid.h"
#include "grid/figures_texts.h"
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
namespace {

// The kept nodes' sums as the centre calculator will take them from the
// point file, row by row from yMin: none kept, or sums beyond a double,
// leave it no centre, and are refused before any file is written.
void RequireACentre(const KeptRegion& region, const ContourBounds& box,
                    const GridGeometry& geometry, const std::string& contour_name) {
  CentreSums sums;
  try {
    BlankGridInBlocks(region, box, geometry, [&sums](const BlankedRows& block) {
      size_t node = 0;
      for (double y : block.rows.values) {
        for (double x : block.columns.values) {
          if (block.kept[node++]) sums.Add(x, y);
        }
      }
    });
  } catch (const FloatingPointError&) {
    throw CatchmentInputError(texts::FileRefusal(contour_name, texts::kNodeSumsBeyondRange));
  }
  if (sums.Nodes() == 0) throw CatchmentInputError(texts::NoNodeKept(contour_name));
}

}  // namespace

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
  const ContourBounds box = OutlineBounds(outlines);
  const GridGeometry geometry = CatchmentGridGeometry(box, shown_name);
  const KeptRegion region = RegionOfOutlines(outlines);
  RequireACentre(region, box, geometry, shown_name);
  const std::vector<std::string> script =
      ScriptLines(window.FolderText(), window.NameText(), box, geometry);

  file.BindName(stem + ".dat");
  file.CreateToWrite();
  PutCornerLines(file, box);
  file.CloseText();

  file.BindName(stem + ".bas");
  file.CreateToWrite();
  PutScriptLines(file, script);
  file.CloseText();

  const NodeCounts counts = WritePointFile(file, stem, region, box, geometry);
  return {false, Utf8OfProgramText(texts::ScriptCreated(stem)) + "\n" +
                     PointFileStatus(stem, geometry, counts, outlines)};
}

}  // namespace vodosbor
