/*
 * Checks behind three fuzz targets, each broken rule reported through Finding. CheckNumberText
 * parses the bytes under the mark '.' and, with '.' and ',' exchanged, under ','. It requires the
 * same validity, messages that quote the whole text, equal values, and a store into a double that
 * fails only by overflow. CheckCommand runs one click twice on the same bytes over one
 * process-wide ModuleState. Each RunClick empties the private folder, writes the input, clicks
 * under the mark ',' and checks the single output shown, the files left and the mark; the two runs
 * must end and write alike.
 */
#include "fuzz/fuzz_checks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "app/form1.h"
#include "centre/centre_texts.h"
#include "commands/module_state.h"
#include "fuzz/fuzz_support.h"
#include "script/script_texts.h"
#include "text/decimal_mark.h"
#include "text/failures.h"
#include "text/float_env.h"
#include "text/number_text.h"

namespace vodosbor::fuzz {

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- numbers

struct Parsed {
  bool valid = false;
  // Long double, so the parsed value is seen before StoreDouble rounds it.
  long double value = 0;
  std::string message;
};

// Parses under the given mark and puts the earlier mark back after a success or an
// InvalidNumberError; only that failure is caught.
Parsed ParseUnder(char mark, std::string_view text) {
  const char saved = DecimalMark();
  SetDecimalMark(mark);
  Parsed parsed;
  try {
    parsed.value = ParseNumber(text);
    parsed.valid = true;
  } catch (const InvalidNumberError& failure) {
    parsed.message = failure.Message();
  }
  SetDecimalMark(saved);
  return parsed;
}

// Exchanges the two marks, so the text under '.' and its swap under ',' must read alike: "1,5.2"
// becomes "1.5,2".
std::string SwapMarks(std::string_view text) {
  std::string swapped(text);
  for (char& c : swapped) {
    if (c == '.') c = ',';
    else if (c == ',') c = '.';
  }
  return swapped;
}

// The refusal text expected of ParseNumber, quoting the whole input.
std::string InvalidMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

}  // namespace

void CheckNumberText(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string swapped = SwapMarks(text);
  const Parsed point = ParseUnder('.', text);
  const Parsed comma = ParseUnder(',', swapped);
  // The mark is the only byte whose meaning the setting changes.
  if (point.valid != comma.valid) Finding("the two decimal marks disagree on validity", text);
  // Each refusal quotes its own text, the swapped one under ','.
  if (!point.valid) {
    if (point.message != InvalidMessage(text)) Finding("message is not the whole text", point.message);
    if (comma.message != InvalidMessage(swapped)) Finding("message is not the whole text", comma.message);
    return;
  }
  if (std::isnan(point.value) || std::isinf(point.value)) Finding("accepted a value outside the extended range", text);
  // signbit tells -0 from 0, which == alone takes as equal.
  if (!(point.value == comma.value) || std::signbit(point.value) != std::signbit(comma.value)) {
    Finding("the two decimal marks give different values", text);
  }
  // Storing into a double rounds, or overflows with the overflow failure.
  try {
    const double stored = StoreDouble(point.value);
    if (std::isinf(stored) || std::isnan(stored)) Finding("stored a value that is not finite", text);
  } catch (const FloatingPointError& failure) {
    if (failure.Kind() != FloatingPointKind::kOverflow) Finding("store failed other than by overflow", text);
    // An overflow is a finding for a magnitude no larger than the largest finite double.
    if (std::fabs(point.value) <= 1.7976931348623157e308L) Finding("overflow for a value in range", text);
  }
}

namespace {

// ---------------------------------------------------------------- commands

// The window of one click: what the command showed, exactly once.
class RecordingWindow : public CommandWindow {
 public:
  // Which of the window's outputs a command used; the caption does not count, since it is set
  // after every row.
  enum class Shown { kNothing, kStatus, kMessage, kError };

