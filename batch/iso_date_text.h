// Dates and times as the batch table writes them, in the ISO 8601 form,
// from the parts GDAL keeps of one (zone: 0 unknown, 1 local time, 100 UTC,
// each step from 100 a quarter of an hour; seconds as a float):
//   Date 2024-05-01          -> "2024-05-01"
//   Time 13:05:07.5          -> "13:05:07.500"
//   DateTime, zone 100       -> "2024-05-01T13:05:07Z"
//   DateTime, zone 112       -> "2024-05-01T13:05:07+03:00"
#ifndef VODOSBOR_BATCH_ISO_DATE_TEXT_H_
#define VODOSBOR_BATCH_ISO_DATE_TEXT_H_

#include <string>

#include "batch/batch_row.h"

namespace vodosbor {

// The text of an ISO 8601 date, time or date and time, as the table writes
// them from GDAL's parts of one (zone: 0 unknown, 1 local, 100 UTC, each
// step from 100 a quarter of an hour).
std::string IsoDateText(AttributeKind kind, int year, int month, int day, int hour, int minute,
                        float second, int zone);

}  // namespace vodosbor

#endif  // VODOSBOR_BATCH_ISO_DATE_TEXT_H_
