// The report: its text, the inside test of the centre, and the picture.
#include "grid/catchment_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "centre/centre_calculator.h"
#include "commands/module_state.h"
#include "grid/grid_builder.h"
#include "tests/grid/catchment_shapes.h"
#include "tests/grid/independent_geometry.h"
#include "tests/grid/test_window.h"
#include "tests/text/scratch_folder.h"
#include "text/code_page.h"
#include "text/decimal_mark.h"
#include "text/failures.h"
#include "text/float_env.h"
#include "text/sequential_text_file.h"

namespace vodosbor {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::Shape;
using testing::TestWindow;
using testing::WriteBytes;

// What the catchment commands report is UTF-8 already.
const std::string& Utf8(const std::string& text) { return text; }

// Each search restarts one character past the last match, so overlapping matches count: "aaa"
// holds "aa" twice.
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Each test gets a fresh scratch folder, and one text-file object serves every command it runs.
class CatchmentReportTest : public ::testing::Test {
 protected:
  // Expected texts use '.' as the decimal mark, so each test sets it before any command writes a
  // number.
  void SetUp() override {
    EstablishFloatingPointEnvironment();
    SetDecimalMark('.');
  }

  // The grid builder must run first: the report reads the point file <name>_p.dat that it writes.
  // svg names the picture file; leaving it empty asks for no picture.
  CommandOutcome GridAndReport(const Shape& shape,
                               const std::optional<std::string>& svg = std::nullopt) {
    WriteBytes(folder_ / (shape.name + ".bln"), testing::ContourFileText(shape));
    TestWindow window(folder_.Path(), shape.name);
    RunGridBuilder(window, file_);
    return RunCatchmentReport(window, file_, svg);
  }

