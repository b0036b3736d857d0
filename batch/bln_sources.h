// BLN files as catchments: one file, or every *.bln of a folder (the ending
// in any case), sorted by name. Each file is one catchment named by its
// name without the folder and the ending; its task reads the file itself.
// Names are UTF-8, in any script.
//   folder with b.bln, a.BLN, notes.txt -> catchments "a", "b"
#ifndef VODOSBOR_BATCH_BLN_SOURCES_H_
#define VODOSBOR_BATCH_BLN_SOURCES_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "batch/catchment_source.h"
#include "text/folder_listing.h"

namespace vodosbor {

bool HasBlnEnding(std::string_view name);

// A coordinate system given to BLN files (--crs), which carry none: they are
// then computed as a layer in it would be (coordinate_systems.h).
struct BlnSystem {
  std::optional<std::string> wkt;
  bool equal_area = false;
};

std::unique_ptr<CatchmentSource> BlnFileSource(const std::string& name, const BlnSystem& system);
// Needs at least one *.bln among the folder's file names.
std::unique_ptr<CatchmentSource> BlnFolderSource(const std::string& folder,
                                                 const std::vector<std::string>& files,
                                                 const BlnSystem& system);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_BLN_SOURCES_H_
