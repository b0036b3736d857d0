// What the batch command finds for one catchment, on the grid command's
// geometry and the centre calculator's arithmetic:
//  - the grid-node centre: the 100-column grid that the script builder gives
//    for the box, blanked by the region, the mean of the kept nodes as the
//    centre calculator takes it, on the node coordinates that the blanked
//    point file states: the same digits as the centre file of `run`;
//  - the exact area and area centroid of what the region keeps;
//  - the pole of inaccessibility, a point surely inside, with its distance
//    to the kept area's boundary;
//  - the kept and blanked node counts and whether the grid-node centre
//    itself is kept.
// The area, the area centroid and the inside point come of one sweep of the
// region (region_sweep.h).
//   rectangle 0..990 x 0..500 -> grid centre (495, 250), 5000 nodes kept,
//   0 blanked, area 495000, centroid (495, 250), inside, pole (x, 250) at 250
//   every node blanked        -> no grid centre: "все узлы сетки бланкованы...",
//                                the row fails
//   no area kept              -> no centroid, no inside point: "в прямоугольнике
//                                контура нет оставленной площади: точки внутри нет"
//   a box of 1e308 x 1e308    -> the area 4E616 is no double: not written, the
//                                row fails
#ifndef VODOSBOR_BATCH_CATCHMENT_FIGURES_H_
#define VODOSBOR_BATCH_CATCHMENT_FIGURES_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "centre/centre_mean.h"
#include "grid/inside_point.h"
#include "grid/kept_region.h"
#include "script/grid_geometry.h"

namespace vodosbor {

// Each figure is missing when it could not be found.
struct CatchmentFigures {
  std::optional<Centre> grid_centre;    // missing when every node is blanked
  std::optional<Vertex> area_centroid;  // missing when no area is kept
  std::optional<InsidePoint> inside;
  std::optional<int64_t> kept_nodes, blanked_nodes;
  std::optional<long double> area;
  std::optional<bool> grid_centre_inside;
  // What the row must tell about a figure missing or left out, in order;
  // `failed` when a figure the table needs could not be given (no grid-node
  // centre, or a figure beyond the range of a double).
  std::vector<std::string> messages;
  bool failed = false;
};

// The figures of the region on the grid of `box`, on any thread. Refuses,
// as `run` does, a vertex that is not finite, a box that gives no grid of
// 100 columns or more nodes than the centre calculator counts (naming
// file_name and the box), and an outline that crosses itself beyond
// kMostCrossings times; raises Cancelled when asked to (cancellation.h).
CatchmentFigures ComputeCatchmentFigures(const KeptRegion& region, const ContourBounds& box,
                                         std::string_view file_name);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_CATCHMENT_FIGURES_H_
