// The run command on contour files in the forms people keep them: for each
// form, the corner file and the script that the script builder writes for
// the same vertices, byte for byte, and a centre that is the test's own
// even-odd choice of the script's grid nodes; refusals before any file.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "centre/centre_calculator.h"
#include "commands/module_state.h"
#include "grid/catchment_run.h"
#include "script/grid_geometry.h"
#include "script/script_builder.h"
#include "tests/grid/catchment_shapes.h"
#include "tests/grid/independent_centre.h"
#include "tests/grid/test_window.h"
#include "tests/text/scratch_folder.h"
#include "text/code_page.h"
#include "text/decimal_mark.h"
#include "text/failures.h"
#include "text/float_env.h"
#include "text/number_text.h"
#include "text/sequential_text_file.h"

namespace vodosbor {
namespace {

using testing::Point;
using testing::ReadBytes;
using testing::RunResult;
using testing::ScratchFolder;
using testing::Shape;
using testing::TestWindow;
using testing::WriteBytes;

// snprintf cuts anything past 199 characters, so every pattern built here must stay shorter than
// that; the widest vertex line, two %26.17g columns, takes 52.
std::string Format(const char* format, auto... values) {
  char text[200];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// How one form writes a contour: its header and vertex lines, the line end,
// and what comes before the first line, between outlines and after the last.
struct Form {
  // Shown by SCOPED_TRACE, so a failure names the form it came from.
  const char* what;
  Shape shape;
  // Receives the outline's vertex count and flag; forms without a flag take the int and ignore it.
  std::function<std::string(size_t count, int flag)> header;
  std::function<std::string(Point)> vertex;
  // Written drops the last byte only when this is "\n" and after is empty, which leaves the last
  // line without its end.
  std::string line_end = "\r\n";
  // before holds what precedes the first header, such as a byte-order mark; between goes only
  // between outlines; after goes after the last vertex line, such as trailing empty lines.
  std::string before = "", between = "", after = "";
};

std::string Strict(size_t count, int flag) { return Format("%zu,%d", count, flag); }
// %.17g gives enough significant digits for every double to read back to the same value, so the
// run sees exactly the vertices the script builder saw.
std::string CommaPair(Point p) { return Format("%.17g,%.17g", p.x, p.y); }

// Each header and vertex line gets line_end. For two outlines with between "\r\n \t\r\n", the
// second header follows one empty line and one line of a blank and a tab.
std::string Written(const Form& form) {
  std::string text = form.before;
  for (size_t o = 0; o < form.shape.outlines.size(); ++o) {
    const testing::ShapeOutline& outline = form.shape.outlines[o];
    if (o > 0) text += form.between;
    text += form.header(outline.vertices.size(), outline.flag) + form.line_end;
    for (const Point& p : outline.vertices) text += form.vertex(p) + form.line_end;
  }
  text += form.after;
  // A last line without its line end.
  if (form.line_end == "\n" && form.after.empty()) text.pop_back();
  return text;
}

// The script builder's status text, in UTF-8 (the window shows it in
// Windows-1251); the c of "cоздан." is the Latin letter.
std::string ScriptStatus(const std::string& stem) {
  // Joined in pieces so that the Latin c stays separate from the Cyrillic rest. stem is the folder
  // path and name without an extension.
  return "Файл " + stem + ".bas c" + "оздан.";
}

// The script's number after "name=" on its line.
double ScriptNumber(const std::string& script, const std::string& name) {
  // The search includes the preceding CRLF, so a name matches only at the start of a line and
  // never inside a longer name.
  const size_t at = script.find("\r\n" + name + "=");
  EXPECT_NE(at, std::string::npos) << name;
  // The 3 is the two bytes of CRLF plus the "=". For "xMin" found at p, the number starts at p + 7
  // and runs to the next CRLF. It is parsed, then rounded to a double by StoreDouble.
  const size_t start = at + 3 + name.size();
  return StoreDouble(ParseNumber(script.substr(start, script.find("\r\n", start) - start)));
}

class RunCommandTest : public ::testing::Test {
 protected:
  // Runs before each test so that numbers are parsed and written with a point, whatever the
  // previous test set.
  void SetUp() override {
    EstablishFloatingPointEnvironment();
    SetDecimalMark('.');
  }

  ScratchFolder folder_;
  // Handed to RunScriptAndGrid; the refusal test checks that a refusal leaves it closed.
  SequentialTextFile file_;
};

// The reference files come from the script builder on the strict text; the run command must then
// write the same bytes from each form's own text.
TEST_F(RunCommandTest, EachFormGivesTheScriptBuildersFilesAndTheRightCentre) {
  const Shape crescent_utm = testing::Shifted(testing::Crescent(), 612345.25, 6123456.75);
  const Shape l_utm = testing::Shifted(testing::LShape(), 612345.25, 6123456.75);
  const Form forms[] = {
      {"name after a comma", testing::LShape(),
       [](size_t n, int f) { return Format("%zu,%d,JACUI", n, f); }, CommaPair},
      {"quoted name", testing::Triangle(),
       [](size_t n, int f) { return Format("%zu,%d,\"iso52\"", n, f); }, CommaPair},
      {"quoted name after a blank, a lake with flag 1", testing::RingWithLake(),
       [](size_t n, int f) { return Format("%zu,%d \"iso1\"", n, f); }, CommaPair},
      {"a z on every vertex", testing::Crescent(), Strict,
       [](Point p) { return Format("%.17g,%.17g,0", p.x, p.y); }},
      {"empty lines at the end", testing::Rectangle(), Strict, CommaPair, "\r\n", "", "",
       "\r\n\r\n"},
      {"no flag", testing::LShape(), [](size_t n, int) { return Format("%zu", n); }, CommaPair},
      {"count and a tab", testing::Triangle(), [](size_t n, int) { return Format("%zu\t", n); },
       CommaPair},
      {"blanks between x and y", crescent_utm, Strict,
       [](Point p) { return Format("%.17g %.17g", p.x, p.y); }},
      {"tabs between x and y", testing::RingWithIsland(), Strict,
       [](Point p) { return Format("%.17g\t%.17g", p.x, p.y); }},
      {"fixed-width columns", l_utm, [](size_t n, int f) { return Format("%12zu,%12d", n, f); },
       [](Point p) { return Format("%26.17g%26.17g", p.x, p.y); }},
      {"several outlines in the strict form", testing::RingWithLake(), Strict, CommaPair},
      {"byte-order mark, LF, no last line end", testing::Crescent(), Strict, CommaPair, "\n",
       "\xEF\xBB\xBF"},
      {"count written 5.0, trailing commas", testing::RingWithLake(),
       [](size_t n, int f) { return Format("%zu.0,%d,", n, f); },
       [](Point p) { return Format("%.17g,%.17g,", p.x, p.y); }},
      {"blank lines between outlines", testing::RingWithLake(), Strict, CommaPair, "\r\n", "",
       "\r\n \t\r\n"},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.what);
    const std::string name = form.shape.name;
    // The shape's name is the file stem for every file this form reads or writes.
    TestWindow window(folder_.Path(), name);
    // The script builder on the strict form of the same outlines.
    WriteBytes(folder_ / (name + ".bln"), testing::ContourFileText(form.shape));
    ModuleState state;
    // state is later handed to RunCentreCalculator after the run command.
    RunScriptBuilder(window, state);
    ASSERT_EQ(window.status, Cp1251FromUtf8(ScriptStatus(folder_ / name))) << window.error;
    const std::string corners = ReadBytes(folder_ / (name + ".dat"));
    const std::string script = ReadBytes(folder_ / (name + ".bas"));
    // Removing the reference outputs means the comparisons below see files the run command wrote,
    // not leftovers.
    std::remove((folder_ / (name + ".dat")).c_str());
    std::remove((folder_ / (name + ".bas")).c_str());

    // The same stem now holds the form's text, overwriting the strict file.
    WriteBytes(folder_ / (name + ".bln"), Written(form));
    const CommandOutcome outcome = RunScriptAndGrid(window, file_);
    ASSERT_FALSE(outcome.input_missing);
    // Only the first line is checked; it is the same status in UTF-8, ended by "\n".
    EXPECT_TRUE(outcome.text.starts_with(ScriptStatus(folder_ / name) + "\n")) << outcome.text;
    EXPECT_EQ(ReadBytes(folder_ / (name + ".dat")), corners);
    EXPECT_EQ(ReadBytes(folder_ / (name + ".bas")), script);
    RunCentreCalculator(window, state);

    // The box the script names is the box of the vertices, by the test's
    // own minimum and maximum; the grid is the script's.
    double x_min = 1e300, x_max = -1e300, y_min = 1e300, y_max = -1e300;
    for (const auto& outline : form.shape.outlines) {
      for (const Point& p : outline.vertices) {
        x_min = std::min(x_min, p.x), x_max = std::max(x_max, p.x);
        y_min = std::min(y_min, p.y), y_max = std::max(y_max, p.y);
      }
    }
    // The .bas written by the run command, from which the grid below is read.
    const std::string written = ReadBytes(folder_ / (name + ".bas"));
    // Each bound must appear whole on its own line as the name, GeneralNumberText of the vertex
    // extreme, and CRLF.
    for (const auto& [bound, value] : {std::pair{"xMin=", x_min}, std::pair{"xMax=", x_max},
                                       std::pair{"yMin=", y_min}, std::pair{"yMax=", y_max}}) {
      EXPECT_NE(written.find(bound + GeneralNumberText(value) + "\r\n"), std::string::npos)
          << bound;
    }
    // Bounds and geometry come from the script's own numbers, so the independent check judges the
    // nodes and centre against the grid the script actually set.
    RunResult run;
    run.nodes = testing::ReadNodes(folder_ / (name + "_p.dat"));
    run.centre_line = ReadBytes(folder_ / (name + "_c.txt"));
    run.bounds = {ScriptNumber(written, "xMin"), ScriptNumber(written, "xMax"),
                  ScriptNumber(written, "yMin"), ScriptNumber(written, "yMax")};
    run.geometry = {ScriptNumber(written, "xSize"),
                    static_cast<int32_t>(ScriptNumber(written, "nRow")),
                    ScriptNumber(written, "ySize")};
    testing::CheckAgainstIndependentComputation(form.shape, run);
  }
}

TEST_F(RunCommandTest, ARefusalComesBeforeAnyFileIsWritten) {
  struct Case {
    const char* what;
    const char* contour;
    const char* message;  // after "Файл <folder>r.bln"
  };
  const Case cases[] = {
      {"flag 3.4", "3,3.4\r\n0,0\r\n990,0\r\n0,500\r\n",
       ", строка 1: признак бланкования 3.4 — нужно 0 (бланковать вне контура) или 1 (внутри)"},
      {"a bad vertex in the second outline",
       "3,0\r\n0,0\r\n990,0\r\n0,500\r\n3,1\r\n10,10\r\n20;10\r\n10,20\r\n",
       ", строка 7: нужна 2-я из 3 вершин контура, начатого в строке 5: числа x и y через "
       "запятую, пробелы или табуляцию, а в строке «20;10»"},
      {"a box without width", "3,0\r\n5,0\r\n5,10\r\n5,0\r\n",
       ": прямоугольник вершин контура (x от 5 до 5, y от 0 до 10) слишком узок или низок для "
       "сетки из 100 столбцов"},
      {"every node blanked", "4,1\r\n0,0\r\n990,0\r\n990,500\r\n0,500\r\n",
       ": бланкование контуром не оставляет ни одного узла сетки, и центр не определить"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Seeded outputs are checked afterwards, so a refusal that created, truncated or rewrote any
    // of them fails the test.
    for (const char* earlier : {"r.dat", "r.bas", "r_p.dat"}) {
      WriteBytes(folder_ / earlier, "earlier\r\n");
    }
    WriteBytes(folder_ / "r.bln", c.contour);
    TestWindow window(folder_.Path(), "r");
    // Reaching ADD_FAILURE means the run returned instead of throwing.
    try {
      RunScriptAndGrid(window, file_);
      ADD_FAILURE() << "not refused";
    } catch (const InputFormatError& e) {
      // Path() is joined directly to "r.bln", so it must already end with its separator.
      EXPECT_EQ(e.Message(),
                "Файл " + folder_.Path() + "r.bln" + c.message);
    }
    EXPECT_FALSE(file_.IsOpen());
    for (const char* earlier : {"r.dat", "r.bas", "r_p.dat"}) {
      EXPECT_EQ(ReadBytes(folder_ / earlier), "earlier\r\n") << earlier;
    }
    // Exactly these four names: the refusal adds no file of its own, not even a centre file.
    EXPECT_EQ(folder_.Entries(), (std::vector<std::string>{"r.bas", "r.bln", "r.dat", "r_p.dat"}));
  }
}

}  // namespace
}  // namespace vodosbor
