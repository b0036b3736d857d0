#include "grid/grid_builder.h"

#include "commands/file_stem.h"
#include "grid/grid_texts.h"
#include "grid/point_file_writer.h"
#include "outline/outline_reader.h"
#include "text/decimal_mark.h"

namespace vodosbor {

CommandOutcome RunGridBuilder(CommandWindow& window, SequentialTextFile& file) {
  const std::string stem = FileStem(window);
  const std::string contour_name = stem + ".bln";
  if (!FileIsPresent(contour_name)) return {true, texts::InputFileMissing(contour_name)};

  PointDecimalMark mark;
  ReleaseOnExit release(file);

  const std::vector<Outline> outlines = ReadOutlineFile(file, contour_name);
  const CatchmentGrid grid = LayCatchmentGrid(outlines, contour_name);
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
  std::string status = texts::PointFileCreated(stem, grid.geometry.nRow, kept,
                                               static_cast<long long>(grid.kept.size()) - kept);
  if (OnlyInsidesBlanked(outlines)) status.append("\n").append(texts::kOnlyInsideBlanked);
  return status;
}

}  // namespace vodosbor
