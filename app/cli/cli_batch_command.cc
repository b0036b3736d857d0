/*
 * Reads the batch command's arguments into BatchOptions and hands layer work to the GIS program
 * when this build cannot do it. It then runs RunBatch with a feedback object that draws a progress
 * line on standard error, prints the first failed rows and answers the interrupt polls.
 * ReadArguments either fills the options or prints a refusal with the usage text and records its
 * exit status, which RunBatchFromArguments returns at once. The outcome's end is then turned into
 * a message and one of the kExit statuses. The InterruptCatcher must live through RunBatch, since
 * the feedback's Interrupted reads its flag.
 */
#include "app/cli/cli_batch_command.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/cli/cli_batch_platform.h"
#include "app/cli/cli_commands.h"
#include "app/cli/cli_platform.h"
#include "batch/batch_command.h"
#include "batch/gis_table.h"
#include "text/code_page.h"

namespace vodosbor {

namespace {

// Progress redraws at most four times a second; calls in between return without printing.
constexpr auto kProgressInterval = std::chrono::milliseconds(250);
// Only the first ten failed rows are printed; the rest are counted and summed up after the run
// through FailuresNotShown.
constexpr int kFailuresShown = 10;

constexpr std::string_view kUsage =
    "Использование: vodosbor-cli batch [--out ФАЙЛ] [--format csv|geojson|gpkg] [--excel] "
    "[--layer СЛОЙ] [--equal-area] [--crs СИСТЕМА] [--lonlat] [--jobs N] [--progress] [--] "
    "ВХОД...\n";

// Prints the reason and the usage text to standard error and gives kExitUsage, the status that
// every refusal of the command line ends with.
int Refuse(std::string_view why) {
  PrintErrorUtf8(std::string("batch: ").append(why).append("\n").append(kUsage));
  return kExitUsage;
}

// Rounds to whole seconds and prints m:ss below an hour, h:mm:ss from one: 3725.4 s rounds to
// 3725, printed 1:02:05, and 59.6 s rounds to 60, printed 1:00.
std::string Duration(double seconds) {
  const auto whole = static_cast<long long>(seconds + 0.5);
  char text[32];
  if (whole >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
  }
  return text;
}

// Passes the batch's table text to the process's standard output and flushes it when the table is
// finished.
class StandardOutputText : public TextOutput {
 public:
  void Put(std::string_view bytes) override { WriteStandardOutput(bytes); }
  void Finish() override { FlushStandardOutput(); }
};

// Feedback for RunBatch: progress only when terminal_ is set, failed rows whether or not a
// progress line is shown, and the interrupt flag of the InterruptCatcher; the destructor clears a
// progress line left on the screen.
class CliBatchFeedback : public BatchFeedback {
 public:
  explicit CliBatchFeedback(bool terminal) : terminal_(terminal) {}
  ~CliBatchFeedback() override { EndProgress(); }

  // The rate is rows done per second since construction, and the time left is the remaining rows
  // over that rate: 300 of 1000 done in 10 s gives 30 a second and 700 / 30 ≈ 23 s, shown as 0:23.
  // The carriage return in front and the erase-to-end-of-line escape behind make each redraw
  // overwrite the last.
  void Progress(int64_t done, std::optional<int64_t> total) override {
    if (!terminal_) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - shown_ < kProgressInterval) return;
    shown_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
    std::string line = "Водосборов: " + std::to_string(done);
    if (total) line += " из " + std::to_string(*total);
    char per_second[32];
    std::snprintf(per_second, sizeof per_second, "%.0f", rate);
    line.append(", ").append(per_second).append(" в секунду");
    // Without a total, or before any row is done, no time left can be estimated, and a zero rate
    // would divide by zero.
    if (total && rate > 0) {
      line.append(", осталось ").append(Duration(static_cast<double>(*total - done) / rate));
    }
    PrintErrorUtf8("\r" + line + "\x1b[K");
    progress_shown_ = true;
  }

  // The counter grows on every failure so that FailuresNotShown knows how many were held back; the
  // progress line is cleared first so that the message starts on a line of its own.
  void RowFailed(const BatchRow& row) override {
    if (++failures_ > kFailuresShown) return;
    EndProgress();
    PrintErrorUtf8(row.name + ": " + row.message + "\n");
  }

  bool Interrupted() override { return InterruptCatcher::Requested(); }
  TextOutput& StandardOutput() override { return standard_output_; }

  // Clears the line only if one is on screen, so a second call, or a call with no progress shown,
  // prints nothing.
  void EndProgress() {
    if (!progress_shown_) return;
    progress_shown_ = false;
    PrintErrorUtf8("\r\x1b[K");
  }
  int64_t FailuresNotShown() const {
    return failures_ > kFailuresShown ? failures_ - kFailuresShown : 0;
  }

