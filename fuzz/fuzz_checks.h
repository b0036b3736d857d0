// What the fuzz targets check, one function per target. The libFuzzer
// programs (fuzz_*_main.cc) and the regression replay of the normal build
// (fuzz_replay.cc) call the same functions, so a kept input runs through
// exactly the code that found it.
//
// A finding ends the process with abort() after printing what was wrong:
// a command that ended other than by its success, its message box or the
// error box with one of the failures it may raise; a file left open; a
// temporary file left behind; an output that a failure should not have
// written; a second run of the same input that ends differently.
#ifndef VODOSBOR_FUZZ_FUZZ_CHECKS_H_
#define VODOSBOR_FUZZ_FUZZ_CHECKS_H_

#include <cstddef>
#include <cstdint>

namespace vodosbor::fuzz {

// ParseNumber on any bytes, under "." and under ",".
void CheckNumberText(const uint8_t* data, size_t size);
// The bytes as the contour file, through the script builder's click.
void CheckScriptBuilder(const uint8_t* data, size_t size);
// The bytes as the blanked point file, through the centre calculator's click.
void CheckCentreCalculator(const uint8_t* data, size_t size);
// The bytes as a contour file, through the outline reader of the catchment
// commands (fuzz_outline_checks.cc).
void CheckOutlineReader(const uint8_t* data, size_t size);
// The bytes as the rings of a kept region, through the sweep, the area
// centroid and the inside point (fuzz_figures_checks.cc).
void CheckFigures(const uint8_t* data, size_t size);

}  // namespace vodosbor::fuzz

#endif  // VODOSBOR_FUZZ_FUZZ_CHECKS_H_
