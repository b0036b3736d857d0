// The batch command: many catchments at once, one table out. It reads every
// input (BLN files, folders of them, GIS layers), computes each catchment's
// figures on worker threads and writes the rows in the inputs' order, with
// the layers' attributes after the table's own columns (attributes of the
// same name from several layers share a column; one named like a column of
// the table gets "_1" added). A catchment that fails gets a row with its
// message and the others go on.
//
// The output is written completely or not at all: a file goes through a
// temporary file and a rename; an interruption, or a failure of an input or
// of the output, leaves no file. Only a table on the standard output (CSV)
// is streamed as it is made.
#ifndef VODOSBOR_BATCH_BATCH_COMMAND_H_
#define VODOSBOR_BATCH_BATCH_COMMAND_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_row.h"
#include "batch/csv_table.h"
#include "batch/table_writer.h"

namespace vodosbor {

enum class TableFormat { kCsv, kGeoJson, kGeoPackage };

struct BatchOptions {
  std::vector<std::string> inputs;  // UTF-8, as the system names them
  std::optional<std::string> out;   // UTF-8; none: the standard output
  std::optional<std::string> layer;
  TableFormat format = TableFormat::kCsv;
  CsvDialect csv = CsvDialect::kRfc4180;
  // The system of the inputs that have none (--crs), as the user names it.
  std::optional<std::string> crs;
  // The points' longitude and latitude in WGS 84 as columns of their own.
  bool lonlat = false;
  bool equal_area = false;
  int jobs = 1;
};

// What the command tells its front end while it works, all on the thread
// that runs it.
class BatchFeedback {
 public:
  virtual ~BatchFeedback() = default;
  // After each row; total when the inputs tell it.
  virtual void Progress(int64_t done, std::optional<int64_t> total) = 0;
  virtual void RowFailed(const BatchRow& row) = 0;
  // Polled often; true stops the command, leaving no output file.
  virtual bool Interrupted() = 0;
  // Where a CSV table without an output file goes.
  virtual TextOutput& StandardOutput() = 0;
};

enum class BatchEnd {
  kDone,          // every row has its centre
  kRowsFailed,    // the table is complete, some rows failed
  kInputMissing,  // no table: an input is not there
  kUsage,         // no table: the command line must say more
  kFailure,       // no table: an input or the output failed
  kInterrupted,   // no table
};

struct BatchOutcome {
  BatchEnd end;
  std::string message;  // UTF-8, for the ends without a table
  int64_t rows = 0, failed_rows = 0;
};

BatchOutcome RunBatch(const BatchOptions& options, BatchFeedback& feedback);

// Whether the run reads or writes a GIS layer: a table of points, or an
// input that is neither a BLN file nor a folder holding one.
bool BatchNeedsGis(const BatchOptions& options);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_BATCH_COMMAND_H_