 private:
  bool terminal_;
  bool progress_shown_ = false;
  int64_t failures_ = 0;
  // Taken at construction, so the rate covers the whole run.
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point shown_{};
  StandardOutputText standard_output_;
};

// Only these three lower-case spellings are accepted; anything else gives nullopt, which
// ReadArguments refuses.
std::optional<TableFormat> FormatNamed(std::string_view name) {
  if (name == "csv") return TableFormat::kCsv;
  if (name == "geojson") return TableFormat::kGeoJson;
  if (name == "gpkg") return TableFormat::kGeoPackage;
  return std::nullopt;
}

// The format an output file's ending names, for when --format is not given.
TableFormat FormatOfName(std::string_view name) {
  // Only ASCII letters are lowered before comparing, so OUT.GPKG and out.gpkg both mean
  // GeoPackage; a name shorter than the ending never matches.
  auto ends = [name](std::string_view ending) {
    if (name.size() < ending.size()) return false;
    std::string tail(name.substr(name.size() - ending.size()));
    for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ending;
  };
  if (ends(".gpkg")) return TableFormat::kGeoPackage;
  if (ends(".geojson") || ends(".json")) return TableFormat::kGeoJson;
  // Any other ending, or none, means CSV.
  return TableFormat::kCsv;
}

// The options read from the command line, or the exit status of a refusal.
struct ReadOptions {
  BatchOptions options;
  bool excel = false;
  bool progress = false;  // the progress line also without a terminal
  // Set only on a refusal, to the status Refuse gave; the options are then not to be used.
  std::optional<int> refused;
};

// Options take the forms "--name VALUE" and "--name=VALUE", anywhere among
// the inputs; "--" ends them. An argument that begins with "-" is an option:
// a short one ("-j 2") or one not known is wrong usage, not a file name, and
// so is an option given twice.
ReadOptions ReadArguments(const std::vector<std::string>& arguments) {
  ReadOptions read;
  BatchOptions& options = read.options;
  // The usable cores are the default, replaced only by a valid --jobs.
  options.jobs = UsableCores();
  std::optional<TableFormat> format;
  bool jobs_given = false, options_end = false;
  auto refuse = [&read](const std::string& why) {
    read.refused = Refuse(why);
    return read;
  };
  for (size_t i = 0; i < arguments.size(); ++i) {
    std::string argument = arguments[i];
    // A lone "-" is an input, not an option, and so is every argument after "--".
    if (options_end || argument == "-" || !argument.starts_with("-")) {
      options.inputs.push_back(argument);
      continue;
    }
    if (argument == "--") {
      options_end = true;
      continue;
    }
    if (!argument.starts_with("--")) {
      return refuse("ключ " + Utf8ForMessage(argument) +
                    " не известен: ключи пишутся полностью, например --jobs 2");
    }
    std::optional<std::string> value;
    // The value after "=" is split off; "--out=" gives an empty value and does not take the next
    // argument.
    if (const size_t equals = argument.find('='); equals != std::string::npos) {
      value = argument.substr(equals + 1);
      argument.resize(equals);
    }
    // A flag is recognised only without "=": "--excel=1" falls through to the value options and is
    // refused there as unknown.
    if (!value) {
      bool* flag = argument == "--excel"        ? &read.excel
                   : argument == "--progress"   ? &read.progress
                   : argument == "--equal-area" ? &options.equal_area
                   : argument == "--lonlat"     ? &options.lonlat
                                                : nullptr;
      if (flag != nullptr) {
        *flag = true;
        continue;
      }
    }
    if (argument != "--out" && argument != "--layer" && argument != "--format" &&
        argument != "--jobs" && argument != "--crs") {
      return refuse("неизвестный ключ " + Utf8ForMessage(argument));
    }
    // A second occurrence is refused before its value is read, whatever that value is.
    const bool repeated = (argument == "--out" && options.out) ||
                          (argument == "--layer" && options.layer) ||
                          (argument == "--crs" && options.crs) ||
                          (argument == "--format" && format) || (argument == "--jobs" && jobs_given);
    if (repeated) return refuse("ключ " + argument + " дан дважды");
    if (!value) {
      // The next argument becomes the value even if it begins with "-", so "--out -x" writes to a
      // file named -x.
      if (i + 1 == arguments.size()) return refuse("ключу " + argument + " нужно значение");
      value = arguments[++i];
    }
    if (argument == "--out") {
      options.out = *value;
    } else if (argument == "--layer") {
      options.layer = *value;
    } else if (argument == "--crs") {
      options.crs = *value;
    } else if (argument == "--format") {
      format = FormatNamed(*value);
      if (!format) return refuse("--format: csv, geojson или gpkg");
    } else {
      // strtol must use the whole text: "4x" and "" are refused, as is any number outside 1 to
      // 256.
      char* end = nullptr;
      const long jobs = std::strtol(value->c_str(), &end, 10);
      if (value->empty() || *end != '\0' || jobs < 1 || jobs > 256) {
        return refuse("--jobs: целое число от 1 до 256");
      }
      options.jobs = static_cast<int>(jobs);
      jobs_given = true;
    }
  }
  if (options.inputs.empty()) return refuse("не указан ни один вход");
  // An explicit --format wins; otherwise the output file's ending decides, and standard output
  // gets CSV. "--out a.json" without --format writes GeoJSON.
  options.format = format.value_or(options.out ? FormatOfName(*options.out) : TableFormat::kCsv);
  // --excel only picks the CSV dialect, so it is refused together with a layer format.
  if (read.excel && options.format != TableFormat::kCsv) {
    return refuse("--excel пишет таблицу CSV, а не слой точек");
  }
  // Wildcards are expanded after the check for no inputs, so a pattern that matches nothing still
  // counts as an input and is reported later as missing.
  options.inputs = ExpandWildcards(options.inputs);
  return read;
}

}  // namespace

