// What the GDAL files of the batch command share (built only with GDAL):
// GDAL started once, with its messages kept for the program to word rather
// than printed; names turned between the program's text and GDAL's UTF-8.
#ifndef VODOSBOR_BATCH_GDAL_SUPPORT_H_
#define VODOSBOR_BATCH_GDAL_SUPPORT_H_

#include <string>
#include <string_view>

namespace vodosbor {

// Registers the drivers and silences GDAL's own printing; once per process.
void StartGdal();

// Program text (Windows-1251) as GDAL's UTF-8, and back ("?" for what
// Windows-1251 lacks).
std::string GdalText(std::string_view program_text);
std::string ProgramTextOf(std::string_view utf8);

// The last message GDAL left on this thread, as program text; `otherwise`
// when it left none.
std::string LastGdalMessage(std::string_view otherwise);

// The sentence, followed by the last message GDAL (or PROJ through it) left
// on this thread as its detail, after a colon, when it left one:
//   "файл слоя не создаётся: Permission denied"
std::string WithGdalDetail(std::string_view sentence);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_GDAL_SUPPORT_H_
