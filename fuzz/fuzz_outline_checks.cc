// The outline reader on any bytes. It either reads outlines or refuses in
// one Russian sentence that names the file and a line of it, never with a
// bare English failure; it leaves its file closed and the decimal mark as it
// was. What it reads it reads again, written out plainly; and when the
// script builder reads the same bytes too, its box is the box of the
// reader's vertices.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/point_table.h"
#include "fuzz/fuzz_checks.h"
#include "fuzz/fuzz_support.h"
#include "outline/outline_reader.h"
#include "outline/outline_texts.h"
#include "script/contour_reader.h"
#include "script/grid_geometry.h"
#include "text/decimal_mark.h"
#include "text/failures.h"

namespace vodosbor::fuzz {
namespace {

struct Reading {
  bool read = false;
  std::vector<Outline> outlines;
  std::string refusal;
};

void PutFile(const std::string& name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Finding("cannot write the input file", name);
}

// Reads under the decimal mark ",", which the reader must neither use nor
// leave changed; one text file object serves every read, as in a batch.
Reading Read(const std::string& name) {
  static SequentialTextFile file;
  Reading reading;
  SetDecimalMark(',');
  try {
    reading.outlines = ReadOutlineFile(file, name, NameText::kUtf8);
    reading.read = true;
  } catch (const InputFormatError& refusal) {
    reading.refusal = refusal.Message();
  } catch (const Failure& other) {
    Finding("a failure other than a refusal", other.Message());
  }
  if (DecimalMark() != ',') Finding("the decimal mark was not put back");
  SetDecimalMark('.');
  if (file.IsOpen()) Finding("the file was left open");
  return reading;
}

// The lines of the bytes as the text file object reads them.
std::vector<std::string> TextLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1A'));
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const size_t lf = bytes.find('\n');
    std::string line(bytes.substr(0, lf));
    std::erase(line, '\r');
    lines.push_back(std::move(line));
    bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
  }
  return lines;
}

void CheckRefusal(const std::string& refusal, const std::string& name, size_t line_count) {
  if (refusal == texts::NoOutline(name)) return;
  const std::string lead = texts::FileLine(name, 1).substr(0, texts::FileLine(name, 1).size() - 1);
  if (refusal.compare(0, lead.size(), lead) != 0)
    Finding("a refusal that names no file and line", refusal);
  size_t end = lead.size();
  long long line = 0;
  while (end < refusal.size() && refusal[end] >= '0' && refusal[end] <= '9') {
    line = line * 10 + (refusal[end++] - '0');
    if (line > static_cast<long long>(line_count))
      Finding("a refusal names a line beyond the file", refusal);
  }
  if (line < 1 || refusal.compare(end, 2, ": ") != 0) Finding("a refusal names no line", refusal);
  // The sentence goes on in Russian: a Cyrillic letter or the quote mark
  // in front of a quoted line (the quoted line itself may hold anything).
  const auto next = end + 2 < refusal.size() ? static_cast<unsigned char>(refusal[end + 2]) : 0;
  if (next < 0xC0 && next != 0xAB) Finding("a refusal that is no Russian sentence", refusal);
}

void CheckOutlines(const std::vector<Outline>& outlines, size_t line_count) {
  if (outlines.empty()) Finding("read no outline without a refusal");
  int64_t previous = 0;
  for (const Outline& outline : outlines) {
    if (outline.vertices.empty()) Finding("an outline without a vertex");
    if (outline.header_line <= previous || outline.header_line > static_cast<int64_t>(line_count)) {
      Finding("a header line out of order or beyond the file");
    }
    previous = outline.header_line;
    for (const Vertex& v : outline.vertices) {
      if (!std::isfinite(v.x) || !std::isfinite(v.y)) Finding("a vertex that is not finite");
    }
  }
}

// The outlines in the strict form: "count,flag", then "x,y" with 17 digits.
std::string PlainText(const std::vector<Outline>& outlines) {
  std::string text;
  char line[80];
  for (const Outline& outline : outlines) {
    std::snprintf(line, sizeof line, "%zu,%d\r\n", outline.vertices.size(),
                  outline.blanks_inside ? 1 : 0);
    text += line;
    for (const Vertex& v : outline.vertices) {
      std::snprintf(line, sizeof line, "%.17g,%.17g\r\n", v.x, v.y);
      text += line;
    }
  }
  return text;
}

bool SameVertex(const Vertex& a, const Vertex& b) {
  return a.x == b.x && a.y == b.y && std::signbit(a.x) == std::signbit(b.x) &&
         std::signbit(a.y) == std::signbit(b.y);
}

void CheckSameOutlines(const std::vector<Outline>& first, const std::vector<Outline>& again) {
  if (first.size() != again.size()) Finding("the plain text gives other outlines");
  for (size_t o = 0; o < first.size(); ++o) {
    if (first[o].blanks_inside != again[o].blanks_inside)
      Finding("the plain text gives another flag");
    if (first[o].vertices.size() != again[o].vertices.size())
      Finding("the plain text gives other vertices");
    for (size_t v = 0; v < first[o].vertices.size(); ++v) {
      if (!SameVertex(first[o].vertices[v], again[o].vertices[v]))
        Finding("the plain text gives another vertex");
    }
  }
}

// The script builder's rows of the lines, or false when it refuses a line.
bool StrictRows(const std::vector<std::string>& lines, PointTable& rows) {
  const char saved = DecimalMark();
  SetDecimalMark('.');
  bool read = true;
  rows.Resize(static_cast<int32_t>(lines.size()), 2);
  try {
    for (size_t r = 0; r < lines.size(); ++r)
      ParseContourLine(lines[r], rows, static_cast<int32_t>(r));
  } catch (const Failure&) {
    read = false;
  }
  SetDecimalMark(saved);
  return read;
}

void CheckScriptBuildersBox(const std::vector<std::string>& lines,
                            const std::vector<Outline>& outlines, std::string_view what) {
  PointTable rows;
  if (!StrictRows(lines, rows)) return;
  BoundsFinder vertices;
  for (const Outline& outline : outlines) {
    for (const Vertex& v : outline.vertices) vertices.Take(v.x, v.y);
  }
  const ContourBounds a = FindContourBounds(rows, rows.Rows());
  const ContourBounds& b = vertices.Bounds();
  if (!(a.xMin == b.xMin && a.xMax == b.xMax && a.yMin == b.yMin && a.yMax == b.yMax)) {
    Finding("the script builder's box is not the box of the vertices", what);
  }
}

}  // namespace

void CheckOutlineReader(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string name = PrivateFolder() + "/c.bln";
  PutFile(name, bytes);
  const std::vector<std::string> lines = TextLines(bytes);
  const Reading first = Read(name);
  const Reading second = Read(name);
  if (first.read != second.read || first.refusal != second.refusal)
    Finding("a second read ended differently");
  if (!first.read) {
    CheckRefusal(first.refusal, name, lines.size());
    return;
  }
  CheckOutlines(first.outlines, lines.size());
  CheckScriptBuildersBox(lines, first.outlines, "the input");

  const std::string plain = PlainText(first.outlines);
  PutFile(name, plain);
  const Reading again = Read(name);
  if (!again.read) Finding("the plain text of what was read is refused", again.refusal);
  CheckSameOutlines(first.outlines, again.outlines);
  CheckScriptBuildersBox(TextLines(plain), first.outlines, "the plain text");
}

}  // namespace vodosbor::fuzz