std::optional<int> RunBatchFromArguments(const std::vector<std::string>& arguments) {
  ReadOptions read = ReadArguments(arguments);
  if (read.refused) return read.refused;
  BatchOptions& options = read.options;
  options.csv = read.excel ? CsvDialect::kSpreadsheet : CsvDialect::kRfc4180;
  // GDAL is loaded only by the program that needs it.
  if (!GisTablesAvailable() && BatchNeedsGis(options)) HandBatchToGisProgram(arguments);
  // HandBatchToGisProgram returned, so there is no GIS program and a layer format is refused here.
  // A layer also cannot go to standard output and so needs --out.
  if (options.format != TableFormat::kCsv) {
    if (!GisTablesAvailable()) {
      return Refuse("формат слоя точек недоступен в этой сборке: только csv");
    }
    if (!options.out) return Refuse("слой точек пишется только в файл: нужен ключ --out");
  }

  KeepFreedMemory();
  // Lives until the function returns, covering RunBatch and the closing messages; its constructor
  // also resets the cancellation request.
  InterruptCatcher catcher;
  // A program that runs the command (a GIS's plugin) reads the progress
  // line from a pipe.
  CliBatchFeedback feedback(read.progress || StandardErrorIsTerminal());
  const BatchOutcome outcome = RunBatch(options, feedback);
  // Clears the progress line before the summary so that the summary is not written over it.
  feedback.EndProgress();
  if (const int64_t more = feedback.FailuresNotShown(); more > 0) {
    PrintErrorUtf8("… и ещё с ошибкой: " + std::to_string(more) + "\n");
  }
  // Empty when the table went to standard output; only the messages that name the table use it.
  const std::string table = Utf8ForMessage(options.out.value_or(""));
  switch (outcome.end) {
    case BatchEnd::kDone:
    // Failed rows still leave a complete table, so both ends print the counts; only the status
    // differs, 0 or 3.
    case BatchEnd::kRowsFailed: {
      const std::string counts = std::to_string(outcome.rows) + ", с ошибкой " +
                                 std::to_string(outcome.failed_rows) + ".\n";
      // Without --out, standard output holds the CSV table, so the summary goes to standard error
      // and stays out of it.
      if (options.out) {
        PrintOutUtf8("Таблица " + table + " создана: водосборов " + counts);
      } else {
        PrintErrorUtf8("Водосборов " + counts);
      }
      return outcome.end == BatchEnd::kDone ? kExitSuccess : kExitRowsFailed;
    }
    case BatchEnd::kInterrupted:
      PrintErrorUtf8(options.out ? "Прервано: таблица " + table + " не записана.\n"
                                 : std::string("Прервано.\n"));
      // The shell, or a scheduler, learns that the command was stopped, and
      // a loop over many runs stops with it.
      catcher.EndAsInterrupted();
      // Reached only when EndAsInterrupted finds no request to end the process with.
      return kExitFailure;
    case BatchEnd::kInputMissing:
      PrintErrorUtf8(outcome.message + "\n");
      return kExitInputMissing;
    case BatchEnd::kUsage:
      PrintErrorUtf8(outcome.message + "\n");
      return kExitUsage;
    // Falls through to the message and kExitFailure below.
    case BatchEnd::kFailure:
      break;
  }
  PrintErrorUtf8(outcome.message + "\n");
  return kExitFailure;
}

}  // namespace vodosbor
