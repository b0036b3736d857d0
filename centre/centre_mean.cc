/*
 * Averages the grid nodes that blanking left and writes the result: ComputeCentre passes each row
 * whose z is under the threshold to CentreSums, and Mean's result goes to PutCentreLine.
 */
#include "centre/centre_mean.h"

#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor {

namespace {
// A blanked node's z of 1.70141e+038 is far above this, so the comparison skips it.
constexpr long double kBlankThreshold = 1e14L;
constexpr float kScale = 1000.0f;
}  // namespace

void CentreSums::Add(double x, double y) {
  x_sum_ = StoreDouble(Sum(x_sum_, Quotient(x, kScale)));
  y_sum_ = StoreDouble(Sum(y_sum_, Quotient(y, kScale)));
  ++nodes_;
}

Centre CentreSums::Mean() const {
  Centre centre{};
  centre.x = StoreDouble(Product(Quotient(x_sum_, nodes_), kScale));
  centre.y = StoreDouble(Product(Quotient(y_sum_, nodes_), kScale));
  return centre;
}

Centre ComputeCentre(const PointTable& values, int32_t line_count) {
  CentreSums sums;
  for (int32_t r = 0; r < line_count; ++r) {
    // A z of exactly 1e14 fails the strict test and counts as blanked.
    if (values.Cell(r, 2) < kBlankThreshold) sums.Add(values.Cell(r, 0), values.Cell(r, 1));
  }
  return sums.Mean();
}

void PutCentreLine(SequentialTextFile& file, const Centre& centre) {
  file.PutText(GeneralNumberText(centre.x) + "  " + GeneralNumberText(centre.y));
  file.PutLineEnd();
}

}  // namespace vodosbor
