// The table as a point layer through GDAL's own API, complete or not at all.
//
// A GeoPackage is made by SQLite in a private folder ".vodosbor-XXXXXX"
// beside the target (mkdtemp: no other process can have a name in it), and
// its file is renamed onto the target once GDAL has closed it and it is on
// the disk; the folder goes with whatever else SQLite left in it, also
// after a failure.
//
// GDAL 3.6's GeoJSON writer checks none of its writes, so on a full disk it
// would leave a cut file and report nothing. It writes to /vsistdout/
// instead, redirected into the text file object that writes the CSV table:
// every write is checked, and the file is created exclusively beside the
// target, synced and renamed onto it at the end.
#include <dirent.h>
#include <fcntl.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "batch/batch_texts.h"
#include "batch/gdal_support.h"
#include "batch/gis_table.h"
#include "batch/gis_texts.h"
#include "batch/input_refusal.h"
#include "grid/failure_text.h"
#include "text/failures.h"
#include "text/sequential_text_file.h"

namespace vodosbor {
namespace {

// Rows written between commits to a GeoPackage: one transaction per row
// would sync the disk for every row.
constexpr int kRowsPerTransaction = 10000;

// The columns each driver keeps for itself: a GeoPackage's feature id and
// geometry columns (SQLite's names ignore case), and the member that GDAL
// reads back from a GeoJSON as the feature id, taking a property of that
// name for one (repeated values then break the layer).
constexpr std::string_view kGeoPackageColumns[] = {"fid", "geom"};
constexpr std::string_view kGeoJsonColumns[] = {"id"};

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

bool SameNameAnyCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}

// The attributes' names in the layer: one that the driver keeps for itself
// gets "_1" added (or "_2"... past the names already taken), as the table
// renames one named like its own columns.
std::vector<std::string> FieldNames(const std::vector<AttributeColumn>& attributes,
                                    std::span<const std::string_view> reserved) {
  std::vector<std::string> names;
  for (const AttributeColumn& column : attributes) names.push_back(column.name);
  auto taken = [&](const std::string& candidate) {
    auto same = [&](std::string_view name) { return SameNameAnyCase(name, candidate); };
    return std::any_of(reserved.begin(), reserved.end(), same) ||
           std::any_of(kTableColumns.begin(), kTableColumns.end(), same) ||
           std::any_of(names.begin(), names.end(), same);
  };
  for (std::string& name : names) {
    if (std::none_of(reserved.begin(), reserved.end(),
                     [&](std::string_view r) { return SameNameAnyCase(r, name); })) {
      continue;
    }
    const std::string base = name;
    std::string candidate;
    for (int n = 1; candidate = base + "_" + std::to_string(n), taken(candidate); ++n) {
    }
    name = candidate;
  }
  return names;
}

// The system's errors as the text file object words them.
int CodeOfErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return kAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDiskFull;
    case ENAMETOOLONG: return kNameTooLong;
    default: return 1000 + error;
  }
}

// The words of the text file object's failures, for the same failure met
// here.
std::string TextOf(const InputOutputError& failure) {
  try {
    throw failure;
  } catch (...) {
    return TextOfCurrentFailure().text;
  }
}

std::string SystemMessage(int error) { return TextOf(InputOutputError(CodeOfErrno(error))); }

// A folder of the writer's own beside the target, removed with everything
// in it unless emptied.
class PrivateFolder {
 public:
  // Returns the errno of mkdtemp, 0 when the folder is made.
  int Make(const std::string& beside) {
    std::string pattern = FolderOf(beside) + "/.vodosbor-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return errno;
    path_ = pattern;
    return 0;
  }
  const std::string& Path() const { return path_; }
  PrivateFolder() = default;
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  ~PrivateFolder() {
    if (path_.empty()) return;
    if (DIR* folder = opendir(path_.c_str())) {
      while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") unlink((path_ + "/" + name).c_str());
      }
      closedir(folder);
    }
    rmdir(path_.c_str());
  }

 private:
  std::string path_;  // empty until made
};

// /vsistdout/ redirected into a file while a GeoJSON table is written; one
// at a time in a process, as GDAL keeps one redirection.
class GeoJsonSink {
 public:
  // name: UTF-8. Raises what the text file object raises when the file
  // cannot be made.
  explicit GeoJsonSink(const std::string& name) {
    file_.BindName(name, NameText::kUtf8);
    file_.CreateToWrite();
    active_ = this;
    VSIStdoutSetRedirection(&Write, nullptr);
  }
  ~GeoJsonSink() {
    VSIStdoutSetRedirection(fwrite, stdout);
    active_ = nullptr;
  }
  GeoJsonSink(const GeoJsonSink&) = delete;
  GeoJsonSink& operator=(const GeoJsonSink&) = delete;

  // The first failure of a write, if any.
  const std::optional<std::string>& Failed() const { return failure_; }
  // Syncs the file and puts it in place; raises on failure.
  void Finish() { file_.CloseText(); }

 private:
  // fwrite's contract: the count of whole items written. A failure is kept
  // for Finish rather than thrown through GDAL's frames.
  static size_t Write(const void* data, size_t size, size_t count, FILE*) {
    GeoJsonSink* sink = active_;
    if (sink == nullptr || sink->failure_) return 0;
    try {
      sink->file_.PutText(std::string_view(static_cast<const char*>(data), size * count));
      return count;
    } catch (...) {
      sink->failure_ = TextOfCurrentFailure().text;
    }
    return 0;
  }

