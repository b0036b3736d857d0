#include "batch/catchment_source.h"

#include <new>

#include "batch/batch_texts.h"
#include "text/failures.h"

namespace vodosbor {

BatchRow CatchmentTask::Run() {
  BatchRow row;
  try {
    row.name = Name();
    Compute(row);
  } catch (const Failure& failure) {
    row.failed = true;
    // The outline reader's refusals name the file and the line themselves.
    const std::string place = Place();
    row.Tell(failure.Message().starts_with(place) ? failure.Message()
                                                  : place + ": " + failure.Message());
  } catch (const std::bad_alloc&) {
    row.failed = true;
    row.Tell(Place() + ": Out of memory");
  } catch (const std::exception& other) {
    row.failed = true;
    row.Tell(Place() + ": " + other.what());
  }
  row.attributes = std::move(attributes_);
  return row;
}

std::vector<AttributeValue> CatchmentSource::TableAttributes(
    std::vector<AttributeValue> values) const {
  std::vector<AttributeValue> row(table_attributes_);
  for (size_t i = 0; i < values.size() && i < attribute_columns_.size(); ++i) {
    row[attribute_columns_[i]] = std::move(values[i]);
  }
  return row;
}

}  // namespace vodosbor
