/*
 * Turns one catchment's work into a table row, catching every failure except cancellation as that
 * row's message, and lays a source's attribute values into the table's attribute columns.
 */
#include "batch/catchment_source.h"

#include "batch/batch_texts.h"
#include "grid/cancellation.h"
#include "grid/failure_text.h"

namespace vodosbor {

BatchRow CatchmentTask::Run() {
  BatchRow row;
  try {
    row.name = Name();
    Compute(row);
  } catch (const Cancelled&) {
    // Cancellation passes on, so no row is made for this catchment.
    throw;  // no row at all
  } catch (...) {
    // The outline reader's refusals name the file and the line themselves.
    const FailureText failure = TextOfCurrentFailure();
    const std::string place = Place();
    row.failed = true;
    // A failure text that already begins with the place is kept whole, so the place is not named
    // twice; otherwise the place and ": " go before it.
    row.Tell(place.empty() || failure.text.starts_with(place) ? failure.text
                                                                : place + ": " + failure.text);
  }
  // Set after the try, so a failed row still carries its attributes and source.
  row.attributes = std::move(attributes_);
  row.source = source_;
  return row;
}

std::vector<AttributeValue> CatchmentSource::TableAttributes(
    std::vector<AttributeValue> values) const {
  // Starts with one default-constructed value per table column; values beyond the placed columns
  // are dropped.
  std::vector<AttributeValue> row(table_attributes_);
  for (size_t i = 0; i < values.size() && i < attribute_columns_.size(); ++i) {
    row[attribute_columns_[i]] = std::move(values[i]);
  }
  return row;
}

}  // namespace vodosbor
