// One BLN file as one catchment: its outlines as the outline reader of the
// catchment commands reads them, and the box of their vertices by the script
// builder's rule, which the grid of `run` covers.
#ifndef VODOSBOR_BATCH_BLN_CATCHMENT_H_
#define VODOSBOR_BATCH_BLN_CATCHMENT_H_

#include <string>

#include "grid/kept_region.h"
#include "script/grid_geometry.h"
#include "text/sequential_text_file.h"

namespace vodosbor {

struct BlnCatchment {
  KeptRegion region;
  ContourBounds box;
  bool only_insides_blanked;  // every outline has flag 1
};

// Reads the named file (UTF-8) through `file`, which is closed afterwards; refuses
// what the outline reader refuses.
BlnCatchment ReadBlnCatchment(SequentialTextFile& file, const std::string& name);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_BLN_CATCHMENT_H_
