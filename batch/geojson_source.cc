/*
 * Opens a GeoJSON file as a catchment source in two passes. The constructor makes a first pass
 * with its own scanner, parsing each feature without coordinates to learn the attribute fields and
 * their types, the features' ids and whether coordinates are degrees. It keeps all of this in a
 * LayerFrame, then opens a second scanner that feeds Next. Next wraps each feature's text, its fid
 * and the shared frame in a GeoJsonTask. The task's Compute parses the feature in full, fills the
 * attributes and builds the region with RegionBuilder for the figures. GeoJsonSource turns a
 * Failure of the first pass into an InputRefusal naming the file.
 */
#include "batch/geojson_source.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "batch/antimeridian.h"
#include "batch/batch_texts.h"
#include "batch/geojson_attributes.h"
#include "batch/geojson_feature.h"
#include "batch/geojson_scanner.h"
#include "batch/gis_texts.h"
#include "batch/input_refusal.h"
#include "grid/failure_text.h"
#include "text/code_page.h"
#include "text/failures.h"

namespace vodosbor {
namespace {

// How the features' ids name them.
enum class IdUse { kFeatureId, kAttribute };

// What the tasks of one layer share; read-only once the layer is open.
struct LayerFrame {
  std::string shown_name;  // the file's, as messages show it
  bool geographic = true;
  IdUse ids = IdUse::kFeatureId;
  std::vector<std::string> fields;  // the properties' names, "id" first when ids are an attribute
  std::vector<JsonFieldType> types;
  // Filled by Next on its first call, and empty until then.
  std::vector<size_t> places;  // each field's column in the table
  size_t table_attributes = 0;
};

// Only plain digits count: "7" and "007" give 7, while "-1", "1.0" and "1e2" give nullopt. strtoll
// saturates a run of digits too long for a long long at its largest value.
std::optional<int64_t> NonNegativeInteger(const JsonValue& value) {
  if (value.kind != JsonValue::Kind::kNumber || value.text.empty() ||
      value.text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::strtoll(value.text.c_str(), nullptr, 10);
}

// Of repeated names, the first property is found.
const JsonValue* Property(const ParsedFeature& feature, std::string_view name) {
  for (const auto& [key, value] : feature.properties) {
    if (key == name) return &value;
  }
  return nullptr;
}

// The geometry's name as GDAL's messages give it.
std::string GeometryTypeName(const std::string& type) {
  if (type == "Point") return "Point";
  if (type == "LineString") return "Line String";
  if (type == "MultiPoint") return "Multi Point";
  if (type == "MultiLineString") return "Multi Line String";
  if (type == "GeometryCollection") return "Geometry Collection";
  // Empty for every other type, Polygon and MultiPolygon included.
  return {};
}

// Builds the region polygon by polygon, as GDAL's geometry is made one:
// vertices numbered as the geometry lists them (closing ones included) for
// a refusal that points at one, a ring's closing vertex off.
class RegionBuilder {
 public:
  // The geometry is held by reference, so it must outlive Build; feature is the name that a vertex
  // refusal gives.
  RegionBuilder(const FeatureGeometry& geometry, std::string feature)
      : geometry_(geometry), feature_(std::move(feature)) {}

  KeptRegion Build() {
    const FeatureGeometry& g = geometry_;
    if (!g.present || g.malformed) throw CatchmentInputError(std::string(texts::kNoGeometry));
    if (g.type == "Polygon" || g.type == "MultiPolygon") {
      AddPositions();
    } else if (g.type == "GeometryCollection") {
      for (const JsonValue& member : g.members) AddMember(member);
    } else {
      const std::string name = GeometryTypeName(g.type);
      if (name.empty()) throw CatchmentInputError(std::string(texts::kNoGeometry));
      throw CatchmentInputError(texts::NotAPolygon(name));
    }
    if (region_.vertices.empty()) throw CatchmentInputError(std::string(texts::kEmptyGeometry));
    return std::move(region_);
  }

 private:
  using Rings = std::vector<std::vector<Vertex>>;

  // A Polygon's or MultiPolygon's own coordinates, gathered as they were read.
  void AddPositions() {
    const FeatureGeometry& g = geometry_;
    const bool polygon = g.type == "Polygon";
    if (g.positions.empty()) {
      // A Polygon of "coordinates": [] is none to GDAL; any other, empty.
      const bool none = polygon && (g.ends.size() <= 2 || g.ends[2].empty());
      throw CatchmentInputError(std::string(none ? texts::kNoGeometry : texts::kEmptyGeometry));
    }
    const int ring_depth = g.position_depth - 1;
    // Positions must sit at depth 3 in a Polygon and at depth 4 in a MultiPolygon.
    if (g.position_depth != (polygon ? 3 : 4) || static_cast<int>(g.ends.size()) <= ring_depth) {
      throw CatchmentInputError(std::string(texts::kNoGeometry));
    }
    // Running position counts: ring r spans positions ring_ends[r-1] up to ring_ends[r], and ring
    // 0 starts at 0.
    const std::vector<uint32_t>& ring_ends = g.ends[ring_depth];
    auto rings = [&](size_t first, size_t last) {
      Rings out;
      for (size_t r = first; r < last; ++r) {
        const uint32_t begin = r == 0 ? 0 : ring_ends[r - 1];
        out.emplace_back(g.positions.begin() + begin, g.positions.begin() + ring_ends[r]);
      }
      return out;
    };
    if (polygon) {
      AddPolygon(rings(0, ring_ends.size()));
      return;
    }
    // ends[ring_depth - 1] holds running ring counts per polygon. With ends[3] {3, 6} and ends[2]
    // {1, 2}, the first polygon takes ring 0 (positions 0 to 3) and the second takes ring 1
    // (positions 3 to 6).
    size_t first = 0;
    for (uint32_t rings_so_far : g.ends[ring_depth - 1]) {
      AddPolygon(rings(first, rings_so_far));
      first = rings_so_far;
    }
  }

  // A member of a GeometryCollection, from its JSON value.
  void AddMember(const JsonValue& member) {
    // A member's coordinates are JsonValue arrays, read here rather than from positions.
    const JsonValue* type = Find(member, "type");
    const std::string name = type ? type->text : std::string();
    if (name == "GeometryCollection") {
      const JsonValue* members = Find(member, "geometries");
      // A nested collection without "geometries" adds nothing.
      if (members == nullptr) return;
      for (const JsonValue& inner : members->items) AddMember(inner);
      return;
    }
    if (name != "Polygon" && name != "MultiPolygon") {
      throw CatchmentInputError(texts::NotAPolygon(GeometryTypeName("GeometryCollection")));
    }
    const JsonValue* coordinates = Find(member, "coordinates");
    if (coordinates == nullptr) throw CatchmentInputError(std::string(texts::kNoGeometry));
    if (name == "Polygon") {
      AddPolygon(RingsOf(*coordinates));
    } else {
      // Each item of a MultiPolygon's coordinates holds one polygon's rings.
      for (const JsonValue& polygon : coordinates->items) AddPolygon(RingsOf(polygon));
    }
  }

  static const JsonValue* Find(const JsonValue& object, std::string_view name) {
    for (size_t i = 0; i < object.keys.size(); ++i) {
      if (object.keys[i] == name) return &object.items[i];
    }
    return nullptr;
  }

  static Rings RingsOf(const JsonValue& polygon) {
    Rings rings;
    for (const JsonValue& ring : polygon.items) {
      std::vector<Vertex>& vertices = rings.emplace_back();
      for (const JsonValue& position : ring.items) {
        // A position needs at least two items, both readable by JsonNumber; any further items are
        // dropped.
        if (position.items.size() < 2) throw CatchmentInputError(std::string(texts::kNoGeometry));
        const std::optional<double> x = JsonNumber(position.items[0].text);
        const std::optional<double> y = JsonNumber(position.items[1].text);
        if (!x || !y) throw CatchmentInputError(std::string(texts::kNoGeometry));
        vertices.push_back({*x, *y});
      }
    }
    return rings;
  }

  void AddPolygon(Rings rings) {
    // Each ring of this polygon gets the part number that is read before its first ring.
    const int32_t part = region_.parts;
    bool outer = true;
    for (std::vector<Vertex>& ring : rings) {
      for (const Vertex& v : ring) {
        // The numbering runs across every polygon of the feature and includes closing vertices,
        // because it is done before the closing vertex is dropped.
        ++numbered_;
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
          throw CatchmentInputError(texts::VertexNotFinite(feature_, numbered_, v.x, v.y));
        }
      }
      // The closing vertex is dropped: a ring [a, b, c, a] is kept as [a, b, c].
      if (ring.size() > 1 && ring.front().x == ring.back().x && ring.front().y == ring.back().y) {
        ring.pop_back();
      }
      // GDAL's polygon takes an empty first ring as none, and no hole after it.
      if (ring.empty() && outer) return;
      if (ring.empty()) continue;
      region_.AddRing(ring, outer ? RingRole::kKeepsInside : RingRole::kBlanksInterior, part);
      outer = false;
    }
  }

  const FeatureGeometry& geometry_;
  std::string feature_;
  KeptRegion region_;
  long long numbered_ = 0;
};

class GeoJsonTask : public CatchmentTask {
 public:
  GeoJsonTask(JsonText text, int64_t fid, std::shared_ptr<const LayerFrame> frame)
      : text_(std::move(text)), fid_(fid), frame_(std::move(frame)) {}
  // One unit of weight per 16 bytes of the feature's text, and at least 1.
  size_t Weight() const override { return std::max<size_t>(1, text_.text.size() / 16); }

