#include <benchmark/benchmark.h>

#include <cstdlib>

#include "store/setup/setup_file.h"
#include "store/state/state.h"
#include "support/files/temp_folder.h"

namespace zephra::store {
namespace {

// Loading the preferences again once they are settled: one read of each
// file, the upgrade checks, and no write.
void BM_LoadSettledSetupFile(benchmark::State& state) {
  test::TempFolder folder;
  setenv("ZEPHRA_ROOT", folder.Path().c_str(), 1);
  ResetStoreState();
  LoadSetupFile();
  for (auto _ : state) {
    LoadSetupFile();
    benchmark::DoNotOptimize(Setup().FirstRunMarker);
  }
  unsetenv("ZEPHRA_ROOT");
  ResetStoreState();
}
BENCHMARK(BM_LoadSettledSetupFile);

}  // namespace
}  // namespace zephra::store
