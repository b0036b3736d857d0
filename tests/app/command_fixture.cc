/*
 * Helpers for the command tests. Cp1251 converts the test source's UTF-8 text to the program's
 * 8-bit text, and CrLfLines joins lines with CR LF. The CommandTest fixture points the recording
 * window at a scratch folder. Before each test it resets the floating-point environment and sets
 * the decimal mark to ','. Each button click runs inside a check that the command left no file
 * open.
 */
#include "tests/app/command_fixture.h"

#include <filesystem>

#include "text/code_page.h"
#include "text/decimal_mark.h"
#include "text/float_env.h"

namespace vodosbor::testing {

std::string Cp1251(std::string_view utf8) {
  auto text = Cp1251FromUtf8(utf8);
  // A throw makes a test with text that has no Windows-1251 form fail at once, instead of
  // comparing against text that was never converted.
  if (!text) throw std::invalid_argument("not Windows-1251 text");
  return *text;
}

std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

CommandTest::CommandTest() {
  window_.folder = folder_.Path();
  window_.name = "1";
}

void CommandTest::SetUp() {
  EstablishFloatingPointEnvironment();
  SetDecimalMark(',');
}

std::map<std::string, std::string> CommandTest::Snapshot() const {
  std::map<std::string, std::string> files;
  for (const std::string& entry : folder_.Entries()) {
    // A folder is recorded by its name plus "/" with no bytes, so the snapshot compares only
    // whether it is there.
    if (std::filesystem::is_directory(Path(entry))) {
      files[entry + "/"] = "";
    } else {
      files[entry] = ReadBytes(Path(entry));
    }
  }
  return files;
}

void CommandTest::Click(void (TForm1::*click)()) {
  // The count is taken just before the click, so descriptors that the fixture itself holds open
  // cancel out.
  const int descriptors = OpenDescriptorCount();
  (form_.*click)();
  EXPECT_EQ(OpenDescriptorCount(), descriptors) << "the command left a file open";
  EXPECT_FALSE(state_.WorkFile.IsOpen());
}

void CommandTest::ClickScript() { Click(&TForm1::Click1); }
void CommandTest::ClickCentre() { Click(&TForm1::Click2); }

}  // namespace vodosbor::testing
