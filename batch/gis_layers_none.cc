// A build without GDAL reads no GIS layers.
#include "batch/batch_texts.h"
#include "batch/gis_layers.h"
#include "batch/input_refusal.h"

namespace vodosbor {

bool GisLayersAvailable() { return false; }

std::unique_ptr<CatchmentSource> OpenGisLayer(const std::string& name, const GisSettings&) {
  throw InputRefusal(RefusalKind::kFailure, texts::OnlyBlnHere(name));
}

}  // namespace vodosbor
