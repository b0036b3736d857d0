// GIS layers through GDAL's own API. The dataset is read on the thread that
// asks for the next catchment; a feature's geometry travels with its task
// and is made a catchment on the worker that runs it.
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "batch/batch_texts.h"
#include "batch/gdal_coordinate_system.h"
#include "batch/gdal_geometry.h"
#include "batch/gdal_support.h"
#include "batch/gis_layers.h"
#include "batch/gis_texts.h"
#include "batch/input_refusal.h"
#include "batch/iso_date_text.h"
#include "text/failures.h"

namespace vodosbor {
namespace {

// What the tasks of one layer share; read-only once the layer is open.
struct LayerFrame {
  // Passed to FillFiguresOfLayer for each row.
  std::string file_name;  // the dataset's, UTF-8
  // Its wkt is empty when neither the layer nor --crs gives a system.
  LayerSystem system;
  // True only together with a system, since the source's constructor throws otherwise.
  bool equal_area = false;
};

// 32- and 64-bit integers both become kInteger; lists, binary data and any other type are read as
// text.
AttributeKind KindOf(OGRFieldType type) {
  switch (type) {
    case OFTInteger:
    case OFTInteger64:
      return AttributeKind::kInteger;
    case OFTReal:
      return AttributeKind::kReal;
    case OFTDate:
      return AttributeKind::kDate;
    case OFTTime:
      return AttributeKind::kTime;
    case OFTDateTime:
      return AttributeKind::kDateTime;
    default:
      return AttributeKind::kText;
  }
}

// GDAL gives all seven parts whatever the kind; IsoDateText takes from them what the kind needs.
std::string IsoText(OGRFeature& feature, int field, AttributeKind kind) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, zone = 0;
  float second = 0;
  feature.GetFieldAsDateTime(field, &year, &month, &day, &hour, &minute, &second, &zone);
  return IsoDateText(kind, year, month, day, hour, minute, second, zone);
}

// An unset or null field becomes an empty cell; otherwise the value is read in the kind declared
// for its column, not in the kind of this feature's value.
AttributeValue ValueOf(OGRFeature& feature, int field, AttributeKind kind) {
  if (!feature.IsFieldSetAndNotNull(field)) return std::monostate{};
  switch (kind) {
    case AttributeKind::kInteger:
      return static_cast<int64_t>(feature.GetFieldAsInteger64(field));
    case AttributeKind::kReal:
      return feature.GetFieldAsDouble(field);
    case AttributeKind::kDate:
    case AttributeKind::kTime:
    case AttributeKind::kDateTime:
      return IsoText(feature, field, kind);
    case AttributeKind::kText:
      break;
  }
  return std::string(feature.GetFieldAsString(field));
}

class GdalTask : public CatchmentTask {
 public:
  GdalTask(std::string id, std::unique_ptr<OGRGeometry> geometry,
           std::shared_ptr<const LayerFrame> frame)
      : id_(std::move(id)), geometry_(std::move(geometry)), frame_(std::move(frame)) {
    // A feature without geometry weighs 1, so that Weight never reports 0.
    weight_ = geometry_ ? VertexCount(*geometry_) : 1;
  }
  size_t Weight() const override { return weight_; }

 protected:
  std::string Name() const override { return id_; }
  std::string Place() const override { return {}; }
  // Runs on the worker. The GDAL geometry is freed as soon as it has become a region, before the
  // figures are computed; a second call would therefore find no geometry and throw.
  void Compute(BatchRow& row) override {
    if (!geometry_) throw CatchmentInputError(std::string(texts::kNoGeometry));
    KeptRegion region = RegionOfGeometry(*geometry_, id_);
    geometry_.reset();
    // The source refuses --equal-area for a layer without a system.
    FillFiguresOfLayer(row, region, RegionBox(region), frame_->system, frame_->equal_area,
                       frame_->file_name);
  }

 private:
  std::string id_;
  std::unique_ptr<OGRGeometry> geometry_;
  std::shared_ptr<const LayerFrame> frame_;
  size_t weight_;
};

class GdalLayerSource : public CatchmentSource {
 public:
  GdalLayerSource(std::string name, GDALDatasetUniquePtr dataset, OGRLayer* layer,
                  const GisSettings& settings)
      : name_(std::move(name)), dataset_(std::move(dataset)), layer_(layer) {
    // Columns are taken in field order, so column i is field i when Next reads values.
    OGRFeatureDefn* definition = layer_->GetLayerDefn();
    for (int i = 0; i < definition->GetFieldCount(); ++i) {
      const OGRFieldDefn* field = definition->GetFieldDefn(i);
      attributes_.push_back({field->GetNameRef(), KindOf(field->GetType())});
    }
    auto frame = std::make_shared<LayerFrame>();
    frame->file_name = name_;
    frame->system = SystemOfLayer(layer_->GetSpatialRef());
    // The layer's own system wins; --crs applies only when the layer has none.
    if (!frame->system.wkt && settings.system) {
      // The user's system for a layer that has none (--crs).
      OGRSpatialReference given;
      given.importFromWkt(settings.system->c_str());
      frame->system = SystemOfLayer(&given);
    }
    const bool equal_area = settings.equal_area;
    // Refused before any row; as wrong usage, since the command line asks
    // what the layer cannot give (and a folder of shapefiles is then not
    // taken for a folder of BLN files without any).
    if (equal_area && !frame->system.wkt) {
      throw InputRefusal(RefusalKind::kUsage, texts::NoSystemForEqualArea(name_));
    }
    frame->equal_area = equal_area;
    frame_ = std::move(frame);
    // Next then starts at the first feature.
    layer_->ResetReading();
  }

