// One TForm1 over a fresh module state and a recording window whose folder
// field names a private scratch folder. The decimal mark is set to "," before
// each test, so that a test sees whether a command put it back.
#ifndef VODOSBOR_TESTS_APP_COMMAND_FIXTURE_H_
#define VODOSBOR_TESTS_APP_COMMAND_FIXTURE_H_

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/form1.h"
#include "commands/module_state.h"
#include "tests/app/recording_window.h"
#include "tests/text/scratch_folder.h"

namespace vodosbor::testing {

// UTF-8 text of the test source as the program's 8-bit text (Windows-1251).
std::string Cp1251(std::string_view utf8);

// Names a case of a parameterised test by its field `what`.
struct CaseName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return info.param.what;
  }
};

// The exact CR LF text of the given lines.
std::string CrLfLines(const std::vector<std::string>& lines);

class CommandTest : public ::testing::Test {
 protected:
  CommandTest();
  void SetUp() override;

  std::string Path(const std::string& file_name) const { return folder_ / file_name; }
  std::string Stem() const { return window_.folder + window_.name; }
  void Put(const std::string& file_name, const std::string& bytes) {
    WriteBytes(Path(file_name), bytes);
  }
  std::string Bytes(const std::string& file_name) const { return ReadBytes(Path(file_name)); }

  // Every file of the folder with its bytes; folders are listed with "/".
  std::map<std::string, std::string> Snapshot() const;
  std::vector<std::string> Entries() const { return folder_.Entries(); }

  // Runs a click as the window does and checks that the command left no file
  // open: the process holds as many descriptors as before, WorkFile is closed.
  void ClickScript();
  void ClickCentre();

  ScratchFolder folder_;
  RecordingWindow window_;
  ModuleState state_;
  TForm1 form_{window_, state_};

 private:
  void Click(void (TForm1::*click)());
};

}  // namespace vodosbor::testing

#endif  // VODOSBOR_TESTS_APP_COMMAND_FIXTURE_H_
