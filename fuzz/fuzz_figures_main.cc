// libFuzzer entry of the figures target.
#include "fuzz/fuzz_checks.h"
#include "text/float_env.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  vodosbor::EstablishFloatingPointEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vodosbor::fuzz::CheckFigures(data, size);
  return 0;
}
