// A GeoJSON file read feature by feature, so that a layer of any size takes
// the memory of one feature at a time. The scanner walks the root object
// itself, member by member, and hands out the text of each element of its
// "features" array whole; each piece of text is then parsed by a JSON
// parser (RapidJSON), which also checks it. The root's other members
// ("type", "crs", "name", ...) are kept as text. A file whose root is one
// Feature is a layer of that one feature.
//   {"type":"FeatureCollection","features":[{...},{...}]}
//     -> Root(): type "FeatureCollection"; NextFeature() twice, then nullopt
// A file that is no JSON object, or breaks off, is refused with
// CatchmentInputError, one Russian sentence naming the file and the line.
#ifndef VODOSBOR_BATCH_GEOJSON_SCANNER_H_
#define VODOSBOR_BATCH_GEOJSON_SCANNER_H_

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vodosbor {

class OpenFile;

// A piece of the file's text and the line it begins on (from 1).
struct JsonText {
  std::string text;
  int64_t line;
};

// "Файл <shown_name>, строка <line>: <what>", raised as CatchmentInputError.
[[noreturn]] void RefuseJson(const std::string& shown_name, int64_t line, std::string_view what);

class GeoJsonScanner {
 public:
  // name: UTF-8, as the system names the file; shown_name: as messages show it.
  GeoJsonScanner(const std::string& name, std::string shown_name);
  ~GeoJsonScanner();
  GeoJsonScanner(const GeoJsonScanner&) = delete;
  GeoJsonScanner& operator=(const GeoJsonScanner&) = delete;

  // The next feature's text; nullopt once the features are over, and the
  // root has then been read to its end.
  std::optional<JsonText> NextFeature();

  // The root's members other than "features", by name; complete once
  // NextFeature has given nullopt.
  const std::map<std::string, JsonText>& Root() const { return root_; }
  const std::string& ShownName() const { return shown_name_; }

 private:
  [[noreturn]] void Refuse(int64_t line, std::string_view what) const;

  int Peek();
  int Take();
  void SkipBlanks();
  void Expect(char wanted, std::string_view what);
  std::string TakeKey();
  JsonText TakeValue();
  // Reads root members up to "features" or the root's end; true at "features".
  bool ReadMembers();
  void ReadEnd();

  std::string shown_name_;
  std::unique_ptr<OpenFile> file_;
  std::unique_ptr<char[]> buffer_;
  size_t begin_ = 0, end_ = 0;
  int64_t line_ = 1;
  std::map<std::string, JsonText> root_;
  enum class State { kMembers, kFeatures, kOneFeature, kDone } state_ = State::kMembers;
  bool first_feature_ = true;
};

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_GEOJSON_SCANNER_H_
