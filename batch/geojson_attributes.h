// The attributes of a GeoJSON layer as GDAL's GeoJSON reader makes them, so
// that a table read here and the one vodosbor-gis-batch reads through GDAL
// agree to the last digit. A field's type follows from every value of it in
// the layer (nulls aside); a value is then given in the field's type:
//   values 1, 2             -> Integer        1, 2
//   1, 12345678901234       -> Integer64
//   1, 1.5                  -> Real           1, 1.5
//   true, false             -> Integer        1, 0
//   "2024-05-01"            -> Date           2024-05-01
//   "10:00", "2024-5-1T3:4" -> Time; DateTime 10:00:00; 2024-05-01T03:04:00
//   "a", 3, 0.1             -> String         a, 3, 0.10000000000000001
//   [1, 2], [1.5]           -> RealList       (2:1,2), (1:1.5)
//   ["x", "y"]              -> StringList     (2:x,y)
//   {"k": 1}, [1, "x"]      -> String         { "k": 1 }, [ 1, "x" ]
// Numbers that are text take the form of the JSON library GDAL uses
// (17 significant digits, "1.0" for a whole real); integers beyond 64 bits
// are clamped to its range, as GDAL clamps them.
#ifndef VODOSBOR_BATCH_GEOJSON_ATTRIBUTES_H_
#define VODOSBOR_BATCH_GEOJSON_ATTRIBUTES_H_

#include <cstdint>
#include <string>

#include "batch/batch_row.h"
#include "batch/geojson_feature.h"

namespace vodosbor {

enum class JsonFieldType : uint8_t {
  kUnset, kBool, kInteger, kInteger64, kReal, kString, kJson, kDate, kTime, kDateTime,
  kBoolList, kIntegerList, kInteger64List, kRealList, kStringList,
};

// The field's type once it has also held `value`.
JsonFieldType JoinFieldType(JsonFieldType field, const JsonValue& value);

// What the table's column holds for a field of this type.
AttributeKind KindOfField(JsonFieldType field);

// The value as the field of this type holds it.
AttributeValue FieldValue(JsonFieldType field, const JsonValue& value);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_GEOJSON_ATTRIBUTES_H_
