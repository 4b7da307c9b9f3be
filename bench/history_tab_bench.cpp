/*
 * Times the history display of the player card against a generated encyclopedia, once with the
 * name cache dropped before each pass and once with it already filled. Both benchmarks hold a
 * SeasonFile, which writes the records to a temporary folder and points the setup, sides and
 * cursor at them. It must live as long as the loop, since its end resets the program state and
 * removes the folder.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/state/cursors.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"
#include "teams/card/card_display.h"
#include "teams/card/card_state.h"
#include "teams/card/history/history_names.h"

namespace zephra::teams {
namespace {

constexpr int kRecords = 20000;
constexpr int kSeasonsEach = 10;

// An encyclopedia of 20,000 player seasons, 2,000 players of ten seasons
// each, and the card showing one of them.
struct SeasonFile {
  // As a member, the folder is created before the constructor's body runs and removed after the
  // destructor's body, so the state is reset while the files still exist.
  test::TempFolder folder;
  SeasonFile() {
    test::ResetProgramState();
    store::Folders().DataRoot = folder.Path();
    store::Setup().EncyclopediaNames[1] = "Bench Seasons";
    store::Setup().CurrentEncyclopedia = 1;
    std::vector<store::PlayerRecord> records(kRecords);
    for (int i = 0; i < kRecords; ++i) {
      store::PlayerRecord& r = records[static_cast<std::size_t>(i)];
      // Ten records in a row share a name and differ in season and age: record 12,345 is First1234
      // Last1234 in 1955, aged 30.
      r.FirstName = "First" + std::to_string(i / kSeasonsEach);
      r.LastName = "Last" + std::to_string(i / kSeasonsEach);
      r.Season = static_cast<std::int16_t>(1950 + i % kSeasonsEach);
      r.Age = static_cast<std::uint8_t>(25 + i % kSeasonsEach);
      r.Team = static_cast<std::int16_t>(1 + i % 30);
      r.TeamMigrated = 251;
      r.BattingExtra[1].G = r.BattingExtra[2].G = 100;
      r.Batting(1, 2).AB = r.Batting(2, 2).AB = 400;
    }
    // The file's name has to match EncyclopediaNames[1], the entry selected above.
    store::RecordFile(folder.Path() / "Bench Seasons", store::kPlayerRecordLength)
        .RewriteAll(std::span<const store::PlayerRecord>(records));
    store::PlayerRecord p = records[1234 * kSeasonsEach];
    // The card shows player 1234 in a season the file does not hold, 1965; age 40 keeps the birth
    // year of his records, as 1950 - 25 and 1965 - 40 both give 1925.
    p.Season = 1965;
    p.Age = 40;
    store::Sides().SidePlayers(1, 1) = p;
    store::Cursor().CurrentSide = 1;
    store::Cursor().PlayerSlot = 1;
  }
  ~SeasonFile() { test::ResetProgramState(); }
};

// The first refresh after the encyclopedia changed: the name index is built.
void BM_HistoryFirstRefresh(benchmark::State& state) {
  const SeasonFile file;
  for (auto _ : state) {
    state.PauseTiming();
    // Without this, only the first pass would build the name index; it runs with the clock stopped
    // so that just the rebuild and the display are timed.
    ForgetHistoryNameCache();
    state.ResumeTiming();
    DisplayHistory();
  }
  state.counters["found"] = static_cast<double>(PlayerCard().Grids["EncGridBatting"].Rows() - 3);
}
BENCHMARK(BM_HistoryFirstRefresh)->Unit(benchmark::kMillisecond);

// Every later refresh reads only the player's records.
void BM_HistorySecondRefresh(benchmark::State& state) {
  const SeasonFile file;
  // This untimed refresh fills the name cache, which keeps the index build out of the measured
  // passes.
  DisplayHistory();
  for (auto _ : state) DisplayHistory();
}
BENCHMARK(BM_HistorySecondRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::teams
