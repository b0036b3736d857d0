// No run of either command keeps a file descriptor: the process holds as
// many after hundreds of runs, ending in every way the commands end, as
// before them.
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/reliability/command_harness.h"
#include "tests/reliability/fixtures.h"
#include "tests/text/scratch_folder.h"

namespace vodosbor::testing {
namespace {

TEST(DescriptorTest, RunsEndingInEveryWayLeaveNoDescriptorOpen) {
  MemoryFolder folder;
  // One stem per way of ending; both commands run on each.
  WriteBytes(folder / "good.bln", kContour);
  WriteBytes(folder / "good_p.dat", kPoints);
  WriteBytes(folder / "bad.bln", "5,0\r\n1,2\r\n3;4\r\n");           // third line fails
  WriteBytes(folder / "bad_p.dat", "1 2 3\r\n4 5\r\n6 7 8\r\n");      // a line of two fields
  WriteBytes(folder / "blocked.bln", kContour);
  WriteBytes(folder / "blocked_p.dat", kPoints);
  std::filesystem::create_directory(folder / "blocked.dat");           // a folder for the corner file
  std::filesystem::create_directory(folder / "blocked_c.txt");         // and for the centre file
  WriteBytes(folder / "flat.bln", "3,0\r\n0,0\r\n100,0\r\n");           // no rows: refused at the geometry
  WriteBytes(folder / "blanked_p.dat", "1 2 1e20\r\n");                 // no node left: 0 / 0
  const char* stems[] = {"good", "bad", "blocked", "flat", "blanked", "missing"};

  ModuleState state;
  // One run of each first, so that everything the library opens once is open.
  for (const char* stem : stems) {
    Click(Command::kScriptBuilder, folder.Path(), stem, state);
    Click(Command::kCentreCalculator, folder.Path(), stem, state);
  }
  const int before = OpenDescriptorCount();
  std::map<std::string, int> endings;
  for (int round = 0; round < 200; ++round) {
    for (const char* stem : stems) {
      for (Command command : {Command::kScriptBuilder, Command::kCentreCalculator}) {
        const std::string shown = Click(command, folder.Path(), stem, state);
        ++endings[shown.substr(0, shown.find(':'))];
        ASSERT_FALSE(state.WorkFile.IsOpen());
      }
    }
  }
  EXPECT_EQ(OpenDescriptorCount(), before);
  // Every way of ending was taken.
  EXPECT_EQ(endings["status"], 2 * 200);   // good, by both commands
  EXPECT_EQ(endings["message"], 4 * 200);  // missing twice, flat_p.dat, blanked.bln
  EXPECT_EQ(endings["error"], 6 * 200);    // bad and blocked twice, flat, blanked
  EXPECT_EQ(TemporaryFiles(Snapshot(folder.Path())), "");
}

}  // namespace
}  // namespace vodosbor::testing
