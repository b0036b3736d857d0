#include <filesystem>
#include <iterator>

#include "tests/text/scratch_folder.h"

namespace vodosbor::testing {

int OpenDescriptorCount() {
  auto entries = std::filesystem::directory_iterator("/proc/self/fd");
  // The iterator holds one descriptor of its own while it counts.
  return static_cast<int>(std::distance(entries, std::filesystem::directory_iterator())) - 1;
}

}  // namespace vodosbor::testing
