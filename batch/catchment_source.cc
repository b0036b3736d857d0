#include "batch/catchment_source.h"

#include <new>

#include "batch/batch_texts.h"
#include "grid/cancellation.h"
#include "text/failures.h"

namespace vodosbor {

BatchRow CatchmentTask::Run() {
  BatchRow row;
  // The outline reader's refusals name the file and the line themselves.
  auto fail = [this, &row](const std::string& message) {
    row.failed = true;
    const std::string place = Place();
    row.Tell(place.empty() || message.starts_with(place) ? message : place + ": " + message);
  };
  try {
    row.name = Name();
    Compute(row);
  } catch (const Cancelled&) {
    throw;  // no row at all
  } catch (const Failure& failure) {
    fail(failure.Message());
  } catch (const std::bad_alloc&) {
    fail("Out of memory");
  } catch (const std::exception& other) {
    fail(other.what());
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
