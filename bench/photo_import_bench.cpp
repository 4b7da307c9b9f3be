#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/files/raw_file.h"
#include "support/files/temp_folder.h"
#include "teams/league_tools/photos/photo_import.h"

namespace zephra::teams {
namespace {

namespace fs = std::filesystem;

constexpr int kPlayers = 20000;

// A player file of 20,000 named players; `photo` begins each one's photo name.
void WritePlayers(const fs::path& folder, const char* photo) {
  fs::create_directories(folder);
  std::vector<store::PlayerRecord> records(kPlayers);
  for (int n = 0; n < kPlayers; ++n) {
    store::PlayerRecord& p = records[static_cast<std::size_t>(n)];
    p.FirstName = "First" + std::to_string(n % 9000);
    p.LastName = "Last" + std::to_string(n);
    p.PhotoFile = std::string(photo) + std::to_string(n) + ".jpg";
  }
  store::RecordFile(folder / store::kPlayerFile, store::kPlayerRecordLength).RewriteAll<store::PlayerRecord>(records);
}

// 20,000 players of a past season's folder matched by name against the
// 20,000 of the league, every one of them given a new photo.
void BM_ImportPhotoAssignments(benchmark::State& state) {
  test::TempFolder folder;
  store::ResetStoreState();
  const fs::path source = folder.Path() / "past";
  const fs::path target = folder.Path() / "league";
  WritePlayers(source, "Past");
  WritePlayers(target, "Now");
  const std::string fresh = test::ReadRaw(target / store::kPlayerFile);
  int assigned = 0;
  for (auto _ : state) {
    state.PauseTiming();
    test::WriteRaw(target / store::kPlayerFile, fresh);
    state.ResumeTiming();
    assigned = ImportPhotoAssignments(source, target);
    benchmark::DoNotOptimize(assigned);
  }
  state.counters["assigned"] = assigned;
  state.counters["players/s"] = benchmark::Counter(kPlayers, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ImportPhotoAssignments)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::teams