 protected:
  std::string Name() const override { return std::to_string(fid_); }
  std::string Place() const override { return {}; }
  // The feature is parsed in full, with its positions. The text is released once parsed and the
  // parsed feature once the region is built, so Compute runs a task once.
  void Compute(BatchRow& row) override {
    ParsedFeature feature = ParseFeature(text_, frame_->shown_name);
    text_ = {};
    SetAttributes(Attributes(feature));
    KeptRegion region = RegionBuilder(feature.geometry, Name()).Build();
    feature = {};
    // Joining across the antimeridian applies only to degrees, and only a joined region has its
    // figures' longitudes wrapped.
    const bool joined = frame_->geographic && JoinAcrossAntimeridian(region);
    FillFigures(row, region, RegionBox(region), frame_->shown_name);
    if (frame_->geographic) row.Tell(texts::kComputedInDegrees);
    if (joined) WrapLongitudes(row.figures);
  }

 private:
  // One value per table column, placed at places[i]; a column that no field fills keeps a default
  // value. A missing property or id is given to FieldValue as a null.
  std::vector<AttributeValue> Attributes(const ParsedFeature& feature) const {
    const LayerFrame& f = *frame_;
    std::vector<AttributeValue> row(f.table_attributes);
    const JsonValue null_value;
    for (size_t i = 0; i < f.fields.size() && i < f.places.size(); ++i) {
      const JsonValue* value = nullptr;
      if (i == 0 && f.ids == IdUse::kAttribute) {
        value = feature.id ? &*feature.id : nullptr;
      } else {
        value = Property(feature, f.fields[i]);
      }
      row[f.places[i]] = FieldValue(f.types[i], value ? *value : null_value);
    }
    return row;
  }

