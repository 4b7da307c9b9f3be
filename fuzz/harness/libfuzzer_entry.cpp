// The libFuzzer entry points of a target executable, which links one target.

#include <cstdio>
#include <cstdlib>

#include "fuzz/harness/target.h"

// The readers allocate and free a record's bytes at a time: a small
// quarantine keeps those pages warm, for several times the inputs a second.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (zephra::fuzz::Targets().size() != 1) {
    std::fprintf(stderr, "a fuzz executable links exactly one target\n");
    std::abort();
  }
  zephra::fuzz::StartTarget(zephra::fuzz::Targets().front().From);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zephra::fuzz::RunInput(zephra::fuzz::Targets().front(), std::span(data, size));
  return 0;
}