  static inline GeoJsonSink* active_ = nullptr;
  SequentialTextFile file_;  // its temporary file removed unless closed
  std::optional<std::string> failure_;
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
    // close the dataset and remove its files.
    StartGdal();
    CPLErrorReset();
    const char* const driver_name = geopackage_ ? "GPKG" : "GeoJSON";
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driver_name);
    if (driver == nullptr) Fail(texts::NoDriver(driver_name));
    std::string file;
    if (geopackage_) {
      CheckTarget();
      if (const int error = folder_.Make(target_); error != 0) {
        Fail(std::string(texts::kTemporaryFolderNotMade) + ": " + SystemMessage(error));
      }
      file = folder_.Path() + "/table.gpkg";
      file_ = file;
    } else {
      try {
        sink_ = std::make_unique<GeoJsonSink>(name_);
      } catch (const Failure&) {
        Fail(TextOfCurrentFailure().text);
      }
      file = "/vsistdout/";
    }
    dataset_.reset(driver->Create(file.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    if (!dataset_) Fail(WithGdalDetail(texts::kDatasetNotMade));
    OGRSpatialReference system;
    const bool has_system = coordinate_system &&
                            system.importFromWkt(coordinate_system->c_str()) == OGRERR_NONE;
    system.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    layer_ = dataset_->CreateLayer(StemOf(target_).c_str(), has_system ? &system : nullptr,
                                   wkbPoint, nullptr);
    if (layer_ == nullptr) Fail(WithGdalDetail(texts::kLayerNotMade));
    AddField("name", OFTString);
    for (size_t c = 1; c <= 7; ++c) AddField(kTableColumns[c], OFTReal);
    AddField("kept", OFTInteger64);
    AddField("blanked", OFTInteger64);
    AddField("area", OFTReal);
    AddField("grid_centre_inside", OFTInteger, OFSTBoolean);
    AddField("message", OFTString);
    const std::vector<std::string> names =
        geopackage_ ? FieldNames(attributes, kGeoPackageColumns)
                    : FieldNames(attributes, kGeoJsonColumns);
    for (size_t i = 0; i < attributes.size(); ++i) {
      AddField(names[i], FieldTypeOf(attributes[i].kind));
    }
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
    CPLErrorReset();
    if (layer_->CreateFeature(&feature) != OGRERR_NONE) {
      Fail(WithGdalDetail(texts::RowNotWritten(row.name)));
    }
    if (sink_ && sink_->Failed()) Fail(*sink_->Failed());
    if (geopackage_ && ++rows_in_transaction_ == kRowsPerTransaction) {
      if (dataset_->CommitTransaction() != OGRERR_NONE) {
        Fail(WithGdalDetail(texts::kRowsNotSaved));
      }
      dataset_->StartTransaction();
      rows_in_transaction_ = 0;
    }
  }

  void Finish() override {
    CPLErrorReset();
    if (geopackage_ && dataset_->CommitTransaction() != OGRERR_NONE) {
      Fail(WithGdalDetail(texts::kRowsNotSaved));
    }
    dataset_.reset();
    if (CPLGetLastErrorType() >= CE_Failure) Fail(WithGdalDetail(texts::kDatasetNotClosed));
    if (sink_) {
      if (sink_->Failed()) Fail(*sink_->Failed());
      try {
        sink_->Finish();
      } catch (const Failure&) {
        Fail(TextOfCurrentFailure().text);
      }
      return;
    }
    PlaceGeoPackage();
  }

 private:
  // Fails as a CSV table would fail here: a folder in the target's place,
  // or a file the user may not write. Keeps the mode of a file replaced.
  void CheckTarget() {
    struct stat status;
    if (stat(target_.c_str(), &status) != 0) return;  // a new file, or a failure met later
    if (S_ISDIR(status.st_mode)) Fail(TextOf(InputOutputError(kAccessDenied)));
    // Opening without O_TRUNC tests the right and leaves the bytes alone.
    const int descriptor = open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) Fail(SystemMessage(errno));
    close(descriptor);
    mode_ = status.st_mode & 07777;
  }

  // The closed GeoPackage onto the target: its bytes on the disk first.
  void PlaceGeoPackage() {
    const int descriptor = open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) Fail(SystemMessage(errno));
    const bool done = (!mode_ || fchmod(descriptor, *mode_) == 0) && fsync(descriptor) == 0;
    const int error = errno;
    close(descriptor);
    if (!done) Fail(SystemMessage(error));
    if (std::rename(file_.c_str(), target_.c_str()) != 0) {
      Fail(std::string(texts::kNotPlaced) + ": " + SystemMessage(errno));
    }
  }

  void AddField(std::string_view name, OGRFieldType type,
                OGRFieldSubType subtype = OFSTNone) {
    OGRFieldDefn field(std::string(name).c_str(), type);
    field.SetSubType(subtype);
    CPLErrorReset();
    if (layer_->CreateField(&field) != OGRERR_NONE) {
      Fail(WithGdalDetail(texts::FieldNotMade(ProgramTextOf(name))));
    }
  }

  [[noreturn]] void Fail(std::string_view why) const {
    throw InputRefusal(RefusalKind::kFailure, texts::NotWritten(name_, why));
  }

  std::string name_;     // UTF-8, as a message shows it
  std::string target_;   // UTF-8
  bool geopackage_;
  std::optional<mode_t> mode_;  // of the file the table replaces
  PrivateFolder folder_;        // a GeoPackage's
  std::string file_;            // the GeoPackage in it
  std::unique_ptr<GeoJsonSink> sink_;  // a GeoJSON's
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
