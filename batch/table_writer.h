// Where the batch table goes: a CSV text or a layer of points. A writer
// takes the rows in order; only Finish makes its output whole, and a writer
// destroyed before that leaves no output file (a stream keeps what it was
// given).
#ifndef VODOSBOR_BATCH_TABLE_WRITER_H_
#define VODOSBOR_BATCH_TABLE_WRITER_H_

#include <array>
#include <string_view>

#include "batch/batch_row.h"

namespace vodosbor {

// The table's own columns, in this order, before the attributes.
inline constexpr std::array<std::string_view, 13> kTableColumns = {
    "name",     "grid_x",  "grid_y", "centroid_x",         "centroid_y",
    "inside_x", "inside_y", "inside_distance", "kept", "blanked",
    "area",     "grid_centre_inside", "message"};

// With --lonlat, the points' longitude and latitude (WGS 84), in these
// columns after the table's own, before the attributes.
inline constexpr std::array<std::string_view, 6> kLonLatColumns = {
    "grid_lon", "grid_lat", "centroid_lon", "centroid_lat", "inside_lon", "inside_lat"};

class TableWriter {
 public:
  virtual ~TableWriter() = default;
  virtual void Put(const BatchRow& row) = 0;
  virtual void Finish() = 0;
};

// A sink of bytes for a text table.
class TextOutput {
 public:
  virtual ~TextOutput() = default;
  virtual void Put(std::string_view bytes) = 0;
  virtual void Finish() = 0;
};

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_TABLE_WRITER_H_
