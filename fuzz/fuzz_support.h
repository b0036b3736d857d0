// What every fuzz check needs: a finding that ends the process, and a
// private folder for the files an input is written to.
#ifndef VODOSBOR_FUZZ_FUZZ_SUPPORT_H_
#define VODOSBOR_FUZZ_FUZZ_SUPPORT_H_

#include <string>
#include <string_view>

namespace vodosbor::fuzz {

// Prints what was wrong (control bytes of the detail as \xNN) and aborts.
[[noreturn]] void Finding(std::string_view what, std::string_view detail = {});

// The private folder of this process, on a memory file system when there is
// one (writing there costs no disk), removed with its files at exit. Its
// name has no "/" at the end.
const std::string& PrivateFolder();

}  // namespace vodosbor::fuzz

#endif  // VODOSBOR_FUZZ_FUZZ_SUPPORT_H_
