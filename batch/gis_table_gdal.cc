// The table as a point layer through GDAL's own API. The layer is made in a
// temporary file ".vodosbor-XXXXXX" beside the target, with the target's
// ending, and renamed onto the target once GDAL has closed it; a writer
// that does not finish removes it and every side file of it.
#include <gdal_priv.h>
#include <ogrsf_frmts.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "batch/batch_texts.h"
#include "batch/gdal_support.h"
#include "batch/gis_table.h"
#include "batch/input_refusal.h"
#include "text/failures.h"

namespace vodosbor {
namespace {

// Rows written between commits to a GeoPackage: one transaction per row
// would sync the disk for every row.
constexpr int kRowsPerTransaction = 10000;

// Side files that SQLite may leave beside a GeoPackage.
constexpr const char* kSideEndings[] = {"-journal", "-wal", "-shm"};

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string StemOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name.empty() ? "catchments" : name;
}

std::string TemporaryName(const std::string& target, std::string_view ending) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
  for (;;) {
    std::string name = FolderOf(target) + "/.vodosbor-";
    for (int i = 0; i < 6; ++i) name += kLetters[pick(generator)];
    name += ending;
    VSIStatBufL status;
    if (VSIStatL(name.c_str(), &status) != 0) return name;
  }
}

// The temporary file and its side files, removed unless it was put in place.
struct TemporaryFile {
  std::string name;
  bool placed = false;
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (placed || name.empty()) return;
    VSIUnlink(name.c_str());
    for (const char* ending : kSideEndings) VSIUnlink((name + ending).c_str());
  }
};

OGRFieldType FieldTypeOf(AttributeKind kind) {
  switch (kind) {
    case AttributeKind::kInteger: return OFTInteger64;
    case AttributeKind::kReal: return OFTReal;
    case AttributeKind::kDate: return OFTDate;
    case AttributeKind::kTime: return OFTTime;
    case AttributeKind::kDateTime: return OFTDateTime;
    case AttributeKind::kText: break;
  }
  return OFTString;
}

