#include <benchmark/benchmark.h>

#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/setup/setup_markers.h"
#include "store/state.h"
#include "support/temp_folder.h"

namespace zephra::store {
namespace {

// Loading the era table that start-up and every league opening do; after the
// first load the file is settled and is read, not written.
void BM_LoadEraTable(benchmark::State& state) {
  test::TempFolder folder;
  ResetStoreState();
  Folders().ProgramFolder = folder.Path();
  EraDoublePlayMarker() = 99;
  EraExtensionMarker() = 191;
  LoadEraTable();
  LoadEraTable();
  for (auto _ : state) LoadEraTable();
}
BENCHMARK(BM_LoadEraTable)->Unit(benchmark::kMillisecond);

// Loading both park files with their repairs and the sorted pick list.
void BM_LoadParks(benchmark::State& state) {
  test::TempFolder folder;
  ResetStoreState();
  Folders().ProgramFolder = folder.Path();
  LoadParks();
  SavePark();
  for (auto _ : state) LoadParks();
}
BENCHMARK(BM_LoadParks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::store
