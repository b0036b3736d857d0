// What the batch command's front end needs of the system beyond printing:
// Ctrl-C caught, so that the command can leave no output file behind; the
// cores it may use;
// wildcards, which a Windows shell leaves to the program. One file per
// system implements it.
#ifndef VODOSBOR_APP_CLI_CLI_BATCH_PLATFORM_H_
#define VODOSBOR_APP_CLI_CLI_BATCH_PLATFORM_H_

#include <string>
#include <string_view>
#include <vector>

namespace vodosbor {

// While one lives, Ctrl-C (and, on POSIX, a request to end: SIGTERM, as a
// cluster's scheduler sends at a job's time limit) only sets a flag, which
// the command polls, and asks the computations under way to stop; a second
// one ends the process at once. A signal that the process was started to
// ignore stays ignored. The handlers before it come back when it goes.
class InterruptCatcher {
 public:
  InterruptCatcher();
  ~InterruptCatcher();
  InterruptCatcher(const InterruptCatcher&) = delete;
  InterruptCatcher& operator=(const InterruptCatcher&) = delete;
  static bool Requested();
  // After the command has cleaned up: ends the process as the request would
  // have ended it without the catcher (on POSIX by the signal itself, so that
  // a shell's loop stops and a scheduler sees it; on Windows with the status
  // of a console program stopped by Ctrl-C). Returns only when no request
  // came.
  void EndAsInterrupted();
};

// The cores this process may run on (its CPU affinity), at least 1.
int UsableCores();

// The inputs with each wildcard pattern ("*", "?" in the last part of a
// name) replaced by the names it matches, sorted, as Windows programs
// expand them; a pattern that matches nothing stays as it is, a missing
// input. On POSIX the shell has expanded them already: the inputs as given.
std::vector<std::string> ExpandWildcards(const std::vector<std::string>& inputs);

// Lets the worker threads keep the memory they free for the next catchment.
// By default the C library hands a thread's freed memory back to the system
// after each catchment and faults it in again for the next: a fifth of the
// time of a batch of 1,000-vertex catchments went to that.
void KeepFreedMemory();

// Makes this process the program beside it that reads and writes GIS
// layers, vodosbor-gis-batch, with the batch command's arguments (program
// text); returns only where there is no such program (a Windows build, or
// one installed without it).
void HandBatchToGisProgram(const std::vector<std::string>& arguments);


}  // namespace vodosbor

#endif  // VODOSBOR_APP_CLI_CLI_BATCH_PLATFORM_H_
