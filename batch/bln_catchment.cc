#include "batch/bln_catchment.h"

#include "outline/outline_reader.h"

namespace vodosbor {

BlnCatchment ReadBlnCatchment(SequentialTextFile& file, const std::string& name) {
  const std::vector<Outline> outlines = ReadOutlineFile(file, name);
  KeptRegion region = RegionOfOutlines(outlines);
  const ContourBounds box = RegionBox(region);
  return {std::move(region), box, OnlyInsidesBlanked(outlines)};
}

}  // namespace vodosbor
