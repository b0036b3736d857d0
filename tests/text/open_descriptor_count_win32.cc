#include <windows.h>

#include "tests/text/scratch_folder.h"

namespace vodosbor::testing {

// Every open file is a handle of the process; so are other objects, which
// the commands do not open.
int OpenDescriptorCount() {
  DWORD count = 0;
  GetProcessHandleCount(GetCurrentProcess(), &count);
  return static_cast<int>(count);
}

}  // namespace vodosbor::testing
