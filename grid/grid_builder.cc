/*
 * Runs the grid command and holds the two steps it shares with the run command. RunGridBuilder
 * checks that the contour file exists, reads the outlines and derives the box and grid geometry,
 * either of which can refuse. It then calls WritePointFile, which blanks the grid and writes it a
 * block of rows at a time while counting kept and blanked nodes. PointFileStatus turns those
 * counts into the status text.
 */
#include "grid/grid_builder.h"

#include <algorithm>

#include "commands/file_stem.h"
#include "grid/catchment_grid.h"
#include "grid/grid_texts.h"
#include "grid/point_file_writer.h"
#include "outline/outline_reader.h"
#include "text/decimal_mark.h"
#include "text/name_text.h"

namespace vodosbor {

CommandOutcome RunGridBuilder(CommandWindow& window, SequentialTextFile& file) {
  const std::string stem = FileStem(window);
  const std::string contour_name = stem + ".bln";
  const std::string shown_name = NameForMessage(contour_name, NameText::kProgram);
  // A missing contour file is reported through the outcome, not thrown, and nothing is written.
  if (!FileIsPresent(contour_name)) return {true, texts::InputFileMissing(shown_name)};

  PointDecimalMark mark;
  // If reading or geometry throws, the release still frees `file`.
  ReleaseOnExit release(file);

  const std::vector<Outline> outlines = ReadOutlineFile(file, contour_name, NameText::kProgram);
  const ContourBounds box = OutlineBounds(outlines);
  const GridGeometry geometry = CatchmentGridGeometry(box, shown_name);
  const NodeCounts counts = WritePointFile(file, stem, RegionOfOutlines(outlines), box, geometry);
  return {false, PointFileStatus(stem, geometry, counts, outlines)};
}

NodeCounts WritePointFile(SequentialTextFile& file, const std::string& stem,
                          const KeptRegion& region, const ContourBounds& box,
                          const GridGeometry& geometry) {
  file.BindName(stem + "_p.dat");
  file.CreateToWrite();
  NodeCounts counts;
  // The callback runs once per block, so the point file stays open and is appended to across all
  // blocks.
  BlankGridInBlocks(region, box, geometry, [&](const BlankedRows& block) {
    PutGridNodeLines(file, block.columns, block.rows, block.kept, box);
    // Only flags equal to 1 count as kept and the rest of the block as blanked: a block of 100
    // nodes with 37 ones adds 37 kept and 63 blanked.
    const auto kept = std::count(block.kept.begin(), block.kept.end(), uint8_t{1});
    counts.kept += kept;
    counts.blanked += static_cast<int64_t>(block.kept.size()) - kept;
  });
  file.CloseText();
  return counts;
}

std::string PointFileStatus(std::string_view stem, const GridGeometry& geometry,
                            const NodeCounts& counts, const std::vector<Outline>& outlines) {
  std::string status =
      texts::PointFileCreated(NameForMessage(std::string(stem), NameText::kProgram),
                              geometry.nRow, counts.kept, counts.blanked);
  // The warning goes on its own line after the counts.
  if (OnlyInsidesBlanked(outlines)) status.append("\n").append(texts::kOnlyInsideBlanked);
  return status;
}

}  // namespace vodosbor
