#include "batch/gdal_support.h"

#include <cpl_error.h>
#include <gdal.h>
#include <ogr_srs_api.h>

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

void StopGdal() {
  // GDAL keeps the coordinate transformations it has made in a cache of its
  // own, with a PROJ context for each. Freed here, by the program's main
  // once its work is done, rather than from an exit handler: at exit GDAL's
  // own library destructor frees the same cache.
  OSRCleanup();
}

std::string GdalText(std::string_view name) { return std::string(name); }

std::string ProgramTextOf(std::string_view text) { return Utf8ForMessage(text); }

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