  ScratchFolder folder_;
  SequentialTextFile file_;
};

// With 990 x 500 all 5000 nodes are kept, and the two centres differ only by rounding. 1.31847e-12
// against the box diagonal sqrt(990² + 500²), about 1109.1, gives 1.19e-13 %.
TEST_F(CatchmentReportTest, RectangleReportInFull) {
  const CommandOutcome outcome = GridAndReport(testing::Rectangle());
  EXPECT_FALSE(outcome.input_missing);
  EXPECT_EQ(Utf8(outcome.text),
            "Центр по узлам сетки: x = 495, y = 250.000000000001\n"
            "Центр тяжести площади контура: x = 495, y = 250\n"
            "Расстояние между ними: 1.31847e-12 (1.19e-13 % диагонали прямоугольника сетки)\n"
            "Узлов: оставлено 5000, бланковано 0\n"
            "Центр по узлам сетки лежит внутри контура.\n");
}

// The centre line is "x  y" and then CR LF. x ends at the first space, y starts after the double
// space, and the length drops the last two characters. The report must print the same digits.
TEST_F(CatchmentReportTest, ReportedCentreIsTheCentreCalculatorsOwn) {
  const Shape shape = testing::LShape();
  GridAndReport(shape);
  TestWindow window(folder_.Path(), shape.name);
  ModuleState state;
  RunCentreCalculator(window, state);
  const std::string centre_line = ReadBytes(folder_ / "l_shape_c.txt");
  const std::string x = centre_line.substr(0, centre_line.find(' '));
  const std::string y = centre_line.substr(centre_line.find("  ") + 2,
                                           centre_line.size() - centre_line.find("  ") - 4);
  const std::string text = Utf8(RunCatchmentReport(window, file_, std::nullopt).text);
  EXPECT_TRUE(text.starts_with("Центр по узлам сетки: x = " + x + ", y = " + y + "\n"))
      << text << centre_line;
}

// The crescent's area centroid lies in its hollow, so the report must call the centre outside and
// offer a kept node instead.
TEST_F(CatchmentReportTest, CrescentCentreLiesOutsideWithAnInsidePointThatIsInside) {
  const Shape shape = testing::Crescent();
  const std::string text = Utf8(GridAndReport(shape).text);
  EXPECT_NE(text.find("Центр по узлам сетки лежит вне контура; точка внутри контура "
                      "(ближайший оставленный узел): x = "),
            std::string::npos)
      << text;

  // The same through the report's values: the inside point is a kept node,
  // inside by the test's winding number, and no kept node is nearer.
  std::vector<Outline> outlines{{{}, false, 1}};
  for (const auto& p : shape.outlines[0].vertices) outlines[0].vertices.push_back({p.x, p.y});
  PointTable nodes;
  // Rows end at CR LF, and text after the last one is ignored.
  const std::string file = ReadBytes(folder_ / "crescent_p.dat");
  std::vector<std::array<double, 3>> rows;
  for (size_t start = 0, end; (end = file.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    std::array<double, 3> row{};
    std::sscanf(file.substr(start, end - start).c_str(), "%lf %lf %lf", &row[0], &row[1], &row[2]);
    rows.push_back(row);
  }
  // All rows go in, blanked ones included, so the report itself must tell kept from blanked.
  nodes.Resize(static_cast<int32_t>(rows.size()), 3);
  for (size_t r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < 3; ++c)
      nodes.Cell(static_cast<int32_t>(r), c) = rows[r][static_cast<size_t>(c)];
  }
  // The box starts at ±1e300 so that the first vertex sets all four sides, in the order xMin,
  // xMax, yMin, yMax.
  ContourBounds box{1e300, -1e300, 1e300, -1e300};
  for (const Vertex& v : outlines[0].vertices) {
    box = {std::min(box.xMin, v.x), std::max(box.xMax, v.x), std::min(box.yMin, v.y),
           std::max(box.yMax, v.y)};
  }
  // Built straight from values, so that the winding test below can check the report's points
  // independently.
  const CatchmentReport report = MakeCatchmentReport(outlines, box, nodes, nodes.Rows());
  EXPECT_FALSE(report.centre_inside);
  EXPECT_FALSE(testing::KeptByWinding(shape, {report.grid_centre.x, report.grid_centre.y}));
  ASSERT_TRUE(report.inside_point.has_value());
  const testing::Point inside{report.inside_point->x, report.inside_point->y};
  EXPECT_TRUE(testing::KeptByWinding(shape, inside));
  const double nearest =
      std::hypot(inside.x - report.grid_centre.x, inside.y - report.grid_centre.y);
  for (const auto& row : rows) {
    // Kept rows hold small z; blanked rows hold the large marker. No kept node may be nearer the
    // grid centre than the reported inside point.
    if (row[2] < 1e14) {
      EXPECT_GE(std::hypot(row[0] - report.grid_centre.x, row[1] - report.grid_centre.y), nearest);
    }
  }
  EXPECT_GT(report.kept_nodes, 0);
  // Every row is counted once, as kept or as blanked.
  EXPECT_EQ(report.kept_nodes + report.blanked_nodes, static_cast<int64_t>(rows.size()));
}

TEST_F(CatchmentReportTest, PictureHoldsOutlineNodesCentreCentroidAndLegend) {
  const Shape shape = testing::Crescent();
  const std::string svg_name = folder_ / "crescent.svg";
  const std::string text = Utf8(GridAndReport(shape, svg_name).text);
  EXPECT_TRUE(text.ends_with("Рисунок: " + svg_name + "\n")) << text;
  const std::string svg = ReadBytes(svg_name);
  EXPECT_TRUE(svg.starts_with(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\""));
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  for (const char* label : {"Контур водосбора", "Оставленные узлы сетки", "Центр по узлам сетки",
                            "Центр тяжести площади", "Точка внутри контура", "Водосбор crescent"}) {
    EXPECT_NE(svg.find(label), std::string::npos) << label;
  }
  const std::string file = ReadBytes(folder_ / "crescent_p.dat");
  // Each point-file line ends in CR LF and each blanked line holds the marker once, so the
  // difference is the kept count.
  const size_t kept = Occurrences(file, "\r\n") - Occurrences(file, "1.70141e+038");
  EXPECT_EQ(Occurrences(svg, "<circle "), kept + 1);  // and one in the legend
  // One outline, so one path.
  EXPECT_EQ(Occurrences(svg, "<path "), 1u);
}

// A lake (flag 1) keeps nodes outside an outline: the report speaks of the
// kept area and of the nearest kept node, never of the inside of the contour.
TEST_F(CatchmentReportTest, WithALakeTheKeptAreaIsNotCalledTheInsideOfTheContour) {
  // The ring with a lake keeps the nodes outside the flag-1 outline, so "inside the contour" must
  // not appear anywhere in the text.
  const std::string svg_name = folder_ / "ring_lake.svg";
  const std::string text = Utf8(GridAndReport(testing::RingWithLake(), svg_name).text);
  EXPECT_NE(text.find("Центр по узлам сетки лежит вне области, оставленной бланкованием; "
                      "ближайший оставленный узел: x = "),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("внутри контура"), std::string::npos) << text;
  const std::string svg = ReadBytes(svg_name);
  EXPECT_NE(svg.find("Ближайший оставленный узел"), std::string::npos);
  EXPECT_EQ(svg.find("Точка внутри контура"), std::string::npos);
}

// A thin sliver across its box keeps a few percent of the nodes: the report
// says so after the node counts.
TEST_F(CatchmentReportTest, FewKeptNodesAreWarnedOf) {
  // The triangle's area is |1000·1000 − 950·1000| / 2 = 25000 of the 1000 x 1000 box, about 2.5 %,
  // below the 5 % bound checked below.
  const Shape sliver{"sliver", {{{{0, 0}, {1000, 1000}, {950, 1000}, {0, 0}}, 0}}};
  const std::string text = Utf8(GridAndReport(sliver).text);
  const std::string kept_lead = "Узлов: оставлено ", blanked_lead = ", бланковано ";
  const size_t kept_at = text.find(kept_lead);
  const size_t blanked_at = text.find(blanked_lead, kept_at);
  ASSERT_NE(blanked_at, std::string::npos) << text;
  // stoll reads the leading digits and stops at the comma or line end.
  const long long kept = std::stoll(text.substr(kept_at + kept_lead.size()));
  const long long blanked = std::stoll(text.substr(blanked_at + blanked_lead.size()));
  const double percent = 100.0 * static_cast<double>(kept) / static_cast<double>(kept + blanked);
  ASSERT_GT(kept, 0);
  ASSERT_LT(percent, 5.0);
  char shown[32];
  // "%.2g" turns, for example, 2.5 into "2.5". The warning must follow the blanked count directly.
  std::snprintf(shown, sizeof shown, "%.2g", percent);
  const std::string warning = "\nВнимание: оставлено лишь " + std::string(shown) +
                              " % узлов сетки: контур занимает малую часть прямоугольника сетки, "
                              "и центр по узлам определён грубо\n";
  EXPECT_NE(text.find(std::to_string(blanked) + warning), std::string::npos) << text;
}

// Files are checked in order: first the contour, then the point file, and then a grid whose nodes
// are all blanked, which is refused with a format error.
TEST_F(CatchmentReportTest, MissingFilesAndAFullyBlankedGrid) {
  TestWindow window(folder_.Path(), "c");
  CommandOutcome outcome = RunCatchmentReport(window, file_, std::nullopt);
  EXPECT_TRUE(outcome.input_missing);
  EXPECT_EQ(Utf8(outcome.text), "Файл " + folder_.Path() + "c.bln не найден");
  // A closed 990 x 500 rectangle with flag 0, enough to pass on to the point-file check.
  WriteBytes(folder_ / "c.bln", "5,0\r\n0,0\r\n990,0\r\n990,500\r\n0,500\r\n0,0\r\n");
  outcome = RunCatchmentReport(window, file_, std::nullopt);
  EXPECT_TRUE(outcome.input_missing);
  EXPECT_EQ(Utf8(outcome.text), "Файл " + folder_.Path() + "c_p.dat не найден");
  WriteBytes(folder_ / "c_p.dat", "0 0 1.70141e+038\r\n10 0 1.70141e+038\r\n");
  try {
    RunCatchmentReport(window, file_, std::nullopt);
    // Reached only if no exception was thrown.
    ADD_FAILURE() << "not refused";
  } catch (const InputFormatError& e) {
    EXPECT_EQ(Utf8(e.Message()),
              "Файл " + folder_.Path() + "c_p.dat: все узлы бланкованы, центр не определён");
  }
}

}  // namespace
}  // namespace vodosbor
