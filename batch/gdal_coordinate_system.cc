#include "batch/gdal_coordinate_system.h"

#include <cpl_conv.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace vodosbor {
namespace {

// GDAL's names for the systems it gives a layer that has none.
constexpr std::string_view kUndefinedNames[] = {"Undefined geographic SRS",
                                                "Undefined Cartesian SRS"};

bool PlacesOnEarth(const OGRSpatialReference& system) {
  if (system.IsEmpty() || system.IsLocal()) return false;
  const char* name = system.GetName();
  if (name == nullptr) return true;
  for (std::string_view undefined : kUndefinedNames) {
    if (undefined == name) return false;
  }
  return true;
}

std::string WktOf(const OGRSpatialReference& system) {
  char* wkt = nullptr;
  const char* const options[] = {"FORMAT=WKT2_2018", nullptr};
  std::string text;
  if (system.exportToWkt(&wkt, options) == OGRERR_NONE && wkt != nullptr) text = wkt;
  CPLFree(wkt);
  return text;
}

// The systems met so far, each with the text it is known by.
class KnownSystems {
 public:
  std::string TextOf(const OGRSpatialReference& system) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Every vector layer of GDAL gives its data east first, north second
    // (OAMS_TRADITIONAL_GIS_ORDER), whatever order its system declares.
    const char* const same[] = {"IGNORE_DATA_AXIS_TO_SRS_AXIS_MAPPING=YES",
                                "CRITERION=EQUIVALENT_EXCEPT_AXIS_ORDER_GEOGCRS", nullptr};
    for (const auto& [known, text] : known_) {
      if (known->IsSame(&system, same)) return text;
    }
    std::string text = WktOf(system);
    known_.emplace_back(std::unique_ptr<OGRSpatialReference>(system.Clone()), text);
    return text;
  }

 private:
  std::mutex mutex_;
  std::vector<std::pair<std::unique_ptr<OGRSpatialReference>, std::string>> known_;
};

}  // namespace

LayerSystem SystemOfLayer(const OGRSpatialReference* system) {
  LayerSystem layer;
  if (system == nullptr || !PlacesOnEarth(*system)) return layer;
  static KnownSystems known;
  std::string wkt = known.TextOf(*system);
  if (wkt.empty()) return layer;
  layer.wkt = std::move(wkt);
  layer.geographic = system->IsGeographic() != 0;
  layer.in_degrees = layer.geographic &&
                     std::abs(system->GetAngularUnits() - CPLAtof(SRS_UA_DEGREE_CONV)) < 1e-15;
  return layer;
}

}  // namespace vodosbor
