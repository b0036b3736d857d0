// Printing on the standard streams, the same on every system once the system
// has prepared them. A failed write to the standard output is kept, so that
// the program can end as a failure: its output is part of its result.
#include <cerrno>
#include <cstdio>

#include "app/cli/cli_platform.h"
#include "text/code_page.h"
#include "text/failures.h"

namespace vodosbor {
namespace {

// The first failure of a write to the standard output (errno), kept until it
// is asked for: a later write may succeed and must not hide it.
int standard_output_error = 0;

void NoteStandardOutputError(int error) {
  if (standard_output_error == 0) standard_output_error = error != 0 ? error : EIO;
}

void Write(std::FILE* stream, std::string_view bytes) {
  PrepareStandardStreams();
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
                       std::fflush(stream) == 0;
  if (!written && stream == stdout) NoteStandardOutputError(errno);
}

[[noreturn]] void RaiseStandardOutputFailure(int error) {
  NoteStandardOutputError(error);
  throw Failure(StandardOutputFailure().value_or("ошибка записи"), MessageText::kUtf8);
}

}  // namespace

void PrintOut(std::string_view program_text) { Write(stdout, Utf8OfProgramText(program_text)); }
void PrintError(std::string_view program_text) { Write(stderr, Utf8OfProgramText(program_text)); }
void PrintOutUtf8(std::string_view utf8) { Write(stdout, utf8); }
void PrintErrorUtf8(std::string_view utf8) { Write(stderr, utf8); }

void WriteStandardOutput(std::string_view bytes) {
  PrepareStandardStreams();
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
    RaiseStandardOutputFailure(errno);
  }
}

void FlushStandardOutput() {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) RaiseStandardOutputFailure(errno);
}

std::optional<std::string> StandardOutputFailure() {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) NoteStandardOutputError(errno);
  switch (standard_output_error) {
    case 0: return std::nullopt;
    case ENOSPC:
    case EFBIG: return "диск заполнен";
    case EPIPE: return "читающая программа закрыла поток";
    case EBADF: return "поток закрыт";
    default: break;
  }
  return "ошибка записи с кодом " + std::to_string(standard_output_error);
}

}  // namespace vodosbor
