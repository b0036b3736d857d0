// The centre of the catchment: the mean x and the mean y of the grid nodes
// that the blanking left, those whose z is below 1e14.
#ifndef VODOSBOR_CENTRE_CENTRE_MEAN_H_
#define VODOSBOR_CENTRE_CENTRE_MEAN_H_

#include <cstdint>

#include "commands/point_table.h"
#include "text/sequential_text_file.h"

namespace vodosbor {

struct Centre {
  double x, y;
};

// The sums of the unblanked nodes, node by node in the order of the file.
// Each x and y is divided by 1000 before it is added and the mean is
// multiplied by 1000 after; every step extended, the sums rounded to double
// after each addition.
//   Add(100, 200), Add(300, 400) -> Mean() (200, 300)
//   no node added -> Mean() fails: "Invalid floating point operation"
class CentreSums {
 public:
  void Add(double x, double y);
  Centre Mean() const;
  int32_t Nodes() const { return nodes_; }

 private:
  double x_sum_ = 0.0;
  double y_sum_ = 0.0;
  int32_t nodes_ = 0;
};

// The centre of the rows whose z (column 2) is below 1e14.
//   (100, 200, 5), (300, 400, 7), (9, 9, 1e14) -> (200, 300)
Centre ComputeCentre(const PointTable& values, int32_t line_count);

// The centre line: x, two spaces, y, in the general form, then CR LF.
void PutCentreLine(SequentialTextFile& file, const Centre& centre);

}  // namespace vodosbor

#endif  // VODOSBOR_CENTRE_CENTRE_MEAN_H_
