#include "batch/gdal_support.h"

#include <cpl_error.h>
#include <gdal.h>

#include <mutex>

#include "text/code_page.h"

namespace vodosbor {

void StartGdal() {
  static std::once_flag started;
  std::call_once(started, [] {
    GDALAllRegister();
    CPLSetErrorHandler(CPLQuietErrorHandler);
  });
}

std::string GdalText(std::string_view program_text) {
  std::string text(program_text);
  for (char& c : text) {
    if (c == '\x98') c = '?';
  }
  return *Utf8FromCp1251(text);
}

std::string ProgramTextOf(std::string_view utf8) {
  if (std::optional<std::string> text = Cp1251FromUtf8(utf8)) return *text;
  std::string text;
  for (char c : utf8) {
    // Keep what is plain ASCII; each byte of anything else becomes "?".
    text += static_cast<unsigned char>(c) < 0x80 ? c : '?';
  }
  return text;
}

std::string LastGdalMessage(std::string_view otherwise) {
  const char* message = CPLGetLastErrorMsg();
  if (message == nullptr || *message == '\0') return std::string(otherwise);
  return ProgramTextOf(message);
}

std::string WithGdalDetail(std::string_view sentence) {
  std::string text(sentence);
  const char* message = CPLGetLastErrorMsg();
  if (message != nullptr && *message != '\0') text.append(": ").append(ProgramTextOf(message));
  return text;
}

}  // namespace vodosbor
