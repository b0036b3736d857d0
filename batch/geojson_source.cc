#include "batch/geojson_source.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "batch/batch_texts.h"
#include "batch/geojson_attributes.h"
#include "batch/geojson_feature.h"
#include "batch/geojson_scanner.h"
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
  std::vector<size_t> places;  // each field's column in the table
  size_t table_attributes = 0;
};

std::optional<int64_t> NonNegativeInteger(const JsonValue& value) {
  if (value.kind != JsonValue::Kind::kNumber ||
      value.text.find_first_of(".eE-") != std::string::npos) {
    return std::nullopt;
  }
  return std::strtoll(value.text.c_str(), nullptr, 10);
}

const JsonValue* Property(const ParsedFeature& feature, std::string_view name) {
  for (const auto& [key, value] : feature.properties) {
    if (key == name) return &value;
  }
  return nullptr;
}

// A ring as GDAL hands it: its closing vertex, when it repeats the first, off.
std::vector<Vertex> Ring(const std::vector<Vertex>& positions, uint32_t begin, uint32_t end) {
  std::vector<Vertex> ring(positions.begin() + begin, positions.begin() + end);
  if (ring.size() > 1 && ring.front().x == ring.back().x && ring.front().y == ring.back().y) {
    ring.pop_back();
  }
  return ring;
}

// The polygons' rings in `ends`, ring ends by position count.
void AddPolygon(KeptRegion& region, const FeatureGeometry& g, uint32_t begin,
                const std::vector<uint32_t>& ring_ends, size_t first_ring, size_t last_ring) {
  const int32_t part = region.parts;
  bool outer = true;
  for (size_t r = first_ring; r < last_ring; ++r) {
    const uint32_t end = ring_ends[r];
    std::vector<Vertex> ring = Ring(g.positions, begin, end);
    begin = end;
    if (ring.empty()) continue;
    region.AddRing(ring, outer ? RingRole::kKeepsInside : RingRole::kBlanksInterior, part);
    outer = false;
  }
}

// The geometry's name as GDAL's messages give it.
std::string GeometryTypeName(const std::string& type) {
  if (type == "Point") return "Point";
  if (type == "LineString") return "Line String";
  if (type == "MultiPoint") return "Multi Point";
  if (type == "MultiLineString") return "Multi Line String";
  if (type == "GeometryCollection") return "Geometry Collection";
  return {};
}

KeptRegion RegionOfFeature(const FeatureGeometry& g) {
  if (!g.present) throw CatchmentInputError(std::string(texts::kNoGeometry));
  const bool polygon = g.type == "Polygon", multipolygon = g.type == "MultiPolygon";
  if (!polygon && !multipolygon) {
    const std::string name = GeometryTypeName(g.type);
    if (name.empty()) throw CatchmentInputError(std::string(texts::kNoGeometry));
    throw CatchmentInputError(texts::NotAPolygon(name));
  }
  KeptRegion region;
  if (g.positions.empty()) throw CatchmentInputError(std::string(texts::kEmptyGeometry));
  const int ring_depth = g.position_depth - 1;
  if (g.position_depth != (polygon ? 3 : 4) || static_cast<int>(g.ends.size()) <= ring_depth) {
    throw CatchmentInputError(std::string(texts::kEmptyGeometry));
  }
  const std::vector<uint32_t>& ring_ends = g.ends[ring_depth];
  if (polygon) {
    AddPolygon(region, g, 0, ring_ends, 0, ring_ends.size());
  } else {
    size_t first = 0;
    for (uint32_t rings_so_far : g.ends[ring_depth - 1]) {
      const uint32_t begin = first == 0 ? 0 : ring_ends[first - 1];
      AddPolygon(region, g, begin, ring_ends, first, rings_so_far);
      first = rings_so_far;
    }
  }
  if (region.vertices.empty()) throw CatchmentInputError(std::string(texts::kEmptyGeometry));
  return region;
}

class GeoJsonTask : public CatchmentTask {
 public:
  GeoJsonTask(JsonText text, int64_t fid, std::shared_ptr<const LayerFrame> frame)
      : text_(std::move(text)), fid_(fid), frame_(std::move(frame)) {}
  size_t Weight() const override { return std::max<size_t>(1, text_.text.size() / 16); }

 protected:
  std::string Name() const override { return std::to_string(fid_); }
  std::string Place() const override { return {}; }
  void Compute(BatchRow& row) override {
    ParsedFeature feature = ParseFeature(text_, frame_->shown_name);
    text_ = {};
    SetAttributes(Attributes(feature));
    const KeptRegion region = RegionOfFeature(feature.geometry);
    feature = {};
    FillFigures(row, region, RegionBox(region), frame_->shown_name);
    if (frame_->geographic) row.Tell(texts::kComputedInDegrees);
  }

 private:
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
    if (!placed_) {
      auto frame = std::make_shared<LayerFrame>(*frame_);
      frame->places = AttributePlaces();
      frame->table_attributes = TableAttributeCount();
      frame_ = std::move(frame);
      placed_ = true;
    }
    std::optional<JsonText> text = scanner_->NextFeature();
    if (!text) return nullptr;
    const int64_t fid = fids_.empty() ? read_ : fids_[static_cast<size_t>(read_)];
    ++read_;
    return std::make_unique<GeoJsonTask>(*std::move(text), fid, frame_);
  }

 private:
  // The first reading: every feature's values for the attributes' types, the
  // ids, the coordinate system. The features' ids are kept, a number each.
  void LearnLayer(LayerFrame& frame) {
    GeoJsonScanner scanner(name_, frame.shown_name);
    std::vector<std::optional<JsonValue>> ids;
    std::vector<std::optional<int64_t>> property_ids;
    while (std::optional<JsonText> text = scanner.NextFeature()) {
      const ParsedFeature feature =
          ParseFeature(*text, frame.shown_name, FeatureParts::kWithoutPositions);
      for (const auto& [key, value] : feature.properties) {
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
      property_ids.push_back(id ? NonNegativeInteger(*id) : std::nullopt);
    }
    count_ = static_cast<int64_t>(ids.size());
    for (JsonFieldType& type : frame.types) {
      if (type == JsonFieldType::kUnset) type = JsonFieldType::kString;
    }
    LearnIds(frame, ids, property_ids);
    LearnCoordinateSystem(frame, scanner);
  }

  // The first id that is there decides: a whole number from 0 names the
  // features, anything else is an attribute of them.
  void LearnIds(LayerFrame& frame, const std::vector<std::optional<JsonValue>>& ids,
                const std::vector<std::optional<int64_t>>& property_ids) {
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
      if (!id && first == ids.end()) id = property_ids[i];
      fids_.push_back(id ? *id : counter++);
    }
  }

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
  return std::make_unique<GeoJsonLayerSource>(name);
}

}  // namespace vodosbor
