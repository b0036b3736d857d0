/*
 * Turns one feature's text into a ParsedFeature by driving RapidJSON's event reader with
 * FeatureHandler. The handler builds a JsonValue tree of the whole feature, with numbers kept as
 * their text. The one exception is the "coordinates" of the root's "geometry" object: the handler
 * takes them apart event by event into FeatureGeometry's positions and ends, or only checks them
 * when positions are not wanted. ParseFeature then takes "id", "properties" and the geometry's
 * "type" and "geometries" from the tree. A syntax error is thrown through RefuseJson with the line
 * it falls on.
 */
#include "batch/geojson_feature.h"

#include <rapidjson/error/error.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "batch/geojson_texts.h"

namespace vodosbor {
namespace {

// GDAL's JSON reader takes NaN and Infinity, which JSON itself lacks, and
// leaves them to the geometry's check: so does this one.
constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag |
                            rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag;

// Builds the feature's JSON values, except the geometry's coordinates, which
// go straight into positions: a catchment may have a million of them.
class FeatureHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, FeatureHandler> {
 public:
  // positions is true for FeatureParts::kAll; geometry is held by reference and written to during
  // the parse, so it must outlive the handler.
  FeatureHandler(FeatureGeometry& geometry, bool positions)
      : geometry_(geometry), positions_(positions) {}

  bool Null() { return Scalar(JsonValue::Kind::kNull, {}); }
  bool Bool(bool value) {
    return Scalar(value ? JsonValue::Kind::kTrue : JsonValue::Kind::kFalse, {});
  }
  // With numbers read as strings, every number arrives here as its text: inside the coordinates it
  // is a coordinate, elsewhere a value of the tree.
  bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
    if (depth_ > 0) return Coordinate(std::string(text, length));
    return Scalar(JsonValue::Kind::kNumber, std::string(text, length));
  }
  bool String(const char* text, rapidjson::SizeType length, bool) {
    return Scalar(JsonValue::Kind::kString, std::string(text, length));
  }
  bool StartObject() {
    if (depth_ > 0) {
      // Kept out of the positions, as the values inside it.
      geometry_.malformed = true;
      // Counted so that their EndObject calls pop nothing from stack_.
      ++skipped_;
      return true;
    }
    Open(JsonValue::Kind::kObject);
    return true;
  }
  bool Key(const char* text, rapidjson::SizeType length, bool) {
    // Keys inside skipped objects are dropped; any other key waits in key_ for the value that
    // follows it.
    if (skipped_ == 0) key_.assign(text, length);
    return true;
  }
  bool EndObject(rapidjson::SizeType) {
    if (skipped_ > 0) {
      --skipped_;
      return true;
    }
    stack_.pop_back();
    return true;
  }
  bool StartArray() {
    // An array belongs to the coordinates when it is already inside them, or when it is the value
    // of "coordinates" in the root's "geometry" object; any other array becomes a JsonValue.
    if (depth_ > 0 || (InGeometry() && key_ == "coordinates")) return StartCoordinates();
    Open(JsonValue::Kind::kArray);
    return true;
  }
  bool EndArray(rapidjson::SizeType) {
    // Inside the coordinates no JsonValue was opened, so stack_ is left as it is.
    if (depth_ > 0) return EndCoordinates();
    stack_.pop_back();
    return true;
  }

  // The feature's tree, complete only once the reader has returned without error.
  JsonValue& Root() { return root_; }

 private:
  // The geometry object: the feature's member "geometry".
  bool InGeometry() const { return stack_.size() == 2 && geometry_key_; }

  // The first value becomes the root; each later one is appended to the open array or object on
  // top of stack_, and an object's member also takes key_ as its name.
  JsonValue& Place(JsonValue::Kind kind) {
    if (stack_.empty()) {
      root_.kind = kind;
      return root_;
    }
    JsonValue& parent = *stack_.back();
    if (parent.kind == JsonValue::Kind::kObject) parent.keys.push_back(key_);
    parent.items.push_back(JsonValue{kind, {}, {}, {}});
    return parent.items.back();
  }
  // Null, booleans and strings inside the coordinates are no numbers: they mark the geometry
  // malformed and are kept nowhere.
  bool Scalar(JsonValue::Kind kind, std::string text) {
    if (depth_ > 0) {
      geometry_.malformed = true;
      return true;
    }
    Place(kind).text = std::move(text);
    return true;
  }
  void Open(JsonValue::Kind kind) {
    const bool geometry = stack_.size() == 1 && key_ == "geometry" && kind == JsonValue::Kind::kObject;
    // Open values are held by pointer: a new item moves only its closed
    // siblings, never the parent it goes into or the parent's own parents.
    JsonValue& value = Place(kind);
    stack_.push_back(&value);
    // geometry_key_ holds for as long as the second open value is the root's "geometry" object,
    // which is what InGeometry checks.
    if (stack_.size() == 2) geometry_key_ = geometry;
  }