class GdalTableWriter : public TableWriter {
 public:
  GdalTableWriter(const std::string& name, GisFormat format,
                  const std::vector<AttributeColumn>& attributes,
                  const std::optional<std::string>& coordinate_system)
      : name_(name), target_(GdalText(name)), geopackage_(format == GisFormat::kGeoPackage) {
    // Made in the constructor's body: a failure there leaves the members to
    // close the dataset and remove its file.
    StartGdal();
    CPLErrorReset();
    struct stat status;
    if (stat(target_.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
      Fail(InputOutputError::MessageFor(kAccessDenied));
    }
    GDALDriver* driver =
        GetGDALDriverManager()->GetDriverByName(geopackage_ ? "GPKG" : "GeoJSON");
    if (driver == nullptr) Fail("GDAL");
    temporary_.name = TemporaryName(target_, geopackage_ ? ".gpkg" : ".geojson");
    dataset_.reset(driver->Create(temporary_.name.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    if (!dataset_) Fail(LastGdalMessage("GDAL"));
    OGRSpatialReference system;
    const bool has_system = coordinate_system &&
                            system.importFromWkt(coordinate_system->c_str()) == OGRERR_NONE;
    system.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    layer_ = dataset_->CreateLayer(StemOf(target_).c_str(), has_system ? &system : nullptr,
                                   wkbPoint, nullptr);
    if (layer_ == nullptr) Fail(LastGdalMessage("GDAL"));
    AddField("name", OFTString);
    for (size_t c = 1; c <= 7; ++c) AddField(kTableColumns[c], OFTReal);
    AddField("kept", OFTInteger64);
    AddField("blanked", OFTInteger64);
    AddField("area", OFTReal);
    AddField("grid_centre_inside", OFTInteger, OFSTBoolean);
    AddField("message", OFTString);
    for (const AttributeColumn& column : attributes) AddField(column.name, FieldTypeOf(column.kind));
    if (geopackage_) dataset_->StartTransaction();
  }

  void Put(const BatchRow& row) override {
    OGRFeature feature(layer_->GetLayerDefn());
    const CatchmentFigures& f = row.figures;
    feature.SetField(0, GdalText(row.name).c_str());
    auto put = [&feature](int field, std::optional<double> value) {
      if (value) feature.SetField(field, *value);
    };
    auto coordinates = [&put](int field, const auto& point) {
      if (point) {
        put(field, point->x);
        put(field + 1, point->y);
      }
    };
    coordinates(1, f.grid_centre);
    coordinates(3, f.area_centroid);
    coordinates(5, f.inside);
    if (f.inside) put(7, f.inside->distance);
    if (f.kept_nodes) feature.SetField(8, static_cast<GIntBig>(*f.kept_nodes));
    if (f.blanked_nodes) feature.SetField(9, static_cast<GIntBig>(*f.blanked_nodes));
    if (f.area) put(10, static_cast<double>(*f.area));
    if (f.grid_centre_inside) feature.SetField(11, *f.grid_centre_inside ? 1 : 0);
    if (!row.message.empty()) feature.SetField(12, GdalText(row.message).c_str());
    const int first = static_cast<int>(kTableColumns.size());
    for (size_t i = 0; i < row.attributes.size(); ++i) {
      const int field = first + static_cast<int>(i);
      std::visit(
          [&feature, field](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int64_t>) {
              feature.SetField(field, static_cast<GIntBig>(value));
            } else if constexpr (std::is_same_v<T, double>) {
              feature.SetField(field, value);
            } else if constexpr (std::is_same_v<T, std::string>) {
              feature.SetField(field, value.c_str());
            }
          },
          row.attributes[i]);
    }
    if (f.grid_centre) feature.SetGeometryDirectly(new OGRPoint(f.grid_centre->x, f.grid_centre->y));
    if (layer_->CreateFeature(&feature) != OGRERR_NONE) Fail(LastGdalMessage("GDAL"));
    if (geopackage_ && ++rows_in_transaction_ == kRowsPerTransaction) {
      if (dataset_->CommitTransaction() != OGRERR_NONE) Fail(LastGdalMessage("GDAL"));
      dataset_->StartTransaction();
      rows_in_transaction_ = 0;
    }
  }

  void Finish() override {
    if (geopackage_ && dataset_->CommitTransaction() != OGRERR_NONE) {
      Fail(LastGdalMessage("GDAL"));
    }
    CPLErrorReset();
    dataset_.reset();
    if (CPLGetLastErrorType() >= CE_Failure) Fail(LastGdalMessage("GDAL"));
    if (std::rename(temporary_.name.c_str(), target_.c_str()) != 0) Fail(std::strerror(errno));
    temporary_.placed = true;
  }

 private:
  void AddField(std::string_view name, OGRFieldType type,
                OGRFieldSubType subtype = OFSTNone) {
    OGRFieldDefn field(std::string(name).c_str(), type);
    field.SetSubType(subtype);
    if (layer_->CreateField(&field) != OGRERR_NONE) Fail(LastGdalMessage("GDAL"));
  }

  [[noreturn]] void Fail(std::string_view why) const {
    throw InputRefusal(RefusalKind::kFailure, texts::NotWritten(name_, why));
  }

  std::string name_;     // UTF-8, as a message shows it
  std::string target_;   // UTF-8
  bool geopackage_;
  TemporaryFile temporary_;
  GDALDatasetUniquePtr dataset_;  // closed before its file is removed
  OGRLayer* layer_ = nullptr;
  int rows_in_transaction_ = 0;
};

}  // namespace

bool GisTablesAvailable() { return true; }

std::unique_ptr<TableWriter> CreateGisTable(const std::string& name, GisFormat format,
                                            const std::vector<AttributeColumn>& attributes,
                                            const std::optional<std::string>& coordinate_system) {
  return std::make_unique<GdalTableWriter>(name, format, attributes, coordinate_system);
}

}  // namespace vodosbor