  RecordingWindow(std::string folder, std::string name)
      : folder_(std::move(folder)), name_(std::move(name)) {}

  std::string FolderText() override { return folder_; }
  std::string NameText() override { return name_; }
  void SetScriptStatus(std::string_view text) override { Show(Shown::kStatus, text, 1); }
  void SetCentreStatus(std::string_view text) override { Show(Shown::kStatus, text, 2); }
  void SetCaption(std::string_view text) override { caption_ = text; }
  void ShowMessage(std::string_view text) override { Show(Shown::kMessage, text, 0); }
  void ShowError(std::string_view text) override { Show(Shown::kError, text, 0); }

  Shown shown = Shown::kNothing;
  std::string shown_text;
  int label = 0;  // 1 Label4, 2 Label5

 private:
  // Keeps the first output; a second one of any kind is a finding.
  void Show(Shown what, std::string_view what_text, int which_label) {
    if (shown != Shown::kNothing) Finding("a command spoke twice", what_text);
    shown = what;
    shown_text = what_text;
    label = which_label;
  }

  std::string folder_, name_, caption_;
};

using Files = std::map<std::string, std::string>;

// Every entry of the private folder as bytes, keyed by file name; the ordered map lets two runs be
// compared whole.
Files FolderFiles() {
  Files files;
  for (const auto& entry : fs::directory_iterator(PrivateFolder())) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// Clears the folder, so each run sees only its own input and leaves only its own files.
void EmptyFolder() {
  for (const auto& entry : fs::directory_iterator(PrivateFolder())) fs::remove_all(entry.path());
}

void PutInput(const std::string& file_name, const uint8_t* data, size_t size) {
  std::ofstream out(PrivateFolder() + "/" + file_name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) Finding("cannot write the input file", file_name);
}

struct Outcome {
  RecordingWindow::Shown shown;
  std::string text;
  Files files;
};

// substr clamps for a short text, which then compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}
// The size test keeps the offset from wrapping below zero.
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The failures that a command may end with on a readable input in a
// writable folder: bad number text, floating point, and the refusals of
// files outside the format. Anything else in the error box is a finding.
bool IsNumberOrFloatFailure(std::string_view box) {
  // These box texts end with a period, which InvalidMessage lacks.
  if (StartsWith(box, "'") && EndsWith(box, "' is not a valid floating point value.")) return true;
  return box == "Invalid floating point operation." || box == "Floating point division by zero." ||
         box == "Floating point overflow.";
}

// Counts CRLF pairs only, so a text that ends without one leaves its last line uncounted: a, CR
// LF, b gives 1.
size_t LineCount(std::string_view bytes) {
  size_t lines = 0;
  for (size_t at = 0; (at = bytes.find("\r\n", at)) != std::string_view::npos; at += 2) ++lines;
  return lines;
}

// Runs one click on a fresh copy of the input, the module state carried over
// from the caller, and checks what any run must satisfy.
Outcome RunClick(bool script_builder, ModuleState& state, const uint8_t* data, size_t size) {
  EmptyFolder();
  // The input is c.bln or c_p.dat, and the fields give the folder with "/" and "c", so the stem is
  // the folder followed by /c.
  const std::string input = script_builder ? "c.bln" : "c_p.dat";
  PutInput(input, data, size);
  RecordingWindow window(PrivateFolder() + "/", "c");
  TForm1 form(window, state);
  // The click runs under ','. The mark it leaves is read before the checks go back to '.', and
  // only a success must have put ',' back.
  SetDecimalMark(',');
  if (script_builder) form.Click1();
  else form.Click2();
  const char mark_after = DecimalMark();
  SetDecimalMark('.');

  // Failures and successes alike must close WorkFile and show something; the message box is never
  // expected, since the input exists.
  if (state.WorkFile.IsOpen()) Finding("the command left its file open");
  if (window.shown == RecordingWindow::Shown::kNothing) Finding("the command ended without showing anything");
  if (window.shown == RecordingWindow::Shown::kMessage) Finding("an existing input reported missing", window.shown_text);

  Outcome outcome{window.shown, window.shown_text, FolderFiles()};
  for (const auto& [name, bytes] : outcome.files) {
    // Names starting with .vodosbor- are temporary files that a run must not leave.
    if (StartsWith(name, ".vodosbor-")) Finding("a temporary file was left", name);
  }
  if (outcome.files[input] != std::string(reinterpret_cast<const char*>(data), size)) {
    Finding("the input file was changed");
  }
  const std::string stem = PrivateFolder() + "/c";
  if (window.shown == RecordingWindow::Shown::kStatus) {
    if (mark_after != ',') Finding("the decimal mark was not put back");
    if (script_builder) {
      // Success gives the exact status on Label4 and three files in all, with c.dat of four CRLF
      // lines and c.bas of 25.
      if (window.label != 1 || window.shown_text != texts::ScriptCreated(stem)) Finding("wrong status", window.shown_text);
      if (outcome.files.size() != 3) Finding("the script builder left other files");
      if (LineCount(outcome.files["c.dat"]) != 4) Finding("the corner file is not four lines");
      if (LineCount(outcome.files["c.bas"]) != 25) Finding("the script is not 25 lines");
    } else {
      // The centre calculator's success gives its status on Label5 and two files in all, with
      // c_c.txt of one CRLF line.
      if (window.label != 2 || window.shown_text != texts::CentreCreated(stem)) Finding("wrong status", window.shown_text);
      if (outcome.files.size() != 2) Finding("the centre calculator left other files");
      if (LineCount(outcome.files["c_c.txt"]) != 1) Finding("the centre file is not one line");
    }
    return outcome;
  }
  // The error box.
  const std::string& box = window.shown_text;
  if (script_builder) {
    // The accepted refusals are a text starting with this fixed prefix, the NoContourVertex text
    // with its period, or a number or float failure; a failed run writes no script.
    const bool geometry = StartsWith(box, "\xD7\xE8\xF1\xEB\xEE \xF1\xF2\xF0\xEE\xEA \xF1\xE5\xF2\xEA\xE8 nRow = ");
    const bool no_vertex = box == texts::NoContourVertex(stem + ".bln") + ".";
    if (!geometry && !no_vertex && !IsNumberOrFloatFailure(box)) Finding("an unexpected failure", box);
    if (outcome.files.count("c.bas") != 0) Finding("a failed run wrote the script");
  } else {
    // The refusal of a line whose fields do not fit: "Файл <name>, строка ..."
    const bool format = StartsWith(box, std::string(texts::kFile) + stem + "_p.dat, \xF1\xF2\xF0\xEE\xEA\xE0 ");
    if (!format && !IsNumberOrFloatFailure(box)) Finding("an unexpected failure", box);
    if (outcome.files.count("c_c.txt") != 0) Finding("a failed run wrote the centre file");
  }
  return outcome;
}

void CheckCommand(bool script_builder, const uint8_t* data, size_t size) {
  // One module state for the whole process, as in the program: every run
  // starts over the tables that earlier runs left.
  static ModuleState state;
  const Outcome first = RunClick(script_builder, state, data, size);
  // The same input again, over the tables the first run left: the same end
  // and the same bytes, whatever the tables held.
  const Outcome second = RunClick(script_builder, state, data, size);
  // Both runs must show the same kind and text and leave byte-identical folders.
  if (first.shown != second.shown || first.text != second.text) Finding("a second run ended differently", second.text);
  if (first.files != second.files) Finding("a second run wrote different files");
}

}  // namespace

// Both targets share CheckCommand; the flag picks the click and the input name.
void CheckScriptBuilder(const uint8_t* data, size_t size) { CheckCommand(true, data, size); }

void CheckCentreCalculator(const uint8_t* data, size_t size) { CheckCommand(false, data, size); }

}  // namespace vodosbor::fuzz