  JsonText text_;
  int64_t fid_;
  std::shared_ptr<const LayerFrame> frame_;
};

class GeoJsonLayerSource : public CatchmentSource {
 public:
  explicit GeoJsonLayerSource(const std::string& name) : name_(name) {
    auto frame = std::make_shared<LayerFrame>();
    frame->shown_name = Utf8ForMessage(name);
    // The first pass must finish before the columns are built from its fields; the scanner opened
    // after it reads the file again from its start.
    LearnLayer(*frame);
    frame_ = std::move(frame);
    for (size_t i = 0; i < frame_->fields.size(); ++i) {
      attributes_.push_back({frame_->fields[i], KindOfField(frame_->types[i])});
    }
    scanner_ = std::make_unique<GeoJsonScanner>(name_, frame_->shown_name);
  }

  const std::vector<AttributeColumn>& Attributes() const override { return attributes_; }
  std::optional<int64_t> Count() const override { return count_; }

  std::unique_ptr<CatchmentTask> Next() override {
    // Places are learned once, before the first task. The frame is copied rather than changed,
    // because tasks share it read-only.
    if (!placed_) {
      auto frame = std::make_shared<LayerFrame>(*frame_);
      frame->places = AttributePlaces();
      frame->table_attributes = TableAttributeCount();
      frame_ = std::move(frame);
      placed_ = true;
    }
    std::optional<JsonText> text = scanner_->NextFeature();
    if (!text) return nullptr;
    // In feature-id mode fids_ holds an fid per feature of the first pass; otherwise the features
    // are numbered in reading order.
    const int64_t fid = fids_.empty() ? read_ : fids_[static_cast<size_t>(read_)];
    ++read_;
    return std::make_unique<GeoJsonTask>(*std::move(text), fid, frame_);
  }

 private:
  // The first reading: every feature's values for the attributes' types, the
  // ids, the coordinate system. The features' ids are kept, a number each.
  void LearnLayer(LayerFrame& frame) {
    // The first pass has a scanner of its own and keeps no text.
    GeoJsonScanner scanner(name_, frame.shown_name);
    std::vector<std::optional<JsonValue>> ids;
    std::vector<std::optional<int64_t>> property_ids;
    while (std::optional<JsonText> text = scanner.NextFeature()) {
      const ParsedFeature feature =
          ParseFeature(*text, frame.shown_name, FeatureParts::kWithoutPositions);
      for (const auto& [key, value] : feature.properties) {
        // Fields are listed in the order their names first appear across the layer; each value
        // joins its field's type.
        auto known = std::find(frame.fields.begin(), frame.fields.end(), key);
        if (known == frame.fields.end()) {
          frame.fields.push_back(key);
          frame.types.push_back(JsonFieldType::kUnset);
          known = frame.fields.end() - 1;
        }
        const size_t field = static_cast<size_t>(known - frame.fields.begin());
        frame.types[field] = JoinFieldType(frame.types[field], value);
      }
      ids.push_back(feature.id);
      const JsonValue* id = Property(feature, "id");
      // The property "id" is kept for the case where no feature has an id of its own.
      property_ids.push_back(id ? NonNegativeInteger(*id) : std::nullopt);
    }
    count_ = static_cast<int64_t>(ids.size());
    for (JsonFieldType& type : frame.types) {
      // A field still kUnset after all its values becomes a String.
      if (type == JsonFieldType::kUnset) type = JsonFieldType::kString;
    }
    LearnIds(frame, ids, property_ids);
    LearnCoordinateSystem(frame, scanner);
  }