  const std::vector<AttributeColumn>& Attributes() const override { return attributes_; }

  // Only a driver that can count quickly is asked; GetFeatureCount(FALSE) forces no scan, and a
  // negative answer means unknown.
  std::optional<int64_t> Count() const override {
    if (!layer_->TestCapability(OLCFastFeatureCount)) return std::nullopt;
    const GIntBig count = layer_->GetFeatureCount(FALSE);
    return count < 0 ? std::nullopt : std::optional<int64_t>(count);
  }

  std::optional<std::string> CoordinateSystem() const override { return frame_->system.wkt; }

  // GetFileList may return null, which yields an empty list; the list is freed with CSLDestroy.
  std::vector<std::string> Files() const override {
    std::vector<std::string> files;
    char** list = dataset_->GetFileList();
    for (char** file = list; file != nullptr && *file != nullptr; ++file) {
      files.emplace_back(*file);
    }
    CSLDestroy(list);
    return files;
  }

  std::unique_ptr<CatchmentTask> Next() override {
    // Cleared first, so that a null feature can be told apart: a failure recorded during this very
    // read means the layer could not be read on, anything less means its end.
    CPLErrorReset();
    OGRFeatureUniquePtr feature(layer_->GetNextFeature());
    if (!feature) {
      // The end of the layer, or a failure to read on: no table then.
      if (CPLGetLastErrorType() >= CE_Failure) {
        throw InputRefusal(RefusalKind::kFailure,
                           WithGdalDetail(texts::FeatureNotRead(name_, read_)));
      }
      return nullptr;
    }
    ++read_;
    const GIntBig fid = feature->GetFID();
    // read_ is counted from 1 before use, so the third feature read without a feature id is named
    // "3".
    std::string id = std::to_string(fid == OGRNullFID ? read_ : fid);
    std::vector<AttributeValue> values;
    values.reserve(attributes_.size());
    for (size_t i = 0; i < attributes_.size(); ++i) {
      values.push_back(ValueOf(*feature, static_cast<int>(i), attributes_[i].kind));
    }
    auto task = std::make_unique<GdalTask>(
        std::move(id), std::unique_ptr<OGRGeometry>(feature->StealGeometry()), frame_);
    task->SetAttributes(TableAttributes(std::move(values)));
    return task;
  }

 private:
  std::string name_;
  GDALDatasetUniquePtr dataset_;
  OGRLayer* layer_;
  std::vector<AttributeColumn> attributes_;
  std::shared_ptr<const LayerFrame> frame_;
  int64_t read_ = 0;
};

}  // namespace

bool GisLayersAvailable() { return true; }

std::unique_ptr<CatchmentSource> OpenGisLayer(const std::string& name,
                                              const GisSettings& settings) {
  const std::optional<std::string>& layer_name = settings.layer;
  StartGdal();
  // Cleared so that LastGdalMessage reports the failure of this open and not an earlier one.
  CPLErrorReset();
  GDALDatasetUniquePtr dataset(
      GDALDataset::Open(GdalText(name).c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
  if (!dataset) {
    throw InputRefusal(RefusalKind::kFailure,
                       texts::NotALayer(name, LastGdalMessage(texts::kFormatUnknown)));
  }
  OGRLayer* layer = nullptr;
  // A named layer is looked up even when there is only one; without a name, a single layer is
  // taken, none is a failure, and several are refused as usage, their names joined by commas.
  if (layer_name) {
    layer = dataset->GetLayerByName(GdalText(*layer_name).c_str());
    if (layer == nullptr) {
      throw InputRefusal(RefusalKind::kMissing, texts::NoSuchLayer(name, *layer_name));
    }
  } else if (dataset->GetLayerCount() == 1) {
    layer = dataset->GetLayer(0);
  } else if (dataset->GetLayerCount() == 0) {
    throw InputRefusal(RefusalKind::kFailure, texts::NotALayer(name, texts::kNoLayer));
  } else {
    std::string layers;
    for (OGRLayer* each : dataset->GetLayers()) {
      if (!layers.empty()) layers += ", ";
      layers += ProgramTextOf(each->GetName());
    }
    throw InputRefusal(RefusalKind::kUsage, texts::SeveralLayers(name, layers));
  }
  // The source owns the dataset, which keeps the layer pointer valid for as long as the source
  // lives.
  return std::make_unique<GdalLayerSource>(name, std::move(dataset), layer, settings);
}

}  // namespace vodosbor
