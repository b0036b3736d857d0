// Field texts that could break the script or send files elsewhere: the
// script keeps one valid BASIC string literal per line (quotes doubled), a
// control character is refused before the script is written, names too long
// find no input, and every file goes exactly where the stem names it.
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "tests/reliability/command_harness.h"
#include "tests/reliability/fixtures.h"
#include "tests/text/scratch_folder.h"
#include "text/code_page.h"

namespace vodosbor::testing {
namespace {

// The content of a line `<variable> = "<literal>"` or
// `<variable> = Pach$+"<literal>"`, with "" read as one quote; nullopt when
// the line is not exactly that: a lone quote would end the literal early.
std::optional<std::string> LiteralOf(const std::string& line, const std::string& variable) {
  std::string head = variable + " = ";
  if (line.rfind(head, 0) != 0) return std::nullopt;
  size_t at = head.size();
  if (line.compare(at, 6, "Pach$+") == 0) at += 6;
  if (at >= line.size() || line[at] != '"') return std::nullopt;
  std::string content;
  for (++at; at < line.size(); ++at) {
    if (line[at] != '"') {
      if (static_cast<unsigned char>(line[at]) < 0x20) return std::nullopt;
      content += line[at];
    } else if (at + 1 < line.size() && line[at + 1] == '"') {
      content += '"';
      ++at;
    } else {
      return at + 1 == line.size() ? std::optional(content) : std::nullopt;
    }
  }
  return std::nullopt;  // never closed
}

std::vector<std::string> ScriptLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  EXPECT_EQ(start, bytes.size()) << "text after the last line end";
  return lines;
}

struct HostileCase {
  const char* label;
  std::string subfolder;  // under the working folder, made by the test ("" for none)
  std::string name;       // the name field; the folder field is the working folder + subfolder
  enum { kRuns, kRefused, kNotFound } expect;
  std::string refusal = {};
};

const std::string kControlInName =
    "error: \xCF\xEE\xEB\xE5 \xE8\xEC\xE5\xED\xE8 \xF1\xEE\xE4\xE5\xF0\xE6\xE8\xF2 "
    "\xF3\xEF\xF0\xE0\xE2\xEB\xFF\xFE\xF9\xE8\xE9 \xF1\xE8\xEC\xE2\xEE\xEB \xF1 \xEA\xEE\xE4\xEE\xEC ";
const std::string kControlInFolder =
    "error: \xCF\xEE\xEB\xE5 \xEF\xF3\xF2\xE8 \xF1\xEE\xE4\xE5\xF0\xE6\xE8\xF2 "
    "\xF3\xEF\xF0\xE0\xE2\xEB\xFF\xFE\xF9\xE8\xE9 \xF1\xE8\xEC\xE2\xEE\xEB \xF1 \xEA\xEE\xE4\xEE\xEC ";
const std::string kNotInScript =
    "; script-\xF4\xE0\xE9\xEB \xED\xE5 \xEC\xEE\xE6\xE5\xF2 \xE5\xE3\xEE \xF1\xEE\xE4\xE5\xF0\xE6\xE0\xF2\xFC.";

std::vector<HostileCase> Cases() {
  return {
      {"quote in the name", "", "a\"b", HostileCase::kRuns},
      {"quotes only", "", "\"\"\"", HostileCase::kRuns},
      {"quote closing the literal and code", "", "x\" : Shell(\"rm", HostileCase::kRuns},
      {"quote in the folder", "q\"d/", "x", HostileCase::kRuns},
      {"Cyrillic (Windows-1251)", "", "\xC2\xEE\xE4\xEE\xF1\xE1\xEE\xF0", HostileCase::kRuns},
      {"Cyrillic folder", "\xCF\xE0\xEF\xEA\xE0/", "1", HostileCase::kRuns},
      {"spaces at both ends of the name", "", "  x  ", HostileCase::kRuns},
      {"spaces at both ends of a folder", " s /", "x", HostileCase::kRuns},
      {"slash in the name", "sub/", "../sub/x", HostileCase::kRuns},
      {"name going up a folder", "inner/", "../up", HostileCase::kRuns},
      {"backslash in the name", "", "a\\b", HostileCase::kRuns},
      {"backslash folder", "", "..\\..\\x", HostileCase::kRuns},
      {"tab in the name", "", "a\tb", HostileCase::kRefused, kControlInName + "9" + kNotInScript},
      {"line end in the name", "", "a\r\nb", HostileCase::kRefused, kControlInName + "13" + kNotInScript},
      {"control character in the folder", "c\x01" "d/", "x", HostileCase::kRefused,
       kControlInFolder + "1" + kNotInScript},
      {"1,000 characters", "", std::string(1000, 'n'), HostileCase::kNotFound},
      {"1,000 characters of quotes", "", std::string(1000, '"'), HostileCase::kNotFound},
      {"byte 0x98, which has no character", "", "a\x98", HostileCase::kNotFound},
  };
}

std::string OnDisk(const std::string& program_text) {
  std::optional<std::string> utf8 = Utf8FromCp1251(program_text);
  return utf8 ? *utf8 : program_text;
}

TEST(HostileNameTest, ScriptStaysValidAndFilesGoWhereTheStemNames) {
  for (const HostileCase& hostile : Cases()) {
    SCOPED_TRACE(hostile.label);
    ScratchFolder root;
    // The working folder is root/work/; the test makes the subfolder.
    const std::string folder_text = root.Path() + "work/" + hostile.subfolder;
    std::filesystem::create_directories(OnDisk(folder_text));
    std::filesystem::create_directories(root / "sub");
    const std::string stem = folder_text + hostile.name;
    if (hostile.expect != HostileCase::kNotFound) {
      WriteBytes(OnDisk(stem + ".bln"), kContour);
      WriteBytes(OnDisk(stem + "_p.dat"), kPoints);
    }
    const Tree before = Snapshot(root.Path());
    ModuleState state;
    const std::string script_shown = Click(Command::kScriptBuilder, folder_text, hostile.name, state);
    const std::string centre_shown = Click(Command::kCentreCalculator, folder_text, hostile.name, state);
    Tree after = Snapshot(root.Path());

    // Only the outputs are new, each exactly at the stem's name.
    const std::string relative_stem = std::filesystem::path(OnDisk(stem))
                                            .lexically_normal()
                                            .lexically_relative(std::filesystem::path(root.Path()))
                                            .string();
    std::vector<std::string> outputs;
    for (const auto& [path, bytes] : after) {
      if (before.count(path) == 0) outputs.push_back(path);
      else EXPECT_EQ(bytes, before.at(path)) << path;
    }
    switch (hostile.expect) {
      case HostileCase::kRuns: {
        EXPECT_EQ(script_shown, "status: " + ScriptCreatedText(stem));
        EXPECT_EQ(centre_shown, "status: " + CentreCreatedText(stem));
        const auto expected = std::vector<std::string>{relative_stem + ".bas", relative_stem + ".dat",
                                                       relative_stem + "_c.txt"};
        auto sorted = outputs;
        std::sort(sorted.begin(), sorted.end());
        auto expected_sorted = expected;
        std::sort(expected_sorted.begin(), expected_sorted.end());
        EXPECT_EQ(sorted, expected_sorted);
        const std::vector<std::string> lines = ScriptLines(after[relative_stem + ".bas"]);
        ASSERT_EQ(lines.size(), 25u);
        EXPECT_EQ(LiteralOf(lines[3], "Pach$"), folder_text);
        EXPECT_EQ(LiteralOf(lines[4], "DataFile$"), hostile.name + ".dat");
        EXPECT_EQ(LiteralOf(lines[5], "OutGrid1$"), hostile.name + ".grd");
        EXPECT_EQ(LiteralOf(lines[6], "OutGrid2$"), hostile.name + "_p.dat");
        EXPECT_EQ(LiteralOf(lines[7], "BlankFile$"), hostile.name + ".bln");
        break;
      }
      case HostileCase::kRefused:
        // The script builder refuses before it writes anything; the centre
        // calculator writes no code and runs.
        EXPECT_EQ(script_shown, hostile.refusal);
        EXPECT_EQ(centre_shown, "status: " + CentreCreatedText(stem));
        EXPECT_EQ(outputs, std::vector<std::string>{relative_stem + "_c.txt"});
        break;
      case HostileCase::kNotFound:
        EXPECT_EQ(script_shown, "message: \xD4\xE0\xE9\xEB \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED");
        EXPECT_EQ(centre_shown,
                  "message: \xD4\xE0\xE9\xEB " + stem + "_p.dat \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED");
        EXPECT_TRUE(outputs.empty());
        break;
    }
    EXPECT_EQ(TemporaryFiles(after), "");
  }
}

}  // namespace
}  // namespace vodosbor::testing