  // The first id that is there decides: a whole number from 0 names the
  // features, anything else is an attribute of them.
  void LearnIds(LayerFrame& frame, const std::vector<std::optional<JsonValue>>& ids,
                const std::vector<std::optional<int64_t>>& property_ids) {
    // Feature ids 5, missing, "x" keep feature-id mode and give fids 5, 0, 1, since the counter
    // advances only for features without a usable id. A first id of "a" makes the id an attribute
    // instead.
    const auto first = std::find_if(ids.begin(), ids.end(), [](const auto& id) {
      return id && id->kind != JsonValue::Kind::kNull;
    });
    if (first != ids.end() && !NonNegativeInteger(**first)) {
      frame.ids = IdUse::kAttribute;
      bool all_integers = true;
      for (const auto& id : ids) {
        if (id && id->kind != JsonValue::Kind::kNull &&
            !(id->kind == JsonValue::Kind::kNumber &&
              id->text.find_first_of(".eE") == std::string::npos)) {
          all_integers = false;
        }
      }
      frame.fields.insert(frame.fields.begin(), "id");
      frame.types.insert(frame.types.begin(),
                         all_integers ? JsonFieldType::kInteger64 : JsonFieldType::kString);
      return;
    }
    int64_t counter = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
      std::optional<int64_t> id = ids[i] ? NonNegativeInteger(*ids[i]) : std::nullopt;
      // The property "id" stands in only when no feature has a non-null id.
      if (!id && first == ids.end()) id = property_ids[i];
      fids_.push_back(id ? *id : counter++);
    }
  }

  // No "crs", or "CRS84" anywhere in its text, means degrees. Otherwise the first digits after
  // "EPSG:" decide: "urn:ogc:def:crs:EPSG::3857" gives 3857, which is projected, and 4326 gives
  // degrees. A crs with neither is taken as not degrees.
  static void LearnCoordinateSystem(LayerFrame& frame, const GeoJsonScanner& scanner) {
    const auto crs = scanner.Root().find("crs");
    if (crs == scanner.Root().end()) return;  // RFC 7946: longitude and latitude, WGS 84
    const std::string& text = crs->second.text;
    const size_t epsg = text.find("EPSG:");
    if (text.find("CRS84") != std::string::npos) return;
    if (epsg != std::string::npos) {
      size_t digits = text.find_first_of("0123456789", epsg);
      const long code = digits == std::string::npos ? 0 : std::strtol(text.c_str() + digits, nullptr, 10);
      frame.geographic = code >= 4000 && code <= 4999;
      return;
    }
    frame.geographic = false;
  }

  std::string name_;
  std::shared_ptr<const LayerFrame> frame_;
  std::vector<AttributeColumn> attributes_;
  std::unique_ptr<GeoJsonScanner> scanner_;
  std::vector<int64_t> fids_;  // empty: the features are numbered from 0
  int64_t count_ = 0, read_ = 0;
  bool placed_ = false;
};

}  // namespace

// Case is ignored for ASCII letters, and the name must be longer than its ending: "A.GeoJSON"
// matches, ".json" alone does not.
bool HasGeoJsonEnding(std::string_view name) {
  auto ends = [name](std::string_view ending) {
    if (name.size() <= ending.size()) return false;
    const std::string_view tail = name.substr(name.size() - ending.size());
    return std::equal(tail.begin(), tail.end(), ending.begin(), [](char a, char b) {
      return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
  };
  return ends(".geojson") || ends(".json");
}

std::unique_ptr<CatchmentSource> GeoJsonSource(const std::string& name) {
  // The whole first pass runs inside the constructor, so a file that is no layer fails here before
  // any row; InFile prefixes the file's name unless the failure's text names it already.
  try {
    return std::make_unique<GeoJsonLayerSource>(name);
  } catch (const Failure&) {
    // Refused as a whole before any row: the file is no layer, or unreadable.
    const FailureText failure = TextOfCurrentFailure();
    throw InputRefusal(RefusalKind::kFailure,
                       failure.names_file ? failure.text
                                          : texts::InFile(Utf8ForMessage(name), failure.text));
  }
}

}  // namespace vodosbor
