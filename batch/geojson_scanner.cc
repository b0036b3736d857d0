/*
 * Reads a GeoJSON file through a 1 MiB buffer and walks its root object by hand. The root's
 * members other than "features" are taken as raw text, checked with RapidJSON and kept by name,
 * and each element of "features" is handed out as raw text with the line it starts on. TakeValue
 * finds where a value ends by counting brackets outside strings, leaving the full check to
 * RapidJSON. The constructor reads up to the "features" array; where the root ends without one, a
 * root of type Feature becomes the one feature. NextFeature then moves the state on to kDone,
 * reading the rest of the root once the array closes.
 */
#include "batch/geojson_scanner.h"

#include <algorithm>

#include <rapidjson/error/error.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "batch/geojson_texts.h"
#include "text/failures.h"
#include "text/file_system.h"

namespace vodosbor {
namespace {

// The size of each read from the file.
constexpr size_t kBlock = 1 << 20;
// Peek's answer at the file's end, outside the byte range 0 to 255.
constexpr int kEnd = -1;

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

GeoJsonScanner::GeoJsonScanner(const std::string& name, std::string shown_name)
    : shown_name_(std::move(shown_name)),
      file_(OpenFile::ForReading(name, NameText::kUtf8)),
      buffer_(new char[kBlock]) {
  // A UTF-8 byte-order mark before the root is allowed, as GDAL allows it.
  if (Peek() == 0xEF) {
    for (int mark : {0xEF, 0xBB, 0xBF}) {
      if (Take() != mark) Refuse(1, texts::kJsonNotAnObject);
    }
  }
  SkipBlanks();
  // Blanks may come before the root; anything but '{' is refused.
  if (Peek() != '{') Refuse(line_, texts::kJsonNotAnObject);
  Take();
  if (!ReadMembers()) {
    // No "features": a root that is one Feature is a layer of it.
    const auto type = root_.find("type");
    // Compared with the raw text, quotes included, so only this exact spelling is a Feature.
    if (type == root_.end() || type->second.text != "\"Feature\"") {
      Refuse(1, texts::kNoFeatures);
    }
    state_ = State::kOneFeature;
  }
}

GeoJsonScanner::~GeoJsonScanner() = default;

void RefuseJson(const std::string& shown_name, int64_t line, std::string_view what) {
  throw CatchmentInputError(texts::JsonRefused(shown_name, line, what));
}

void GeoJsonScanner::Refuse(int64_t line, std::string_view what) const {
  RefuseJson(shown_name_, line, what);
}

// Refills only once every byte is taken. At the file's end end_ stays 0, so each later call tries
// to read again and gives kEnd.
int GeoJsonScanner::Peek() {
  if (begin_ == end_) {
    begin_ = 0;
    end_ = file_->Read(buffer_.get(), kBlock);
    if (end_ == 0) return kEnd;
  }
  return static_cast<unsigned char>(buffer_[begin_]);
}

// Lines are counted as newlines are taken; at kEnd nothing is taken.
int GeoJsonScanner::Take() {
  const int c = Peek();
  if (c == kEnd) return c;
  ++begin_;
  if (c == '\n') ++line_;
  return c;
}

void GeoJsonScanner::SkipBlanks() {
  while (IsBlank(Peek())) Take();
}

void GeoJsonScanner::Expect(char wanted, std::string_view what) {
  SkipBlanks();
  // A file ending here is refused as ending early rather than as a wrong character.
  if (Peek() == kEnd) Refuse(line_, texts::kJsonEndsEarly);
  if (Take() != wanted) Refuse(line_, what);
}

std::string GeoJsonScanner::TakeKey() {
  // The key comes raw from TakeValue and is decoded by RapidJSON, so that escapes give the same
  // name the properties would. JSON that is no string, such as 12, parses without error and is
  // refused because String was never called.
  JsonText key = TakeValue();
  // The key as JSON reads it, escapes and all.
  rapidjson::Reader reader;
  rapidjson::StringStream stream(key.text.c_str());
  struct KeyHandler : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, KeyHandler> {
    std::string* out = nullptr;
    bool is_string = false;
    bool String(const char* text, rapidjson::SizeType length, bool) {
      out->assign(text, length);
      is_string = true;
      return true;
    }
  } handler;
  std::string name;
  handler.out = &name;
  if (reader.Parse(stream, handler).IsError() || !handler.is_string) {
    Refuse(key.line, texts::kJsonMemberNameExpected);
  }
  return name;
}

JsonText GeoJsonScanner::TakeValue() {
  SkipBlanks();
  // A value ends untaken at a comma, a blank or a closing bracket at depth 0; a string at depth 0
  // ends with its closing quote and a container ends with the bracket that closes it, both taken.
  // Brackets are counted alike, so a mismatch such as "[}" is left to RapidJSON.
  JsonText value{{}, line_};
  int depth = 0;
  bool in_string = false, escaped = false, done = false;
  // Byte by byte over the block in memory, the bytes taken in one piece: a
  // feature may be megabytes long.
  while (!done) {
    // A file that ends inside a value is refused; otherwise Peek has refilled the buffer for the
    // next piece.
    if (Peek() == kEnd) Refuse(line_, texts::kJsonEndsEarly);
    const char* const start = buffer_.get() + begin_;
    const char* const stop = buffer_.get() + end_;
    const char* p = start;
    for (; p < stop; ++p) {
      const char c = *p;
      if (in_string) {
        if (escaped) {
          escaped = false;
        } else if (c == '\\') {
          escaped = true;
        } else if (c == '"') {
          in_string = false;
          if (depth == 0) {
            ++p;
            done = true;
            break;
          }
        }
      } else if (c == '"') {
        in_string = true;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        if (depth == 0) {
          // A closing bracket where a value should begin, as in "name": }, is refused.
          if (p == start && value.text.empty()) Refuse(line_, texts::kJsonValueExpected);
          done = true;
          break;
        }
        if (--depth == 0) {
          ++p;
          done = true;
          break;
        }
      } else if (depth == 0 && (c == ',' || IsBlank(c))) {
        done = true;
        break;
      }
    }
    value.text.append(start, p);
    // These bytes bypass Take, so their newlines are counted here.
    line_ += std::count(start, p, '\n');
    begin_ += static_cast<size_t>(p - start);
  }
  return value;
}

bool GeoJsonScanner::ReadMembers() {
  SkipBlanks();
  // An empty root {} is read to its end; with no "type" kept, the constructor then refuses it for
  // having no features.
  if (Peek() == '}') {
    Take();
    ReadEnd();
    return false;
  }
  for (;;) {
    SkipBlanks();
    if (Peek() != '"') Refuse(line_, texts::kJsonMemberNameExpected);
    std::string key = TakeKey();
    Expect(':', texts::kJsonColonExpected);
    SkipBlanks();
    if (key == "features") {
      // The array's elements are left to NextFeature.
      if (Take() != '[') Refuse(line_, texts::kFeaturesNotAnArray);
      state_ = State::kFeatures;
      return true;
    }
    JsonText value = TakeValue();
    // What is kept unread is checked all the same: a file is JSON throughout.
    rapidjson::Reader reader;
    rapidjson::StringStream stream(value.text.c_str());
    rapidjson::BaseReaderHandler<> ignore;
    if (reader.Parse(stream, ignore).IsError()) Refuse(value.line, texts::kJsonValueExpected);
    // A repeated name keeps its last value.
    root_[key] = std::move(value);
    SkipBlanks();
    const int next = Take();
    if (next == '}') break;
    if (next == kEnd) Refuse(line_, texts::kJsonEndsEarly);
    if (next != ',') Refuse(line_, texts::kJsonCommaExpected);
  }
  ReadEnd();
  return false;
}

// Only blanks may follow the root.
void GeoJsonScanner::ReadEnd() {
  SkipBlanks();
  if (Peek() != kEnd) Refuse(line_, texts::kJsonAfterEnd);
  state_ = State::kDone;
}

std::optional<JsonText> GeoJsonScanner::NextFeature() {
  if (state_ == State::kOneFeature) {
    // The root's members make the feature: put its text back together.
    JsonText feature{"{", 1};
    // std::map gives the members in name order, not the file's. Each key is quoted again by
    // RapidJSON's Writer, escapes included, while each value's raw text is reused as read.
    for (const auto& [key, value] : root_) {
      if (feature.text.size() > 1) feature.text += ',';
      rapidjson::StringBuffer quoted;
      rapidjson::Writer<rapidjson::StringBuffer> writer(quoted);
      writer.String(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
      feature.text.append(quoted.GetString()).append(":").append(value.text);
    }
    feature.text += '}';
    state_ = State::kDone;
    return feature;
  }
  if (state_ != State::kFeatures) return std::nullopt;
  SkipBlanks();
  // The features array closes: a comma resumes the root's members after it, a brace ends the root,
  // and either way this call gives nullopt.
  if (Peek() == ']') {
    Take();
    SkipBlanks();
    const int next = Take();
    if (next == ',') {
      ReadMembers();
    } else if (next == '}') {
      ReadEnd();
    } else {
      Refuse(line_, next == kEnd ? texts::kJsonEndsEarly : texts::kJsonCommaExpected);
    }
    return std::nullopt;
  }
  // Each feature after the first needs a comma before it.
  if (!first_feature_) Expect(',', texts::kJsonCommaExpected);
  first_feature_ = false;
  SkipBlanks();
  if (Peek() != '{') Refuse(line_, texts::kFeatureNotAnObject);
  return TakeValue();
}

}  // namespace vodosbor
