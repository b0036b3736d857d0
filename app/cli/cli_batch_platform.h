// What the batch command's front end needs of the system beyond printing:
// Ctrl-C caught, so that the command can leave no output file behind, and
// the standard output as a stream of bytes for a table. One file per system
// implements it.
#ifndef VODOSBOR_APP_CLI_CLI_BATCH_PLATFORM_H_
#define VODOSBOR_APP_CLI_CLI_BATCH_PLATFORM_H_

#include <string>
#include <string_view>
#include <vector>

namespace vodosbor {

// While one lives, Ctrl-C (and, on POSIX, a request to end: SIGTERM, as a
// cluster's scheduler sends at a job's time limit) only sets a flag, which
// the command polls; the handlers before it come back when it goes.
class InterruptCatcher {
 public:
  InterruptCatcher();
  ~InterruptCatcher();
  InterruptCatcher(const InterruptCatcher&) = delete;
  InterruptCatcher& operator=(const InterruptCatcher&) = delete;
  static bool Requested();
};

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

// Bytes to the standard output unchanged (no line-end translation).
void WriteStandardOutput(std::string_view bytes);
void FlushStandardOutput();

}  // namespace vodosbor

#endif  // VODOSBOR_APP_CLI_CLI_BATCH_PLATFORM_H_
