// The report command: sets the centre that the centre calculator makes of
// the blanked point file against the exact area centroid of the outlines of
// the contour file, and tells whether that centre lies inside the catchment.
// Optionally draws both, with the outline and the kept nodes, as an SVG.
#ifndef VODOSBOR_GRID_CATCHMENT_REPORT_H_
#define VODOSBOR_GRID_CATCHMENT_REPORT_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "centre/centre_mean.h"
#include "commands/command_window.h"
#include "commands/point_table.h"
#include "grid/area_centroid.h"
#include "grid/command_outcome.h"
#include "outline/outline.h"
#include "script/grid_geometry.h"

namespace vodosbor {

// A node that the blanking left: z below 1e14, the centre calculator's test.
inline bool NodeIsKept(const PointTable& nodes, int32_t row) { return nodes.Cell(row, 2) < 1e14; }

struct CatchmentReport {
  ContourBounds box;
  Centre grid_centre;          // as the centre calculator computes it
  AreaCentroid area_centroid;  // area 0 when the outlines keep nothing
  long double distance;        // grid centre to area centroid
  long double diagonal;        // of the box
  int64_t kept_nodes, blanked_nodes;
  bool centre_inside;                  // by the blanking rule of the outlines
  std::optional<Vertex> inside_point;  // when outside: the kept node nearest the centre
  // Some outline blanks its inside (flag 1): what is kept then reaches
  // outside an outline, and the texts speak of the kept area, not of the
  // inside of the contour.
  bool some_inside_blanked;
};

// Below this share of the box's nodes kept, the report warns that the
// catchment fills little of the box and the grid centre is coarse.
inline constexpr double kFewNodesKept = 0.05;

// Needs at least one kept node (z below 1e14) in `nodes`; raises what the
// area centroid raises (area_centroid.h).
CatchmentReport MakeCatchmentReport(const std::vector<Outline>& outlines, const ContourBounds& box,
                                    const PointTable& nodes, int32_t node_count);

// The report's lines, each ended by "\n"; needs the decimal mark ".".
//   rectangle, every node kept -> "... Узлов: оставлено 5000, бланковано 0\n
//     Центр по узлам сетки лежит внутри контура.\n"
//   3 % of the nodes kept -> a warning line after the node counts
std::string CatchmentReportText(const CatchmentReport& report);

// Reads stem + ".bln" (with the outline reader) and stem + "_p.dat" through
// `file`, which it leaves closed; with svg_name, also writes the picture there.
// Refuses, naming the contour file, a box that grid and run refuse and an
// outline the area centroid refuses.
CommandOutcome RunCatchmentReport(CommandWindow& window, SequentialTextFile& file,
                                  const std::optional<std::string>& svg_name);

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_CATCHMENT_REPORT_H_
