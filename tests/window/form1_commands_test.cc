// The real commands behind the FLTK window, in-process: what the boxes say
// when a command ends by a missing file or a failure.
// googletest first: X11's headers, which FLTK's bring in, define None and Bool.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Input.H>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/fltk/fltk_form1.h"
#include "app/form1.h"
#include "commands/module_state.h"
#include "tests/window/box_watch.h"
#include "text/failures.h"

namespace vodosbor {
namespace {

namespace fs = std::filesystem;

// A window whose folder field fails with a chosen message, so that any
// message can travel the real click dispatch to the error box.
class FailingFolderWindow : public FltkForm1 {
 public:
  using FltkForm1::FltkForm1;
  std::string failure;
  // Every read of the folder field throws a Failure that carries failure, which is set per case
  // before the click.
  std::string FolderText() override { throw Failure(failure); }
};

class Form1CommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and the test's name keep runs and tests out of each other's folders.
    // remove_all clears what an earlier run with the same seed left behind.
    folder_ = fs::temp_directory_path() /
              ("vodosbor-window-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Each fixture file is copied into the fresh folder, so a test that writes files changes only
    // its own copies.
    for (const auto& entry : fs::directory_iterator(VODOSBOR_WINDOW_FIXTURES)) {
      fs::copy_file(entry.path(), folder_ / entry.path().filename());
    }
    // The buttons run TForm1's real handlers, so do_callback goes through the same path as a
    // click.
    window_.OnButton1([this] { form1_.Click1(); });
    window_.OnButton2([this] { form1_.Click2(); });
    window_.Show();
    // The trailing slash matters because the folder field and the name are joined as they stand.
    // The expected path in the missing-file test, folder plus "/missing_p.dat", shows this.
    Field("Edit1").value((folder_.string() + "/").c_str());
  }
  void TearDown() override {
    window_.Window().hide();
    fs::remove_all(folder_);
  }

  Fl_Input& Field(const char* name) { return dynamic_cast<Fl_Input&>(*window_.Control(name)); }

  SeenBox Click(const char* button, const char* name) {
    Field("Edit2").value(name);
    // Enter closes whatever box the command opens. If the command opens none, WatchBox reports
    // opened false.
    return WatchBox([this, button] { window_.Control(button)->do_callback(); }, FL_Enter);
  }

  std::vector<std::string> Files() {
    std::vector<std::string> names;
    // The names are sorted so that comparing two listings does not depend on directory order.
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
  ModuleState state_;
  // window_ is declared before form1_, and members are built in declaration order, so form1_ gets
  // references to a window and a state that already exist.
  FltkForm1 window_{"VODOSBOR"};
  TForm1 form1_{window_, state_};
};

TEST_F(Form1CommandsTest, MissingFilesShowTheMessageBoxAndChangeNothing) {
  std::vector<std::string> before = Files();
  SeenBox contour = Click("Button1", "missing");
  EXPECT_TRUE(contour.opened);
  EXPECT_EQ(contour.text, "Файл не найден");
  EXPECT_EQ(contour.icon, BoxIcon::kNone);
  EXPECT_EQ(contour.title, "VODOSBOR");

  SeenBox points = Click("Button2", "missing");
  EXPECT_EQ(points.text, "Файл " + folder_.string() + "/missing_p.dat не найден");
  // Both failed commands leave the folder unchanged and leave the caption as it was at start.
  EXPECT_EQ(Files(), before);
  EXPECT_STREQ(window_.Window().label(), "ВОДОСБОР");
}

TEST_F(Form1CommandsTest, AFailureShowsItsMessageWithTheFullStopInTheErrorBox) {
  SeenBox seen = Click("Button1", "broken");
  EXPECT_TRUE(seen.opened);
  // forced_shut false means Enter closed the error box. The main window is still shown afterwards.
  EXPECT_FALSE(seen.forced_shut);
  EXPECT_EQ(seen.icon, BoxIcon::kStop);
  EXPECT_EQ(seen.text, "'52OO' is not a valid floating point value.");
  EXPECT_TRUE(window_.Window().shown());
}

TEST_F(Form1CommandsTest, AFieldThatWindows1251CannotHoldEndsTheCommandBeforeItStarts) {
  std::vector<std::string> before = Files();
  SeenBox seen = Click("Button1", "basin\xF0\x9F\x8C\x8A");  // a wave sign after the name
  EXPECT_EQ(seen.icon, BoxIcon::kStop);
  EXPECT_EQ(seen.text, "В имени файла есть знак, которого нет в кодировке Windows-1251.");
  // An unchanged folder shows that the command wrote nothing before the name was refused.
  EXPECT_EQ(Files(), before);
}

TEST_F(Form1CommandsTest, TwoOutlinesGiveTheScriptTheBoxOfTheirVertices) {
  // Two outlines, five points with flag 0 and then four with flag 1, with CRLF line ends. Their x
  // values run 100 to 1090 and 400 to 500, and y runs 100 to 600 and 300 to 400. The bounds are
  // therefore xMin 100, xMax 1090, yMin 100, yMax 600.
  std::ofstream(folder_ / "lakes.bln", std::ios::binary)
      << "5,0\r\n100,100\r\n1090,100\r\n1090,600\r\n100,600\r\n100,100\r\n"
         "4,1\r\n400,300\r\n500,300\r\n500,400\r\n400,400\r\n";
  SeenBox seen = Click("Button1", "lakes");
  EXPECT_FALSE(seen.opened) << seen.text;
  std::ifstream in(folder_ / "lakes.bas", std::ios::binary);
  // The file is read whole in binary mode so that the CRLFs stay for the find.
  const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(script.find("\r\nxMin=100\r\nxMax=1090\r\nyMin=100\r\nyMax=600\r\n"),
            std::string::npos)
      << script;
}

TEST_F(Form1CommandsTest, CaptionEndsAtTheLastRowOfTheBlankedPointFile) {
  SeenBox seen = Click("Button2", "basin");
  EXPECT_FALSE(seen.opened);
  // The caption keeps the last value the command set. The value itself comes from the basin
  // fixture.
  EXPECT_STREQ(window_.Window().label(), "11");
}

// Each case shows the rule. 'd' and '2' (0x32) and '/' (0x2F) are above '.' (0x2E), so a stop is
// added. '.', ')' (0x29), space (0x20) and the quote (0x27) are not, so nothing is added, and an
// empty message stays empty.
TEST(Form1ErrorBoxTest, AFullStopIsAddedWhenTheLastCharacterIsAboveTheFullStop) {
  struct Case {
    const char* message;
    const char* shown;
  } cases[] = {
      {"File not found", "File not found."},
      {"I/O error 32", "I/O error 32."},
      {"Done.", "Done."},
      {"(x)", "(x)"},
      {"ends in a space ", "ends in a space "},
      {"'quoted'", "'quoted'"},
      {"slash/", "slash/."},
      {"", ""},
      {"\xC2\xEE\xE4\xE0", "Вода."},  // a Cyrillic letter's code is above 0x2E too
  };
  ModuleState state;
  // This test builds its own window, because the folder field has to throw. Only Button1 is wired,
  // so it is hidden by hand at the end.
  FailingFolderWindow window("VODOSBOR");
  TForm1 form1(window, state);
  window.OnButton1([&form1] { form1.Click1(); });
  window.Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    window.failure = c.message;
    SeenBox seen = WatchBox([&window] { window.Control("Button1")->do_callback(); }, FL_Enter);
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.text, c.shown);
    EXPECT_EQ(seen.icon, BoxIcon::kStop);
  }
  window.Window().hide();
}

}  // namespace
}  // namespace vodosbor
