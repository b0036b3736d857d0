// One row of the batch table: a catchment's name, its figures, what was off
// with it, and the attributes that came with it from its layer.
#ifndef VODOSBOR_BATCH_BATCH_ROW_H_
#define VODOSBOR_BATCH_BATCH_ROW_H_

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "batch/catchment_figures.h"

namespace vodosbor {

// What an attribute column holds, as its layer declares it; dates and times
// travel as the layer's text of them.
enum class AttributeKind { kInteger, kReal, kText, kDate, kTime, kDateTime };

struct AttributeColumn {
  std::string name;  // UTF-8
  AttributeKind kind;
};

// Empty (null or not in the row's layer), a whole number, a real number or
// a text (UTF-8).
using AttributeValue = std::variant<std::monostate, int64_t, double, std::string>;

struct BatchRow {
  std::string name;  // UTF-8
  CatchmentFigures figures;
  std::string message;  // UTF-8; empty when nothing is off
  bool failed = false;  // no grid-node centre, or a figure beyond a double
  std::vector<AttributeValue> attributes;  // one per attribute column of the table
  int32_t source = 0;  // the input it came from, counted from 0 in the inputs' order

  // Adds a message, after any earlier one.
  void Tell(std::string_view text);
};

// The row's figures for the region on the grid of `box` (file_name: where
// the catchment came from, for a refusal), and the messages they call for:
// no grid-node centre, or a figure beyond the range of a double, fails the
// row.
void FillFigures(BatchRow& row, const KeptRegion& region, const ContourBounds& box,
                 std::string_view file_name);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_BATCH_ROW_H_
