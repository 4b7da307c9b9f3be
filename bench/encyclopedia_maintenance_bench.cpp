/*
 * Times two upkeep jobs on an encyclopedia, the deletion of partial seasons and the clean-up, on
 * files written to a temp folder. MaintenanceFiles builds the player and extension files once and
 * keeps a copy of both; each pass puts the copies back and sets the dialog answers with the clock
 * stopped, then runs one job on the clock. Nothing is put back after the last pass, so the "left"
 * counter shows what the job made of the files. Both benchmarks work on the program's global
 * state, which the fixture resets when it is built and when it is destroyed.
 */
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "reports/encyclopedia/tools/maintenance.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/encyclopedia_files.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::reports {
namespace {

constexpr int kRecords = 100000;

// An encyclopedia of 100,000 player seasons with their extended records:
// 25,000 players of four seasons; in every block of 20 records one season
// is listed twice and one player moved to a second club for part of a
// season. The files are kept aside and put back before each pass.
struct MaintenanceFiles {
  // Declared first and so destroyed last: the destructor's reset runs while the folder still
  // exists.
  test::TempFolder folder;
  store::EncyclopediaPaths paths;
  std::filesystem::path keptPlayers, keptExtension;
  MaintenanceFiles() {
    test::ResetProgramState();
    store::Folders().DataRoot = folder.Path();
    store::Setup().EncyclopediaNames[1] = "Bench Upkeep";
    store::Setup().CurrentEncyclopedia = 1;
    // Asked for only once the data root, the name and the number are set, since the paths belong
    // to the current encyclopedia.
    paths = *store::CurrentEncyclopediaFiles();
    std::vector<store::PlayerRecord> records(kRecords);
    for (int i = 0; i < kRecords; ++i) {
      store::PlayerRecord& r = records[static_cast<std::size_t>(i)];
      // Record 3 takes source 2 and so repeats record 2, player 0 in 1952. Record 7 takes source
      // 6, player 1 in 1952, but gets code C2 and 120 at-bats where record 6 has C1 and 400. Both
      // stand in place of a 1953 season.
      const int source = i % 20 == 3 || i % 20 == 7 ? i - 1 : i;
      const int player = source / 4;
      r.FirstName = "First" + std::to_string(player);
      r.LastName = "Last" + std::to_string(player);
      r.Season = static_cast<std::int16_t>(1950 + source % 4);
      r.Age = static_cast<std::uint8_t>(25 + source % 4);
      r.Bats = "R", r.Throws = "R";
      r.Team = static_cast<std::int16_t>(1 + player % 30);
      r.TeamMigrated = 251;
      r.FranchiseCode = "C" + std::to_string(player % 30 + (i % 20 == 7 ? 1 : 0));
      r.Batting(2, 2).AB = static_cast<std::int16_t>(i % 20 == 7 ? 120 : 400);
    }
    store::RecordFile(paths.Players, store::kPlayerRecordLength).RewriteAll(std::span<const store::PlayerRecord>(records));
    std::vector<std::uint8_t> extension(static_cast<std::size_t>(kRecords) * store::kPlayerRecord2Length, 0);
    // Each extended record starts with its own index, so no two are alike, even where the player
    // records repeat.
    for (int i = 0; i < kRecords; ++i) std::memcpy(&extension[static_cast<std::size_t>(i) * store::kPlayerRecord2Length], &i, sizeof i);
    store::RecordFile(paths.Extension, store::kPlayerRecord2Length).Replace(extension);
    keptPlayers = folder.Path() / "players.kept";
    keptExtension = folder.Path() / "extension.kept";
    std::filesystem::copy_file(paths.Players, keptPlayers);
    std::filesystem::copy_file(paths.Extension, keptExtension);
  }
  void Restore() const {
    const auto over = std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy_file(keptPlayers, paths.Players, over);
    std::filesystem::copy_file(keptExtension, paths.Extension, over);
    // Comes after the copying, so that nothing kept from the pass before is taken for the restored
    // files.
    store::ForgetEncyclopediaFileCaches();
  }
  ~MaintenanceFiles() { test::ResetProgramState(); }
};

// Counts the records whose team is not 0; the comparison adds 1 or 0 for each.
int LiveSeasons(const store::EncyclopediaPaths& paths) {
  int live = 0;
  const store::RecordFile file(paths.Players, store::kPlayerRecordLength);
  store::ForEachRecordInBlocks<store::PlayerRecord>(file, store::EncyclopediaRecordCount(file),
                                                    [&live](int, const store::PlayerRecord& p) { live += p.Team != 0; });
  return live;
}

void BM_DeletePartialSeasons(benchmark::State& state) {
  const MaintenanceFiles files;
  test::RecordingDialogs dialogs;
  for (auto _ : state) {
    state.PauseTiming();
    files.Restore();
    // Set anew for each pass: two answers for this job, one for the clean-up.
    dialogs.yesNoAnswers = {true, true};
    state.ResumeTiming();
    DeletePartialSeasons({});
  }
  state.counters["left"] = LiveSeasons(files.paths);
  state.counters["records/s"] = benchmark::Counter(static_cast<double>(kRecords) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DeletePartialSeasons)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CleanEncyclopedia(benchmark::State& state) {
  const MaintenanceFiles files;
  test::RecordingDialogs dialogs;
  for (auto _ : state) {
    state.PauseTiming();
    files.Restore();
    dialogs.yesNoAnswers = {true};
    state.ResumeTiming();
    CleanEncyclopedia({});
  }
  // Counts the records in the file whatever their team, unlike LiveSeasons.
  state.counters["left"] = store::EncyclopediaRecordCount(store::RecordFile(files.paths.Players, store::kPlayerRecordLength));
  state.counters["records/s"] = benchmark::Counter(static_cast<double>(kRecords) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CleanEncyclopedia)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zephra::reports
