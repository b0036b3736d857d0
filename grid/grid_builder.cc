#include "grid/grid_builder.h"

#include <algorithm>

#include "commands/file_stem.h"
#include "grid/blanking.h"
#include "grid/bln_outlines.h"
#include "grid/contour_input.h"
#include "grid/grid_layout.h"
#include "grid/grid_texts.h"
#include "grid/point_file_writer.h"
#include "script/grid_geometry.h"
#include "text/sequential_text_file.h"

namespace vodosbor {

CommandOutcome RunGridBuilder(CommandWindow& window, SequentialTextFile& file) {
  const std::string stem = FileStem(window);
  const std::string contour_name = stem + ".bln";
  if (!FileIsPresent(contour_name)) return {true, texts::InputFileMissing(contour_name)};

  PointDecimalMark mark;
  ReleaseOnExit release(file);

  PointTable rows;
  const int32_t line_count = ReadContourRows(file, contour_name, rows);
  const std::vector<Outline> outlines = SplitOutlines(rows, line_count, contour_name);
  // The box and the geometry exactly as the script file states them.
  const ContourBounds bounds = FindContourBounds(rows, line_count);
  const GridGeometry geometry = ComputeGridGeometry(bounds);

  const GridLayout layout = LayGrid(bounds, geometry);
  const std::vector<uint8_t> kept = KeptNodes(outlines, layout.xs, layout.ys);

  file.BindName(stem + "_p.dat");
  file.CreateToWrite();
  PutGridNodeLines(file, layout, kept, bounds);
  file.CloseText();

  const auto kept_count = std::count(kept.begin(), kept.end(), uint8_t{1});
  std::string status = texts::PointFileCreated(stem, geometry.nRow, kept_count,
                                               static_cast<long long>(kept.size()) - kept_count);
  if (OnlyInsidesBlanked(outlines)) status.append("\n").append(texts::kOnlyInsideBlanked);
  return {false, status};
}

}  // namespace vodosbor
