/*
 * Builds the ISO 8601 text of one GDAL date, time or date and time by formatting the date and the
 * whole-second time separately with snprintf and choosing one or both by kind. It then appends
 * milliseconds when the seconds have a fraction and, for a date and time only, the zone as "Z" or
 * a signed hours:minutes offset.
 */
#include "batch/iso_date_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vodosbor {

std::string IsoDateText(AttributeKind kind, int year, int month, int day, int hour, int minute,
                        float second, int zone) {
  char date[32], time[48];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", hour, minute, static_cast<int>(second));
  std::string text = kind == AttributeKind::kTime ? std::string(time)
                     : kind == AttributeKind::kDate ? std::string(date)
                                                    : std::string(date) + "T" + time;
  // "%.3f" of the fraction gives a leading "0", which substr(1) drops: second 7.5 gives
  // "13:05:07", then "0.500", then ".500".
  if (kind != AttributeKind::kDate && second != std::floor(second)) {
    char fraction[16];
    std::snprintf(fraction, sizeof fraction, "%.3f", second - std::floor(second));
    text += std::string(fraction).substr(1);
  }
  // 100 is UTC; each step away from it a quarter of an hour; below 2 unknown.
  if (kind == AttributeKind::kDateTime && zone == 100) text += "Z";
  // Zones 0 and 1 add nothing. Zone 112 gives 12 × 15 = 180 minutes, so "+03:00". Zone 88 gives
  // "-03:00".
  if (kind == AttributeKind::kDateTime && zone > 1 && zone != 100) {
    const int minutes = std::abs(zone - 100) * 15;
    char offset[16];
    std::snprintf(offset, sizeof offset, "%c%02d:%02d", zone > 100 ? '+' : '-', minutes / 60,
                  minutes % 60);
    text += offset;
  }
  return text;
}

}  // namespace vodosbor
