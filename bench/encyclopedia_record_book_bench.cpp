/*
 * Times the building of the player record book from 100,000 generated seasons, with the decoded
 * season file either kept between passes or dropped before each. SeasonFile resets the program
 * state, points the setup at a temp folder and writes the records; Build then runs PlayerRecords
 * into the same book and grids on every pass. The fixture must outlive the loop, because the
 * season file lies in its folder.
 */
#include <benchmark/benchmark.h>

#include <span>
#include <string>
#include <vector>

#include "reports/encyclopedia/records/player_records.h"
#include "store/eras_parks/era_tables.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/encyclopedia_files.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::reports {
namespace {

constexpr int kRecords = 100000;

// An encyclopedia of 100,000 seasons of league 1, each with batting,
// pitching and shortstop lines, so every part of the book runs for each.
// No extended-record file: its poor plays read as none.
struct SeasonFile {
  test::TempFolder folder;
  SeasonFile() {
    test::ResetProgramState();
    store::Folders().DataRoot = folder.Path();
    store::Setup().EncyclopediaNames[1] = "Bench Records";
    store::Setup().CurrentEncyclopedia = 1;
    // Covers 1900 to 2019, the same years that 1900 + i % 120 gives below, so every generated
    // season has its number of games.
    for (int season = 1900; season < 2020; ++season) store::EraTable(1, season).SeasonGames = 154;
    std::vector<store::PlayerRecord> records(kRecords);
    for (int i = 0; i < kRecords; ++i) {
      store::PlayerRecord& r = records[static_cast<std::size_t>(i)];
      r.FirstName = "First" + std::to_string(i);
      // Last names come round again after 5,000 records, but the first name holds the index, so no
      // two players share a full name.
      r.LastName = "Last" + std::to_string(i % 5000);
      r.Season = static_cast<std::int16_t>(1900 + i % 120);
      r.League = 1;
      r.Team = static_cast<std::int16_t>(1 + i % 30);
      r.TeamMigrated = 251;
      r.FranchiseCode = "NYY";
      r.BattingExtra[2].G = 100;
      r.Batting(2, 2).AB = static_cast<std::int16_t>(1 + i % 699);
      // A quarter of the at-bats, rounded down: 699 give 174 hits, and 1 to 3 give none.
      r.Batting(2, 2).H = static_cast<std::int16_t>((1 + i % 699) / 4);
      r.Batting(2, 2).HR = static_cast<std::uint8_t>(i % 60);
      r.Pitching[2].G = static_cast<std::uint8_t>(1 + i % 40);
      r.Pitching[2].Outs = static_cast<std::int16_t>(1 + i % 800);
      r.Pitching[2].ER = static_cast<std::int16_t>(1 + i % 120);
      r.Fielding(6, 2) = {.G = static_cast<std::uint8_t>(1 + i % 160), .PO = 200, .A = 400, .E = 15};
    }
    // The file bears the name set in EncyclopediaNames[1]; change the two together.
    store::RecordFile(folder.Path() / "Bench Records", store::kPlayerRecordLength)
        .RewriteAll(std::span<const store::PlayerRecord>(records));
  }
  ~SeasonFile() { test::ResetProgramState(); }
};

// `cold`: the season file decoded afresh each time.
void Build(benchmark::State& state, bool cold) {
  const SeasonFile file;
  RecordBook book;
  RecordGrids grids;
  for (auto _ : state) {
    // Inside the timed part, so the cold figure includes the dropping as well as the new decoding.
    // No untimed pass goes before the loop, so a first reading in the warm run falls within its
    // five passes.
    if (cold) store::ForgetEncyclopediaFileCaches();
    EncyclopediaBoxes boxes;
    PlayerRecords(book, boxes, 20, 20, grids, {});
  }
  state.counters["batting rows"] = static_cast<double>(grids[0].Rows());
  state.counters["seasons/s"] = benchmark::Counter(static_cast<double>(kRecords) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

void BM_EncyclopediaPlayerRecordBook(benchmark::State& state) { Build(state, false); }
void BM_EncyclopediaPlayerRecordBookCold(benchmark::State& state) { Build(state, true); }
BENCHMARK(BM_EncyclopediaPlayerRecordBook)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EncyclopediaPlayerRecordBookCold)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zephra::reports
