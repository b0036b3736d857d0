/*
 * Builds the report command's result: reads the outlines and the blanked point file, compares the
 * centre of the kept grid nodes with the outlines' area centroid, and writes the comparison as
 * text lines, with an SVG picture when one is asked for. RunCatchmentReport checks that both
 * inputs exist, then reads the outlines and checks their box before reading the node table. It
 * refuses a table with no kept node, which is the precondition of MakeCatchmentReport.
 * CatchmentReportText then turns the CatchmentReport struct into lines. One `file` handle serves
 * every read and the SVG write, each time bound to a name, opened and closed in turn.
 */
#include "grid/catchment_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "centre/grid_reader.h"
#include "commands/file_stem.h"
#include "grid/blanking.h"
#include "grid/catchment_grid.h"
#include "grid/figures_texts.h"
#include "grid/grid_texts.h"
#include "grid/report_svg.h"
#include "grid/report_texts.h"
#include "outline/outline_reader.h"
#include "text/decimal_mark.h"
#include "text/failures.h"
#include "text/number_text.h"

namespace vodosbor {
namespace {

// A short number for the reader: `digits` significant digits, "." as the mark.
std::string ShortNumberText(double value, int digits) {
  // %.*g keeps `digits` significant digits and drops trailing zeros, so 12.3456 with 3 digits
  // gives "12.3" and 3.0 with 2 digits gives "3".
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

// Joins lead, x, the "and y" text and y, with both numbers in the general form of
// GeneralNumberText.
std::string PointText(std::string_view lead, double x, double y) {
  return std::string(lead)
      .append(GeneralNumberText(x))
      .append(texts::kAndY)
      .append(GeneralNumberText(y));
}

// The blanked point file, read and checked as the centre calculator reads
// it, into `values`; returns the number of lines.
int32_t ReadNodeTable(SequentialTextFile& file, const std::string& name, CommandWindow& window,
                      PointTable& values) {
  file.BindName(name);
  file.OpenToRead();
  int32_t count = 0;
  int32_t columns = 0;
  // The first pass only counts lines and columns so that the table can be sized before any value
  // is parsed.
  CountNodeLines(file, count, columns);
  values.Resize(count, columns);
  // Opening again restarts the read at the first line for the parsing pass.
  file.OpenToRead();
  ParseNodeLines(file, values, count, window);
  file.CloseText();
  return count;
}

}  // namespace

// One pass over the node rows counts kept and blanked nodes. Only when the centre falls outside
// the kept area does the pass also look for the kept node nearest to the centre. Coordinate
// differences are formed in long double before hypot.
CatchmentReport MakeCatchmentReport(const std::vector<Outline>& outlines, const ContourBounds& box,
                                    const PointTable& nodes, int32_t node_count) {
  CatchmentReport report{};
  report.box = box;
  report.grid_centre = ComputeCentre(nodes, node_count);
  report.area_centroid = KeptAreaCentroid(outlines, box);
  const Centre& c = report.grid_centre;
  report.distance = std::hypot(static_cast<long double>(report.area_centroid.x) - c.x,
                               static_cast<long double>(report.area_centroid.y) - c.y);
  report.diagonal = std::hypot(static_cast<long double>(box.xMax) - box.xMin,
                               static_cast<long double>(box.yMax) - box.yMin);
  report.centre_inside = PointIsKept(outlines, c.x, c.y);
  // True when any outline has blanks_inside set; an empty outline list gives false.
  report.some_inside_blanked = !std::all_of(outlines.begin(), outlines.end(),
                                            [](const Outline& o) { return !o.blanks_inside; });
  // Starting at infinity makes the first kept node the first candidate; the strict < below keeps
  // the earliest of equally near nodes.
  long double nearest = std::numeric_limits<long double>::infinity();
  for (int32_t r = 0; r < node_count; ++r) {
    if (!NodeIsKept(nodes, r)) {
      ++report.blanked_nodes;
      continue;
    }
    ++report.kept_nodes;
    const double x = nodes.Cell(r, 0), y = nodes.Cell(r, 1);
    const long double d =
        std::hypot(static_cast<long double>(x) - c.x, static_cast<long double>(y) - c.y);
    // When the centre is inside, inside_point stays empty and CatchmentReportText never reads it.
    if (!report.centre_inside && d < nearest) {
      nearest = d;
      report.inside_point = Vertex{x, y};
    }
  }
  return report;
}

std::string CatchmentReportText(const CatchmentReport& report) {
  std::string text = PointText(texts::kGridCentreIs, report.grid_centre.x, report.grid_centre.y);
  text += '\n';
  // A zero area means the outlines keep nothing, so the centroid and distance lines give way to
  // the "no kept area" line.
  if (report.area_centroid.area > 0) {
    text += PointText(texts::kAreaCentroidIs, report.area_centroid.x, report.area_centroid.y);
    text += '\n';
    text.append(texts::kDistanceIs).append(ShortNumberText(static_cast<double>(report.distance), 6));
    // A zero diagonal is skipped so the percentage never divides by zero. With distance 12.5 and
    // diagonal 1000 the percentage prints as "1.25".
    if (report.diagonal > 0) {
      text.append(" (")
          .append(ShortNumberText(static_cast<double>(100 * report.distance / report.diagonal), 3))
          .append(texts::kPercentOfDiagonal);
    }
    text += '\n';
  } else {
    text.append(texts::kNoKeptArea).append("\n");
  }
  text.append(texts::kNodesKept)
      .append(std::to_string(report.kept_nodes))
      .append(texts::kNodesBlanked)
      .append(std::to_string(report.blanked_nodes))
      .append("\n");
  // For example, 150 kept of 5000 nodes gives 0.03, below kFewNodesKept, and the warning shows "3"
  // percent.
  const long double share =
      static_cast<long double>(report.kept_nodes) / (report.kept_nodes + report.blanked_nodes);
  if (share < kFewNodesKept) {
    text.append(texts::kFewNodesKeptLead)
        .append(ShortNumberText(static_cast<double>(100 * share), 2))
        .append(texts::kFewNodesKeptTail)
        .append("\n");
  }
  if (report.centre_inside) {
    // some_inside_blanked picks the kept-area wording over the contour wording.
    text.append(report.some_inside_blanked ? texts::kCentreInKeptArea : texts::kCentreInside);
  } else {
    // The nearest kept node is set by MakeCatchmentReport whenever the centre is outside and at
    // least one node is kept.
    text += PointText(report.some_inside_blanked ? texts::kCentreOutsideKeptArea
                                                 : texts::kCentreOutside,
                      report.inside_point->x, report.inside_point->y);
  }
  text += '\n';
  return text;
}

CommandOutcome RunCatchmentReport(CommandWindow& window, SequentialTextFile& file,
                                  const std::optional<std::string>& svg_name) {
  const std::string stem = FileStem(window);
  const std::string contour_name = stem + ".bln";
  const std::string point_name = stem + "_p.dat";
  auto shown = [](const std::string& name) { return NameForMessage(name, NameText::kProgram); };
  // A missing input is returned with input_missing set instead of thrown, and nothing is read or
  // written.
  if (!FileIsPresent(contour_name)) return {true, texts::InputFileMissing(shown(contour_name))};
  if (!FileIsPresent(point_name)) return {true, texts::InputFileMissing(shown(point_name))};

  PointDecimalMark mark;
  // Any throw from a later step still releases `file`.
  ReleaseOnExit release(file);

  const std::vector<Outline> outlines = ReadOutlineFile(file, contour_name, NameText::kProgram);
  const ContourBounds box = OutlineBounds(outlines);
  // The grid and run commands refuse such a box before they write a node.
  CatchmentGridGeometry(box, shown(contour_name));
  PointTable nodes;
  const int32_t node_count = ReadNodeTable(file, point_name, window, nodes);
  bool any_kept = false;
  // The loop stops at the first kept node; the refusal below names the point file before any
  // geometry is computed.
  for (int32_t r = 0; r < node_count && !any_kept; ++r) any_kept = NodeIsKept(nodes, r);
  if (!any_kept) {
    throw CatchmentInputError(
        std::string(texts::kFileUtf8).append(shown(point_name)).append(texts::kAllNodesBlanked));
  }

  // The lambda keeps `report` const while turning the geometry's InputFormatError into a
  // CatchmentInputError that names the contour file.
  const CatchmentReport report = [&] {
    try {
      return MakeCatchmentReport(outlines, box, nodes, node_count);
    } catch (const InputFormatError& refusal) {
      // The geometry's refusals (an outline that crosses itself too often)
      // know no file.
      throw CatchmentInputError(texts::FileRefusal(shown(contour_name), refusal.Message()));
    }
  }();
  std::string text = CatchmentReportText(report);
  // The warning follows the report's last line, so it ends the text.
  if (OnlyInsidesBlanked(outlines)) text.append(texts::kOnlyInsideBlanked).append("\n");
  if (svg_name) {
    // The picture is written only after every figure has been computed, so a refusal leaves no SVG
    // file.
    file.BindName(*svg_name);
    file.CreateToWrite();
    file.PutText(ReportSvg(outlines, nodes, node_count, report, shown(window.NameText())));
    file.CloseText();
    text.append(texts::kPictureIs).append(shown(*svg_name)).append("\n");
  }
  return {false, text};
}

}  // namespace vodosbor
