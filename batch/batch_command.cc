#include "batch/batch_command.h"

#include <algorithm>
#include <memory>

#include "batch/batch_texts.h"
#include "batch/bln_sources.h"
#include "batch/coordinate_systems.h"
#include "batch/csv_table.h"
#include "batch/geojson_source.h"
#include "batch/gis_layers.h"
#include "batch/gis_table.h"
#include "batch/input_refusal.h"
#include "batch/ordered_pipeline.h"
#include "grid/failure_text.h"
#include "grid/grid_texts.h"
#include "text/code_page.h"
#include "text/decimal_mark.h"
#include "text/file_system.h"
#include "text/folder_listing.h"
#include "text/sequential_text_file.h"

namespace vodosbor {
namespace {

// A CSV table in a file, complete or untouched, through the text file object.
class FileTextOutput : public TextOutput {
 public:
  explicit FileTextOutput(const std::string& name) {
    file_.BindName(name, NameText::kUtf8);
    file_.CreateToWrite();
  }
  void Put(std::string_view bytes) override { file_.PutText(bytes); }
  void Finish() override { file_.CloseText(); }

 private:
  SequentialTextFile file_;  // released, its temporary file removed, unless closed
};

// A GDAL dataset that is no file (a connection such as "PG:dbname=...", a
// /vsizip/... path) may open all the same.
bool MayBeGisDataset(const std::string& name) {
  return !HasBlnEnding(name) && (name.find(':') != std::string::npos || name.starts_with("/vsi"));
}

bool HasBlnFile(const std::vector<std::string>& names) {
  return std::any_of(names.begin(), names.end(), HasBlnEnding);
}

// Refuses a table that would replace one of an input's files: the table is
// put in place only at the end, by then having read the input whole, and the
// input would be lost. Files are told apart by what they are, not by name.
void RefuseOutputAmong(const std::vector<std::string>& files, const BatchOptions& options) {
  if (!options.out) return;
  for (const std::string& file : files) {
    if (SameFile(*options.out, file)) {
      throw InputRefusal(RefusalKind::kUsage, texts::OutputIsAnInput(Utf8ForMessage(*options.out),
                                                                     Utf8ForMessage(file)));
    }
  }
}

// What the inputs are opened with: the options, and the system of --crs
// as PROJ knows it.
struct InputSettings {
  const BatchOptions& options;
  std::optional<std::string> system;  // WKT
};

// An input that must have a system for what the command line asks of it.
void RequireSystem(const CatchmentSource& source, const std::string& name,
                   const BatchOptions& options) {
  if (options.lonlat && !source.CoordinateSystem()) {
    throw InputRefusal(RefusalKind::kUsage, texts::NoSystemForLonLat(Utf8ForMessage(name)));
  }
}

std::unique_ptr<CatchmentSource> OpenGisInput(const std::string& name,
                                              const InputSettings& settings) {
  const BatchOptions& options = settings.options;
  std::unique_ptr<CatchmentSource> source =
      OpenGisLayer(name, {options.layer, options.equal_area, settings.system});
  RefuseOutputAmong(source->Files(), options);
  RequireSystem(*source, name, options);
  return source;
}

std::unique_ptr<CatchmentSource> OpenBlnInput(std::unique_ptr<CatchmentSource> source,
                                              const std::string& name,
                                              const InputSettings& settings) {
  const BatchOptions& options = settings.options;
  RefuseOutputAmong(source->Files(), options);
  if (options.equal_area && !settings.system) {
    throw InputRefusal(RefusalKind::kUsage, texts::NoSystemInBln(Utf8ForMessage(name)));
  }
  RequireSystem(*source, name, options);
  return source;
}

std::unique_ptr<CatchmentSource> OpenInput(const std::string& name, const InputSettings& settings) {
  const BatchOptions& options = settings.options;
  const BlnSystem bln{settings.system, options.equal_area};
  if (FolderIsPresent(name)) {
    const std::vector<std::string> entries = FolderFiles(name).value_or(std::vector<std::string>{});
    if (HasBlnFile(entries)) {
      return OpenBlnInput(BlnFolderSource(name, entries, bln), name, settings);
    }
    // A folder may still be a layer (of shapefiles, say); if not, the user
    // most likely meant a folder of BLN files.
    if (GisLayersAvailable()) {
      try {
        return OpenGisInput(name, settings);
      } catch (const InputRefusal& refusal) {
        if (refusal.Kind() != RefusalKind::kFailure) throw;
      }
    }
    throw InputRefusal(RefusalKind::kFailure, texts::NoBlnInFolder(Utf8ForMessage(name)));
  }
  if (!Utf8FileIsPresent(name) && !(GisLayersAvailable() && MayBeGisDataset(name))) {
    throw InputRefusal(RefusalKind::kMissing, texts::InputFileMissing(Utf8ForMessage(name)));
  }
  if (HasBlnEnding(name)) return OpenBlnInput(BlnFileSource(name, bln), name, settings);
  // Without GDAL a GeoJSON layer is read here; with it, GDAL reads it, the
  // yardstick that this reader is held to.
  if (HasGeoJsonEnding(name) && !GisLayersAvailable()) {
    RefuseOutputAmong({name}, options);
    if (options.equal_area) {
      throw InputRefusal(RefusalKind::kUsage, texts::NoProjectionHere(Utf8ForMessage(name)));
    }
    return GeoJsonSource(name);
  }
  return OpenGisInput(name, settings);
}

bool SameNameAnyCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The table's attribute columns: each source's attributes in its order, one
// column per name; each source learns where its attributes go.
std::vector<AttributeColumn> PlaceAttributes(
    const std::vector<std::unique_ptr<CatchmentSource>>& sources,
    std::vector<AttributeColumn> leading) {
  std::vector<AttributeColumn> columns = std::move(leading);
  // As the sources call them, after the leading columns, which are no source's.
  const size_t first = columns.size();
  std::vector<std::string> names(first);
  std::vector<std::vector<size_t>> places(sources.size());
  auto taken = [&columns](const std::string& candidate) {
    return std::any_of(kTableColumns.begin(), kTableColumns.end(),
                       [&](std::string_view c) { return SameNameAnyCase(c, candidate); }) ||
           std::any_of(columns.begin(), columns.end(),
                       [&](const AttributeColumn& c) { return SameNameAnyCase(c.name, candidate); });
  };
  for (size_t s = 0; s < sources.size(); ++s) {
    for (const AttributeColumn& attribute : sources[s]->Attributes()) {
      auto known = std::find(names.begin() + static_cast<std::ptrdiff_t>(first), names.end(),
                             attribute.name);
      if (known != names.end()) {
        const auto place = static_cast<size_t>(known - names.begin());
        if (columns[place].kind != attribute.kind) columns[place].kind = AttributeKind::kText;
        places[s].push_back(place);
        continue;
      }
      std::string name = attribute.name;
      for (int n = 1; taken(name); ++n) name = attribute.name + "_" + std::to_string(n);
      places[s].push_back(columns.size());
      columns.push_back({name, attribute.kind});
      names.push_back(attribute.name);
    }
  }
  for (size_t s = 0; s < sources.size(); ++s) {
    sources[s]->PlaceAttributes(std::move(places[s]), columns.size());
  }
  return columns;
}

// The one coordinate system of the inputs that have one, for a layer of
// points; refused when they differ.
std::optional<std::string> CommonCoordinateSystem(
    const std::vector<std::unique_ptr<CatchmentSource>>& sources) {
  std::optional<std::string> common;
  for (const auto& source : sources) {
    std::optional<std::string> system = source->CoordinateSystem();
    if (!system) continue;
    if (common && *common != *system) {
      throw InputRefusal(RefusalKind::kFailure, std::string(texts::kLayersDisagree));
    }
    common = std::move(system);
  }
  return common;
}

std::unique_ptr<TableWriter> CreateTable(const BatchOptions& options,
                                         const std::vector<AttributeColumn>& attributes,
                                         const std::vector<std::unique_ptr<CatchmentSource>>& sources,
                                         BatchFeedback& feedback,
                                         std::unique_ptr<TextOutput>& file_output) {
  if (options.format == TableFormat::kCsv) {
    TextOutput* output = &feedback.StandardOutput();
    if (options.out) {
      file_output = std::make_unique<FileTextOutput>(*options.out);
      output = file_output.get();
    }
    return std::make_unique<CsvTableWriter>(*output, attributes, options.csv);
  }
  const GisFormat format =
      options.format == TableFormat::kGeoJson ? GisFormat::kGeoJson : GisFormat::kGeoPackage;
  return CreateGisTable(options.out.value_or(""), format, attributes,
                        CommonCoordinateSystem(sources));
}

std::optional<int64_t> TotalCount(const std::vector<std::unique_ptr<CatchmentSource>>& sources) {
  int64_t total = 0;
  for (const auto& source : sources) {
    const std::optional<int64_t> count = source->Count();
    if (!count) return std::nullopt;
    total += *count;
  }
  return total;
}

BatchEnd EndOf(RefusalKind kind) {
  switch (kind) {
    case RefusalKind::kMissing: return BatchEnd::kInputMissing;
    case RefusalKind::kUsage: return BatchEnd::kUsage;
    case RefusalKind::kFailure: break;
  }
  return BatchEnd::kFailure;
}

// The longitude and latitude columns of --lonlat, which lead the attributes.
std::vector<AttributeColumn> LonLatColumns(const BatchOptions& options) {
  std::vector<AttributeColumn> columns;
  if (!options.lonlat) return columns;
  for (std::string_view name : kLonLatColumns) {
    columns.push_back({std::string(name), AttributeKind::kReal});
  }
  return columns;
}

// The row's points in longitude and latitude, in the leading columns.
void PutLonLat(BatchRow& row, const LonLatConverter& converter) {
  const CatchmentFigures& f = row.figures;
  const std::optional<Vertex> points[] = {
      f.grid_centre ? std::optional<Vertex>(Vertex{f.grid_centre->x, f.grid_centre->y})
                    : std::nullopt,
      f.area_centroid,
      f.inside ? std::optional<Vertex>(Vertex{f.inside->x, f.inside->y}) : std::nullopt};
  bool lost = false;
  for (size_t i = 0; i < 3; ++i) {
    if (!points[i]) continue;
    const std::optional<Vertex> lonlat = converter.LonLat(*points[i]);
    if (!lonlat) {
      lost = true;
      continue;
    }
    row.attributes[2 * i] = lonlat->x;
    row.attributes[2 * i + 1] = lonlat->y;
  }
  if (lost) row.Tell(texts::kLonLatLost);
}

}  // namespace

bool BatchNeedsGis(const BatchOptions& options) {
  if (options.format != TableFormat::kCsv || options.lonlat || options.crs) return true;
  return std::any_of(options.inputs.begin(), options.inputs.end(), [&options](const std::string& name) {
    if (FolderIsPresent(name)) {
      return !HasBlnFile(FolderFiles(name).value_or(std::vector<std::string>{}));
    }
    if (Utf8FileIsPresent(name)) {
      // A GeoJSON layer is read without GDAL, but projected only with it.
      if (HasGeoJsonEnding(name)) return options.equal_area;
      return !HasBlnEnding(name);
    }
    return MayBeGisDataset(name);
  });
}

BatchOutcome RunBatch(const BatchOptions& options, BatchFeedback& feedback) {
  BatchOutcome outcome{BatchEnd::kDone, {}};
  try {
    if ((options.lonlat || options.crs) && !CoordinateSystemsAvailable()) {
      throw InputRefusal(RefusalKind::kUsage, texts::NoSystemsHere(options.crs ? "--crs" : "--lonlat"));
    }
    InputSettings settings{options, std::nullopt};
    if (options.crs) settings.system = SystemNamed(*options.crs);
    std::vector<std::unique_ptr<CatchmentSource>> sources;
    for (const std::string& input : options.inputs) sources.push_back(OpenInput(input, settings));
    const std::vector<AttributeColumn> attributes =
        PlaceAttributes(sources, LonLatColumns(options));
    std::vector<std::unique_ptr<LonLatConverter>> converters;
    for (const auto& source : sources) {
      converters.push_back(options.lonlat ? LonLatConverterFor(*source->CoordinateSystem())
                                          : nullptr);
    }
    std::unique_ptr<TextOutput> file_output;
    std::unique_ptr<TableWriter> table =
        CreateTable(options, attributes, sources, feedback, file_output);
    const std::optional<int64_t> total = TotalCount(sources);

    OrderedPipeline pipeline(
        options.jobs,
        [&](BatchRow&& row) {
          // A source without attributes (BLN files) gives none: its row has
          // every column all the same.
          row.attributes.resize(attributes.size());
          if (options.lonlat) PutLonLat(row, *converters[static_cast<size_t>(row.source)]);
          table->Put(row);
          ++outcome.rows;
          if (row.failed) {
            ++outcome.failed_rows;
            feedback.RowFailed(row);
          }
          feedback.Progress(outcome.rows, total);
        },
        [&feedback] { return feedback.Interrupted(); });
    bool going = true;
    for (size_t s = 0; s < sources.size(); ++s) {
      while (going) {
        std::unique_ptr<CatchmentTask> task = sources[s]->Next();
        if (!task) break;
        task->SetSource(static_cast<int32_t>(s));
        going = pipeline.Submit(std::move(task));
      }
    }
    if (!going || !pipeline.Drain()) return {BatchEnd::kInterrupted, {}, outcome.rows, outcome.failed_rows};
    table->Finish();
  } catch (const InputRefusal& refusal) {
    return {EndOf(refusal.Kind()), refusal.Message(), outcome.rows, outcome.failed_rows};
  } catch (const Failure&) {
    // The output failed; an input's failures belong to its rows.
    return {BatchEnd::kFailure,
            texts::NotWritten(Utf8ForMessage(options.out.value_or("-")),
                              TextOfCurrentFailure().text),
            outcome.rows, outcome.failed_rows};
  }
  outcome.end = outcome.failed_rows > 0 ? BatchEnd::kRowsFailed : BatchEnd::kDone;
  return outcome;
}

}  // namespace vodosbor
