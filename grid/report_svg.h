// The report's picture: a self-contained SVG (UTF-8 XML) with the outlines,
// the kept grid nodes, the grid centre, the area centroid and, when the
// centre lies outside, the inside point, scaled to fit an 640 x 640 field
// with y upwards, and a legend in Russian beside it.
#ifndef VODOSBOR_GRID_REPORT_SVG_H_
#define VODOSBOR_GRID_REPORT_SVG_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands/point_table.h"
#include "grid/catchment_report.h"
#include "outline/outline.h"

namespace vodosbor {

// The colours of the picture's marks, for the legend and for tests that
// look at a rendering.
inline constexpr std::string_view kOutlineFill = "#cfe3f7";
inline constexpr std::string_view kOutlineStroke = "#1f4e8c";
inline constexpr std::string_view kKeptNodeColour = "#2e8b3e";
inline constexpr std::string_view kGridCentreColour = "#e00000";
inline constexpr std::string_view kAreaCentroidColour = "#ff8c00";
inline constexpr std::string_view kInsidePointColour = "#c000c0";

// name: the name field's text in UTF-8, shown in the title.
std::string ReportSvg(const std::vector<Outline>& outlines, const PointTable& nodes,
                      int32_t node_count, const CatchmentReport& report, std::string_view name);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_REPORT_SVG_H_
