#include "batch/batch_row.h"

#include "batch/batch_texts.h"

namespace vodosbor {

void FillFigures(BatchRow& row, const KeptRegion& region, const ContourBounds& box,
                 std::string_view file_name) {
  row.figures = ComputeCatchmentFigures(region, box, file_name);
  if (!row.figures.grid_centre) {
    row.failed = true;
    row.Tell(texts::kEveryNodeBlanked);
  }
  if (!row.figures.inside) row.Tell(texts::kNoInsidePoint);
}

void BatchRow::Tell(std::string_view text) {
  if (!message.empty()) message += texts::kMessageSeparator;
  message += text;
}

}  // namespace vodosbor
