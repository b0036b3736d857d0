// What the batch command finds for one catchment, on the grid command's
// geometry and the centre calculator's arithmetic:
//  - the grid-node centre: the 100-column grid that the script builder gives
//    for the box, blanked by the region, the mean of the kept nodes as the
//    centre calculator takes it, on the node coordinates that the blanked
//    point file states: the same digits as the centre file of `run`;
//  - the exact area and area centroid of what the region keeps;
//  - the pole of inaccessibility, a point surely inside, with its distance
//    to the boundary;
//  - the kept and blanked node counts and whether the grid-node centre
//    itself is kept.
//   rectangle 0..990 x 0..500 -> grid centre (495, 250), 5000 nodes kept,
//   0 blanked, area 495000, centroid (495, 250), inside, pole (x, 250) at 250
#ifndef VODOSBOR_BATCH_CATCHMENT_FIGURES_H_
#define VODOSBOR_BATCH_CATCHMENT_FIGURES_H_

#include <cstdint>
#include <optional>
#include <string_view>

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
};

// The figures of the region on the grid of `box`, on any thread. Refuses,
// as `run` does, a box that gives no grid of 100 columns (naming file_name
// and the box), and a grid of more nodes than the centre calculator counts.
CatchmentFigures ComputeCatchmentFigures(const KeptRegion& region, const ContourBounds& box,
                                         std::string_view file_name);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_CATCHMENT_FIGURES_H_
