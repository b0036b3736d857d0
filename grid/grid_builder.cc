#include "grid/grid_builder.h"

#include "commands/file_stem.h"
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
  if (!FileIsPresent(contour_name)) return {true, texts::InputFileMissing(shown_name)};

  PointDecimalMark mark;
  ReleaseOnExit release(file);

  const std::vector<Outline> outlines = ReadOutlineFile(file, contour_name, NameText::kProgram);
  const CatchmentGrid grid = LayCatchmentGrid(outlines, shown_name);
  WritePointFile(file, stem, grid);
  return {false, PointFileStatus(stem, grid, outlines)};
}

void WritePointFile(SequentialTextFile& file, const std::string& stem, const CatchmentGrid& grid) {
  file.BindName(stem + "_p.dat");
  file.CreateToWrite();
  PutGridNodeLines(file, grid.layout, grid.kept, grid.bounds);
  file.CloseText();
}

std::string PointFileStatus(std::string_view stem, const CatchmentGrid& grid,
                            const std::vector<Outline>& outlines) {
  const int64_t kept = grid.KeptCount();
  std::string status =
      texts::PointFileCreated(NameForMessage(std::string(stem), NameText::kProgram),
                              grid.geometry.nRow, kept,
                              static_cast<long long>(grid.kept.size()) - kept);
  if (OnlyInsidesBlanked(outlines)) status.append("\n").append(texts::kOnlyInsideBlanked);
  return status;
}

}  // namespace vodosbor
