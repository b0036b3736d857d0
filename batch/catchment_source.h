// Where the catchments of a batch come from: a BLN file, a folder of them or
// a layer of polygons. A source hands out one task per catchment, in order,
// on the thread that reads it; the tasks then run on any thread.
#ifndef VODOSBOR_BATCH_CATCHMENT_SOURCE_H_
#define VODOSBOR_BATCH_CATCHMENT_SOURCE_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_row.h"

namespace vodosbor {

// One catchment's work. Run fails only when cancelled (Cancelled, from
// grid/cancellation.h): any other failure becomes the row's message, and the
// row is marked failed.
class CatchmentTask {
 public:
  virtual ~CatchmentTask() = default;
  // The row, with the attributes given below.
  BatchRow Run();
  // The catchment's attributes, in the table's attribute columns.
  void SetAttributes(std::vector<AttributeValue> values) { attributes_ = std::move(values); }
  // Which input it comes from, for its row.
  void SetSource(int32_t source) { source_ = source; }
  // The vertices it holds, for the bound on what is in flight; 1 when it
  // reads them itself.
  virtual size_t Weight() const { return 1; }

 protected:
  // The row's name (UTF-8).
  virtual std::string Name() const = 0;
  // Where a failure was met, put before its message ("Файл <name>"), or
  // empty when the row's name says it.
  virtual std::string Place() const = 0;
  // Fills the row; may raise a Failure.
  virtual void Compute(BatchRow& row) = 0;

 private:
  std::vector<AttributeValue> attributes_;
  int32_t source_ = 0;
};

class CatchmentSource {
 public:
  virtual ~CatchmentSource() = default;

  // The attributes that its catchments carry, in their order.
  virtual const std::vector<AttributeColumn>& Attributes() const = 0;
  // Where each attribute goes in the table's attribute columns, and how many
  // those are; before the first Next.
  void PlaceAttributes(std::vector<size_t> columns, size_t table_columns) {
    attribute_columns_ = std::move(columns);
    table_attributes_ = table_columns;
  }
  // How many catchments, when it is known without reading them.
  virtual std::optional<int64_t> Count() const = 0;
  // The coordinate system of its catchments (WKT), when it has one.
  virtual std::optional<std::string> CoordinateSystem() const { return std::nullopt; }
  // The files that the input consists of (UTF-8), as its reader names
  // them: for a shapefile its .shp, .shx, .dbf, .prj, .cpg...; none
  // when it cannot tell.
  virtual std::vector<std::string> Files() const { return {}; }
  // The next catchment's task, or nullptr after the last.
  virtual std::unique_ptr<CatchmentTask> Next() = 0;

 protected:
  // A row's attributes in the table's columns, from this source's values.
  std::vector<AttributeValue> TableAttributes(std::vector<AttributeValue> values) const;
  // The table's column of each attribute, and how many columns there are, as
  // PlaceAttributes set them: for tasks that make their attributes themselves.
  const std::vector<size_t>& AttributePlaces() const { return attribute_columns_; }
  size_t TableAttributeCount() const { return table_attributes_; }

 private:
  std::vector<size_t> attribute_columns_;
  size_t table_attributes_ = 0;
};

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_CATCHMENT_SOURCE_H_
