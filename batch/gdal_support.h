// What the GDAL files of the batch command share (built only with GDAL):
// GDAL started once, with its messages kept for the program to word rather
// than printed. The batch command's text is UTF-8, as GDAL's is.
#ifndef VODOSBOR_BATCH_GDAL_SUPPORT_H_
#define VODOSBOR_BATCH_GDAL_SUPPORT_H_

#include <string>
#include <string_view>

namespace vodosbor {

// Registers the drivers and silences GDAL's own printing; once per process.
void StartGdal();
// Frees what GDAL keeps between calls; by a program's main, when no other
// thread still uses GDAL.
void StopGdal();

// A name as GDAL takes it: the command's own UTF-8, unchanged.
std::string GdalText(std::string_view name);
// A text from GDAL (a layer's name, a message) as a message shows it: UTF-8
// as it is, any other bytes read as Windows-1251.
std::string ProgramTextOf(std::string_view text);

// The last message GDAL left on this thread, in UTF-8; `otherwise`
// when it left none.
std::string LastGdalMessage(std::string_view otherwise);

// The sentence, followed by the last message GDAL (or PROJ through it) left
// on this thread as its detail, after a colon, when it left one:
//   "файл слоя не создаётся: Permission denied"
std::string WithGdalDetail(std::string_view sentence);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_GDAL_SUPPORT_H_
