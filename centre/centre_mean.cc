#include "centre/centre_mean.h"

#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor {

namespace {
constexpr long double kBlankThreshold = 1e14L;
constexpr float kScale = 1000.0f;
}  // namespace

Centre ComputeCentre(const PointTable& values, int32_t line_count) {
  double x_sum = 0.0;
  double y_sum = 0.0;
  int32_t nodes = 0;
  for (int32_t r = 0; r < line_count; ++r) {
    if (values.Cell(r, 2) < kBlankThreshold) {
      x_sum = StoreDouble(Sum(x_sum, Quotient(values.Cell(r, 0), kScale)));
      y_sum = StoreDouble(Sum(y_sum, Quotient(values.Cell(r, 1), kScale)));
      ++nodes;
    }
  }
  Centre centre{};
  centre.x = StoreDouble(Product(Quotient(x_sum, nodes), kScale));
  centre.y = StoreDouble(Product(Quotient(y_sum, nodes), kScale));
  return centre;
}

void PutCentreLine(SequentialTextFile& file, const Centre& centre) {
  file.PutText(GeneralNumberText(centre.x) + "  " + GeneralNumberText(centre.y));
  file.PutLineEnd();
}

}  // namespace vodosbor
