/*
 * Fills a row from its catchment's figures; Tell joins each figure message onto the row's one
 * message text.
 */
#include "batch/batch_row.h"

#include "batch/batch_texts.h"

namespace vodosbor {

void FillFigures(BatchRow& row, const KeptRegion& region, const ContourBounds& box,
                 std::string_view file_name) {
  row.figures = ComputeCatchmentFigures(region, box, file_name);
  for (const std::string& message : row.figures.messages) row.Tell(message);
  if (row.figures.failed) row.failed = true;
}

void BatchRow::Tell(std::string_view text) {
  // The separator goes only between messages, so a single message stands alone.
  if (!message.empty()) message += texts::kMessageSeparator;
  message += text;
}

}  // namespace vodosbor