  // A position is an array whose own items are numbers, so each array starts with none. ends gets
  // a slot for every depth reached: depth 3 makes it 4 long.
  bool StartCoordinates() {
    geometry_.present = true;
    ++depth_;
    if (static_cast<int>(geometry_.ends.size()) <= depth_) geometry_.ends.resize(depth_ + 1);
    numbers_.clear();
    holds_numbers_ = false;
    return true;
  }
  bool Coordinate(const std::string& text) {
    holds_numbers_ = true;
    if (positions_) numbers_.push_back(text);
    return true;
  }
  bool EndCoordinates() {
    if (!positions_) {
      --depth_;
      return true;
    }
    if (holds_numbers_) {
      // GDAL makes no geometry of such coordinates: no more does this.
      if (numbers_.size() < 2 ||
          (geometry_.position_depth != 0 && geometry_.position_depth != depth_)) {
        geometry_.malformed = true;
        numbers_.clear();
        holds_numbers_ = false;
        --depth_;
        return true;
      }
      // The first good position fixes the depth that every later one must share; only x and y are
      // kept, and any further numbers are dropped.
      geometry_.position_depth = depth_;
      geometry_.positions.push_back({*JsonNumber(numbers_[0]), *JsonNumber(numbers_[1])});
      holds_numbers_ = false;
      numbers_.clear();
    } else {
      // Counted in what the array holds: positions, or the arrays a level down.
      const bool holds_positions = geometry_.position_depth == depth_ + 1;
      // Ends are running totals. For [[p,p,p],[p,p,p,p]], the rings at depth 2 record 3 and 7
      // positions, then the array at depth 1 records 2, the size of ends[2].
      const size_t held = holds_positions ? geometry_.positions.size()
                          : static_cast<size_t>(depth_ + 1) < geometry_.ends.size()
                              ? geometry_.ends[depth_ + 1].size()
                              : 0;
      geometry_.ends[depth_].push_back(static_cast<uint32_t>(held));
    }
    --depth_;
    return true;
  }

  FeatureGeometry& geometry_;
  bool positions_;
  JsonValue root_;
  std::vector<JsonValue*> stack_;
  std::string key_;
  bool geometry_key_ = false;
  int depth_ = 0;    // inside the coordinates: the array depth
  int skipped_ = 0;  // objects open inside the coordinates
  bool holds_numbers_ = false;
  std::vector<std::string> numbers_;
};

// A linear search: of repeated names, the first member is found.
const JsonValue* Member(const JsonValue& object, std::string_view name) {
  if (object.kind != JsonValue::Kind::kObject) return nullptr;
  for (size_t i = 0; i < object.keys.size(); ++i) {
    if (object.keys[i] == name) return &object.items[i];
  }
  return nullptr;
}

// An offset past the text is clamped; the line is the text's first line plus the newlines before
// the offset.
int64_t LineAt(const JsonText& text, size_t offset) {
  offset = std::min(offset, text.text.size());
  return text.line + std::count(text.text.begin(), text.text.begin() + offset, '\n');
}

}  // namespace

// The whole text must be one number, so "1.5x" gives nullopt. from_chars also reads "nan" and
// "inf"/"infinity" in any case, which covers NaN and Infinity.
std::optional<double> JsonNumber(const std::string& text) {
  double value = 0;
  const char* const stop = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), stop, value);
  if (end != stop) return std::nullopt;
  // from_chars leaves value untouched on a range error, so the result is made here: "1e400" gives
  // infinity, "-1e-400" gives -0.0.
  if (error == std::errc::result_out_of_range) {
    // As the C library reads it: beyond the range an infinity, below it 0.
    const size_t exponent = text.find_first_of("eE");
    const bool tiny = exponent != std::string::npos && text[exponent + 1] == '-';
    const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    return text.front() == '-' ? -magnitude : magnitude;
  }
  if (error != std::errc()) return std::nullopt;
  return value;
}

ParsedFeature ParseFeature(const JsonText& text, const std::string& shown_name,
                           FeatureParts parts) {
  ParsedFeature feature;
  FeatureHandler handler(feature.geometry, parts == FeatureParts::kAll);
  rapidjson::Reader reader;
  rapidjson::StringStream stream(text.text.c_str());
  // The iterative flag keeps deeply nested arrays off the call stack.
  const rapidjson::ParseResult result = reader.Parse<kFlags>(stream, handler);
  if (result.IsError()) {
    const int64_t line = LineAt(text, result.Offset());
    RefuseJson(shown_name, line, texts::JsonSyntax(result.Code()));
  }
  JsonValue& root = handler.Root();
  if (const JsonValue* id = Member(root, "id")) feature.id = *id;
  if (const JsonValue* properties = Member(root, "properties")) {
    // A "properties" that is no object, null for one, leaves the feature without properties.
    if (properties->kind == JsonValue::Kind::kObject) {
      for (size_t i = 0; i < properties->keys.size(); ++i) {
        feature.properties.emplace_back(properties->keys[i], properties->items[i]);
      }
    }
  }
  if (const JsonValue* geometry = Member(root, "geometry")) {
    if (geometry->kind == JsonValue::Kind::kObject) {
      // A geometry object counts as present even without coordinates. A GeometryCollection's
      // members keep their coordinates as JsonValue arrays, since StartArray watches only the
      // root's geometry object.
      feature.geometry.present = true;
      if (const JsonValue* type = Member(*geometry, "type")) feature.geometry.type = type->text;
      const JsonValue* members = Member(*geometry, "geometries");
      if (feature.geometry.type == "GeometryCollection" && members != nullptr &&
          members->kind == JsonValue::Kind::kArray) {
        feature.geometry.members = members->items;
      }
    }
  }
  return feature;
}

}  // namespace vodosbor
