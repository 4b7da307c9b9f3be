#include <benchmark/benchmark.h>

#include <string>

#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/eras_parks/park_tables.h"
#include "store/eras_parks/park_walls.h"
#include "store/records/league/park_layout_record.h"
#include "store/records/record_file.h"
#include "store/setup/setup_markers.h"
#include "store/state/state.h"
#include "support/files/temp_folder.h"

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

// The park made ready at every game start: its label layout looked up in a
// layouts file of sixteen pictures.
void BM_SetDefaultParkWalls(benchmark::State& state) {
  test::TempFolder folder;
  ResetStoreState();
  Folders().ProgramFolder = folder.Path();
  RecordFile file(folder.Path() / kParkLayoutsFile, kParkLayoutRecordLength);
  for (int n = 1; n <= 16; ++n) {
    ParkLayoutRecord layout;
    layout.PictureName.Set("Park" + std::to_string(n) + ".jpg");
    file.Write(n, layout);
  }
  Ballparks().CurrentPark = 3;
  EraPhoto(Parks(3), 0, ParkPhotoKind::Day).Set("Park7.jpg");
  for (auto _ : state) SetDefaultParkWalls();
}
BENCHMARK(BM_SetDefaultParkWalls)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::store
