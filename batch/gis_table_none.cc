// A build without GDAL writes tables as CSV only.
#include "batch/gis_table.h"
#include "batch/gis_texts.h"
#include "batch/input_refusal.h"

namespace vodosbor {

bool GisTablesAvailable() { return false; }

std::unique_ptr<TableWriter> CreateGisTable(const std::string&, GisFormat,
                                            const std::vector<AttributeColumn>&,
                                            const std::optional<std::string>&) {
  throw InputRefusal(RefusalKind::kUsage, std::string(texts::kOnlyCsvHere));
}

}  // namespace vodosbor
