/*
 * Reads a BLN file's outlines once and derives from them the kept region, the vertex box and the
 * inside-only blanking flag.
 */
#include "batch/bln_catchment.h"

#include "grid/catchment_grid.h"
#include "outline/outline_reader.h"

namespace vodosbor {

BlnCatchment ReadBlnCatchment(SequentialTextFile& file, const std::string& name) {
  const std::vector<Outline> outlines = ReadOutlineFile(file, name, NameText::kUtf8);
  return {RegionOfOutlines(outlines), OutlineBounds(outlines), OnlyInsidesBlanked(outlines)};
}

}  // namespace vodosbor
