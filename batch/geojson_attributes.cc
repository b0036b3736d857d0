/*
 * Settles one type for a GeoJSON property across features and renders each value as that type,
 * following how GDAL's GeoJSON reader treats the same text. ClassOf sorts a single value into a
 * Class, and JoinFieldType widens the field's type by that class. JoinFieldType starts from kUnset
 * and is folded over a property's values. KindOfField and FieldValue then take the settled type:
 * the first gives the attribute's kind, the second turns each value into an integer, a real, an
 * ISO date text or a text. The text forms are a parenthesised count-prefixed list, JSON with the
 * library's spacing, or the scalar as it stands.
 */
#include "batch/geojson_attributes.h"

#include "batch/iso_date_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace vodosbor {
namespace {

using Kind = JsonValue::Kind;
using Type = JsonFieldType;

// What one value is, for the field's type.
enum class Class : uint8_t {
  // kEmptyList is kept apart from kJson because an empty array leaves a list field as it is, while
  // any other non-list field becomes JSON.
  kNull, kBool, kInteger, kInteger64, kReal, kString, kDate, kTime, kDateTime,
  kBoolList, kIntegerList, kInteger64List, kRealList, kStringList, kEmptyList, kJson,
};

// A JSON integer: digits, a minus before them at most (not NaN, not Infinity).
bool IsIntegerText(const std::string& text) {
  // digits is 1 after a leading minus, so at least one digit must follow it: "-12" passes, while
  // "-", "", "1.5" and "1e3" do not.
  const size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
  return text.size() > digits &&
         text.find_first_not_of("0123456789", digits) == std::string::npos;
}

// A JSON integer as a 64-bit one, clamped to the range (as strtoll clamps).
int64_t Integer(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

// 2147483647 fits; 2147483648 does not and makes the value, or its list, Integer64.
bool FitsInt32(int64_t value) {
  return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

// A date, a time or both, as GDAL's reader of them takes a text.
struct Temporal {
  // zone is 0 when no offset is read, and otherwise 100 plus the offset in quarter hours, so "Z"
  // gives 100 and "+03" gives 112.
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  float second = 0;
  int zone = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
const char* SkipDigits(const char* p) {
  while (IsDigit(*p)) ++p;
  return p;
}

// Any '-' or '/' in the text starts a date part, which must open with a sign or digit; a time part
// follows after 'T' or a space, or when a ':' is present. Text with neither is refused, so "hello"
// stays a string.
std::optional<Temporal> ParseTemporal(const std::string& text) {
  Temporal t;
  const char* p = text.c_str();
  while (*p == ' ') ++p;
  bool got = false, t_found = false;
  if (std::strchr(p, '-') != nullptr || std::strchr(p, '/') != nullptr) {
    if (!(*p == '-' || *p == '+' || IsDigit(*p))) return std::nullopt;
    t.year = std::atoi(p);
    if (t.year > 32767 || t.year < -32768) return std::nullopt;
    // A year of two digits is taken to be of this century or the last.
    if ((p[1] == '-' || p[1] == '/') || (p[1] != '\0' && (p[2] == '-' || p[2] == '/'))) {
      if (t.year < 100 && t.year >= 30) {
        t.year += 1900;
      } else if (t.year < 30 && t.year >= 0) {
        t.year += 2000;
      }
    }
    if (*p == '-') ++p;
    p = SkipDigits(p);
    if (*p != '-' && *p != '/') return std::nullopt;
    t.month = std::atoi(++p);
    p = SkipDigits(p);
    if (*p != '-' && *p != '/') return std::nullopt;
    t.day = std::atoi(++p);
    p = SkipDigits(p);
    if (*p == '\0') return t;
    got = true;
    if (*p == 'T') {
      t_found = true;
      ++p;
    } else if (*p == 'Z') {
      // A 'Z' right after the day ends the parse with a date and no zone.
      return t;
    } else if (*p != ' ') {
      return std::nullopt;
    }
  }
  while (*p == ' ') ++p;
  if (*p == 'T') {
    t_found = true;
    ++p;
  }
  if (t_found || std::strchr(p, ':') != nullptr) {
    t.hour = std::atoi(p);
    p = SkipDigits(p);
    if (*p != ':') return std::nullopt;
    t.minute = std::atoi(++p);
    p = SkipDigits(p);
    if (*p == ':') {
      t.second = static_cast<float>(std::atof(++p));
      p = SkipDigits(p);
      if (*p == '.') p = SkipDigits(p + 1);
      if (*p == 'Z') {
        t.zone = 100;
        ++p;
      }
    }
    got = true;
  } else if (got && *p != '\0') {
    return std::nullopt;
  }
  if (!got) return std::nullopt;
  while (*p == ' ') ++p;
  // "+03" reads 100+3*4=112, and atoi carries the sign for "-05" (80). With minutes the sign is
  // applied by mirroring about 200: "+05:30" or "+0530" gives 100+20+2=122, "-05:30" gives
  // 200-122=78. Minutes that are not a multiple of 15 leave zone unchanged.
  if (*p == '-' || *p == '+') {
    const bool west = *p == '-';
    const size_t length = std::strlen(p);
    if (length <= 3) {
      t.zone = 100 + std::atoi(p) * 4;
    } else if (p[3] == ':' && std::atoi(p + 4) % 15 == 0) {
      t.zone = 100 + std::atoi(p + 1) * 4 + std::atoi(p + 4) / 15;
      if (west) t.zone = 200 - t.zone;
    } else if (IsDigit(p[3]) && IsDigit(p[4]) && std::atoi(p + 3) % 15 == 0) {
      t.zone = 100 + ((p[1] - '0') * 10 + (p[2] - '0')) * 4 + std::atoi(p + 3) / 15;
      if (west) t.zone = 200 - t.zone;
    }
  }
  return t;
}

// "2020-01-01T10:00" is a DateTime, "2020-01-01" a Date, "10:00" a Time; text that does not parse
// is a plain string.
Class TemporalClass(const std::string& text) {
  if (!ParseTemporal(text)) return Class::kString;
  const bool date = text.find_first_of("-/") != std::string::npos;
  const bool time = text.find(':') != std::string::npos;
  return date && time ? Class::kDateTime : date ? Class::kDate : Class::kTime;
}

// Checks run in order: [true,false] gives BoolList, ["a"] StringList, [1,"a"] or [null] JSON.
// [1,2.5] gives RealList at the first non-integer, and [1,3000000000] gives Integer64List.
Class ListClass(const JsonValue& list) {
  if (list.items.empty()) return Class::kEmptyList;
  auto all = [&list](auto test) { return std::all_of(list.items.begin(), list.items.end(), test); };
  if (all([](const JsonValue& v) { return v.kind == Kind::kTrue || v.kind == Kind::kFalse; })) {
    return Class::kBoolList;
  }
  if (all([](const JsonValue& v) { return v.kind == Kind::kString; })) return Class::kStringList;
  if (!all([](const JsonValue& v) { return v.kind == Kind::kNumber; })) return Class::kJson;
  Class list_class = Class::kIntegerList;
  for (const JsonValue& v : list.items) {
    if (!IsIntegerText(v.text)) return Class::kRealList;
    if (!FitsInt32(Integer(v.text))) list_class = Class::kInteger64List;
  }
  return list_class;
}

Class ClassOf(const JsonValue& value) {
  switch (value.kind) {
    case Kind::kNull: return Class::kNull;
    case Kind::kFalse:
    case Kind::kTrue: return Class::kBool;
    case Kind::kNumber:
      if (!IsIntegerText(value.text)) return Class::kReal;
      return FitsInt32(Integer(value.text)) ? Class::kInteger : Class::kInteger64;
    case Kind::kString: return TemporalClass(value.text);
    case Kind::kArray: return ListClass(value);
    case Kind::kObject: return Class::kJson;
  }
  return Class::kJson;
}

// The type a field takes from its first non-null value; an empty list and JSON both become JSON.
Type TypeOfFirst(Class value) {
  switch (value) {
    case Class::kNull: return Type::kUnset;
    case Class::kBool: return Type::kBool;
    case Class::kInteger: return Type::kInteger;
    case Class::kInteger64: return Type::kInteger64;
    case Class::kReal: return Type::kReal;
    case Class::kString: return Type::kString;
    case Class::kDate: return Type::kDate;
    case Class::kTime: return Type::kTime;
    case Class::kDateTime: return Type::kDateTime;
    case Class::kBoolList: return Type::kBoolList;
    case Class::kIntegerList: return Type::kIntegerList;
    case Class::kInteger64List: return Type::kInteger64List;
    case Class::kRealList: return Type::kRealList;
    case Class::kStringList: return Type::kStringList;
    case Class::kEmptyList:
    case Class::kJson: return Type::kJson;
  }
  return Type::kJson;
}

// The numbers' ladder, scalars and lists alike: bool < integer < integer64 < real.
int NumberRank(Type type) {
  switch (type) {
    case Type::kBool:
    case Type::kBoolList: return 0;
    case Type::kInteger:
    case Type::kIntegerList: return 1;
    case Type::kInteger64:
    case Type::kInteger64List: return 2;
    case Type::kReal:
    case Type::kRealList: return 3;
    default: return -1;
  }
}
// Relies on every list type being declared at or after kBoolList in JsonFieldType.
bool IsList(Type type) { return type >= Type::kBoolList; }
// rank must be 0..3; JoinFieldType only calls this after ruling out a rank of -1.
Type NumberType(int rank, bool list) {
  static constexpr Type kScalars[] = {Type::kBool, Type::kInteger, Type::kInteger64, Type::kReal};
  static constexpr Type kLists[] = {Type::kBoolList, Type::kIntegerList, Type::kInteger64List,
                                    Type::kRealList};
  return list ? kLists[rank] : kScalars[rank];
}

std::string IntegerText(int64_t value) { return std::to_string(value); }

// A real as the JSON library GDAL uses writes it.
std::string JsonRealText(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  std::string out = text;
  if (out.find_first_of(".e") == std::string::npos && std::isfinite(value)) out += ".0";
  return out;
}

void AppendJsonString(std::string& out, const std::string& text) {
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '/': out += "\\/"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// A scalar's text in a String field or list: a string as it is.
std::string ScalarText(const JsonValue& value) {
  switch (value.kind) {
    case Kind::kNull: return "null";
    case Kind::kFalse: return "false";
    case Kind::kTrue: return "true";
    case Kind::kNumber:
      return IsIntegerText(value.text) ? IntegerText(Integer(value.text))
                                       : JsonRealText(*JsonNumber(value.text));
    default: return value.text;
  }
}

// Arrays and objects as the JSON library writes them, with its spaces.
void AppendJson(std::string& out, const JsonValue& value) {
  if (value.kind == Kind::kString) {
    AppendJsonString(out, value.text);
  } else if (value.kind == Kind::kArray || value.kind == Kind::kObject) {
    const bool object = value.kind == Kind::kObject;
    out += object ? "{ " : "[ ";
    for (size_t i = 0; i < value.items.size(); ++i) {
      if (i > 0) out += ", ";
      if (object) {
        AppendJsonString(out, value.keys[i]);
        out += ": ";
      }
      AppendJson(out, value.items[i]);
    }
    out += object ? (value.items.empty() ? "}" : " }") : (value.items.empty() ? "]" : " ]");
  } else {
    out += ScalarText(value);
  }
}

// Integer-like lists write true as "1" and anything else that is not a number as "0". Real lists
// use "%.16g", so 0.1 prints as "0.1" rather than the 17-digit form.
std::string ListItemText(Type field, const JsonValue& item) {
  const bool truth = item.kind == Kind::kTrue;
  switch (field) {
    case Type::kBoolList:
    case Type::kIntegerList:
    case Type::kInteger64List:
      if (item.kind == Kind::kNumber) return IntegerText(Integer(item.text));
      return truth ? "1" : "0";
    case Type::kRealList: {
      double value = truth ? 1 : 0;
      if (item.kind == Kind::kNumber) {
        value = IsIntegerText(item.text) ? static_cast<double>(Integer(item.text))
                                         : *JsonNumber(item.text);
      }
      char text[40];
      std::snprintf(text, sizeof text, "%.16g", value);
      return text;
    }
    default:
      return ScalarText(item);
  }
}

// A scalar in a list field is a one-item list: 5 gives "(1:5)", [1,2,3] gives "(3:1,2,3)" and []
// gives "(0:)".
std::string ListText(Type field, const JsonValue& value) {
  std::vector<const JsonValue*> items;
  if (value.kind == Kind::kArray) {
    for (const JsonValue& item : value.items) items.push_back(&item);
  } else {
    items.push_back(&value);
  }
  std::string text = "(" + std::to_string(items.size()) + ":";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ',';
    text += ListItemText(field, *items[i]);
  }
  return text + ")";
}

}  // namespace

// Null never changes the field, and JSON absorbs everything. A String field becomes a StringList
// only for a list of strings; a StringList becomes JSON for an object or a mixed list. Date with
// DateTime widens to DateTime, a plain string turns a temporal field into String, and a number or
// a Time on a Date field turns it into JSON.
JsonFieldType JoinFieldType(JsonFieldType field, const JsonValue& value) {
  const Class v = ClassOf(value);
  if (v == Class::kNull) return field;
  const Type first = TypeOfFirst(v);
  if (field == Type::kUnset) return first;
  if (field == Type::kJson) return Type::kJson;
  if (field == Type::kString) return v == Class::kStringList ? Type::kStringList : Type::kString;
  if (field == Type::kStringList) return v == Class::kJson ? Type::kJson : Type::kStringList;
  if (field == Type::kDate || field == Type::kDateTime || field == Type::kTime) {
    if (first == field) return field;
    if (field != Type::kTime && (first == Type::kDate || first == Type::kDateTime)) {
      return Type::kDateTime;
    }
    return v == Class::kString ? Type::kString : Type::kJson;
  }
  // Numbers and lists of them.
  if (v == Class::kStringList) return Type::kStringList;
  // Any list of strings has already made a number field a StringList; an empty list keeps a list
  // field and turns a scalar one into JSON.
  if (v == Class::kEmptyList) return IsList(field) ? field : Type::kJson;
  // Numbers climb the ladder and become a list if either side is one: Integer with a real gives
  // Real, Integer with [1,2] gives IntegerList, and Bool with 3000000000 gives Integer64.
  const int rank = NumberRank(first);
  if (rank < 0) return Type::kJson;
  return NumberType(std::max(rank, NumberRank(field)), IsList(field) || IsList(first));
}

// Bool is stored as an integer; strings, lists and JSON are all text.
AttributeKind KindOfField(JsonFieldType field) {
  switch (field) {
    case Type::kBool:
    case Type::kInteger:
    case Type::kInteger64: return AttributeKind::kInteger;
    case Type::kReal: return AttributeKind::kReal;
    case Type::kDate: return AttributeKind::kDate;
    case Type::kTime: return AttributeKind::kTime;
    case Type::kDateTime: return AttributeKind::kDateTime;
    default: return AttributeKind::kText;
  }
}

// Null gives an empty value whatever the field's type. In numeric fields true counts as 1 and any
// other non-number as 0. A temporal text that does not parse is passed on with every part zero.
AttributeValue FieldValue(JsonFieldType field, const JsonValue& value) {
  if (value.kind == Kind::kNull) return std::monostate{};
  switch (field) {
    case Type::kBool:
    case Type::kInteger:
    case Type::kInteger64:
      if (value.kind == Kind::kNumber) return Integer(value.text);
      return int64_t{value.kind == Kind::kTrue ? 1 : 0};
    case Type::kReal:
      if (value.kind != Kind::kNumber) return value.kind == Kind::kTrue ? 1.0 : 0.0;
      if (IsIntegerText(value.text)) return static_cast<double>(Integer(value.text));
      return *JsonNumber(value.text);
    case Type::kDate:
    case Type::kTime:
    case Type::kDateTime: {
      const Temporal t = ParseTemporal(value.text).value_or(Temporal{});
      return IsoDateText(KindOfField(field), t.year, t.month, t.day, t.hour, t.minute, t.second,
                         t.zone);
    }
    case Type::kBoolList:
    case Type::kIntegerList:
    case Type::kInteger64List:
    case Type::kRealList:
    case Type::kStringList:
      return ListText(field, value);
    default:
      break;
  }
  // String, JSON and unset fields write arrays and objects as JSON text, while a string comes out
  // unquoted.
  if (value.kind == Kind::kArray || value.kind == Kind::kObject) {
    std::string text;
    AppendJson(text, value);
    return text;
  }
  return ScalarText(value);
}

}  // namespace vodosbor
