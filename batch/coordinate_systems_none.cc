// A build without GDAL and PROJ has no coordinate systems to work with: the
// command line's --crs and --lonlat are refused before they get here.
#include "batch/batch_texts.h"
#include "batch/coordinate_systems.h"
#include "batch/input_refusal.h"

namespace vodosbor {

bool CoordinateSystemsAvailable() { return false; }

std::string SystemNamed(const std::string& name) {
  throw InputRefusal(RefusalKind::kUsage, texts::NoSystemsHere(name));
}

void FillFiguresInSystem(BatchRow& row, KeptRegion& region, const ContourBounds& box,
                         const std::string&, bool, std::string_view file_name) {
  FillFigures(row, region, box, file_name);
}

std::unique_ptr<LonLatConverter> LonLatConverterFor(const std::string& wkt) {
  throw InputRefusal(RefusalKind::kUsage, texts::NoSystemsHere(wkt));
}

}  // namespace vodosbor
