// One GeoJSON feature parsed from its text: its "id", its "properties" as
// JSON values that keep each number's text (so that an attribute takes the
// value and the form GDAL's reader gives it), and its geometry: the type and
// the coordinates, the first two numbers of each position, with the ends of
// the arrays that group them.
//   {"type":"Feature","id":7,"properties":{"n":1.50},"geometry":{"type":
//    "Polygon","coordinates":[[[0,0],[1,0],[1,1],[0,0]]]}}
//     -> id 7; n the number "1.50"; a Polygon of one ring of 4 positions
// Malformed JSON, or coordinates that are no arrays of numbers, are refused
// with CatchmentInputError naming the file and the line.
#ifndef VODOSBOR_BATCH_GEOJSON_FEATURE_H_
#define VODOSBOR_BATCH_GEOJSON_FEATURE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/geojson_scanner.h"
#include "outline/outline.h"

namespace vodosbor {

struct JsonValue {
  enum class Kind : uint8_t { kNull, kFalse, kTrue, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  std::string text;               // a number's text as written, or a string's
  std::vector<JsonValue> items;   // an array's items, an object's member values
  std::vector<std::string> keys;  // an object's member names
};

struct FeatureGeometry {
  bool present = false;  // false: "geometry" null or missing
  std::string type;      // "Polygon", "MultiPolygon", ...
  std::vector<Vertex> positions;
  // The positions' nesting: the array depth of the positions (the
  // "coordinates" array being 1), and for each depth above it, where each of
  // its arrays ended, counted in what they hold: positions for the arrays of
  // positions, else the arrays a level down.
  //   Polygon [[p,p,p],[p,p,p,p]]        -> depth 3; ends[2] {3, 7}, ends[1] {2}
  //   MultiPolygon [[[p,p,p]],[[p,p,p]]] -> depth 4; ends[3] {3, 6}, ends[2] {1, 2}
  int position_depth = 0;
  std::vector<std::vector<uint32_t>> ends;
  // A GeometryCollection's members, as JSON values.
  std::vector<JsonValue> members;
  // Coordinates that are no arrays of positions of at least two numbers,
  // all at one depth: no geometry can be made of them.
  bool malformed = false;
};

struct ParsedFeature {
  std::optional<JsonValue> id;
  std::vector<std::pair<std::string, JsonValue>> properties;  // in the file's order
  FeatureGeometry geometry;
};

// shown_name: the file, as the refusals name it. Without positions, the
// geometry's coordinates are only checked for being JSON, and none is kept:
// what a first look at every feature for the attributes needs.
enum class FeatureParts { kAll, kWithoutPositions };
ParsedFeature ParseFeature(const JsonText& text, const std::string& shown_name,
                           FeatureParts parts = FeatureParts::kAll);

// The number of a coordinate or a number value (a JSON number, or NaN or
// Infinity), correctly rounded; beyond the range of a double an infinity,
// below it 0, as the C library reads it. nullopt for any other text.
std::optional<double> JsonNumber(const std::string& text);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_GEOJSON_FEATURE_H_
