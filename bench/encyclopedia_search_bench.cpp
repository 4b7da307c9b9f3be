/*
 * Times the encyclopedia's season search by at-bats over 100,000 generated seasons. Two choices
 * make four benchmarks: the AB box blank or set to 650, and the decoded season file kept or
 * dropped before each pass. SeasonFile loads the name tables and writes the records once; Search
 * then fills the box and runs the search in a loop, and reads its counters from what the last pass
 * left.
 */
#include <benchmark/benchmark.h>

#include <span>
#include <string>
#include <vector>

#include "narration/vocabulary/report_names.h"
#include "narration/startup_tables.h"
#include "reports/encyclopedia/grids/season_search.h"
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

// An encyclopedia of 100,000 batting seasons with 1 to 699 at-bats.
struct SeasonFile {
  test::TempFolder folder;
  SeasonFile() {
    test::ResetProgramState();
    narration::LoadNameTables();
    narration::LoadStatNames();
    narration::LoadReportNames();
    store::Folders().DataRoot = folder.Path();
    // The season file below is written under this same name in the data root; change the two
    // together.
    store::Setup().EncyclopediaNames[1] = "Bench Seasons";
    store::Setup().CurrentEncyclopedia = 1;
    std::vector<store::PlayerRecord> records(kRecords);
    for (int i = 0; i < kRecords; ++i) {
      store::PlayerRecord& r = records[static_cast<std::size_t>(i)];
      r.FirstName = "First" + std::to_string(i);
      r.LastName = "Last" + std::to_string(i % 5000);
      r.Season = static_cast<std::int16_t>(1900 + i % 120);
      r.Team = static_cast<std::int16_t>(1 + i % 30);
      r.TeamMigrated = 251;
      r.FranchiseCode = "NYY";
      r.BattingExtra[2].G = 100;
      // At-bats run from 1 to 699 and start again: 100,000 records make 143 full rounds and 43
      // more that reach only 43 at-bats. Each round has 50 seasons of 650 or more, so 7,150
      // seasons meet a minimum of 650.
      r.Batting(2, 2).AB = static_cast<std::int16_t>(1 + i % 699);
      r.Batting(2, 2).H = static_cast<std::int16_t>((1 + i % 699) / 4);
      r.Fielding(6, 1).G = 90;
    }
    store::RecordFile(folder.Path() / "Bench Seasons", store::kPlayerRecordLength)
        .RewriteAll(std::span<const store::PlayerRecord>(records));
  }
  ~SeasonFile() { test::ResetProgramState(); }
};

// `ab`: the AB box; `cold`: the season file decoded afresh each time.
void Search(benchmark::State& state, const char* ab, bool cold) {
  // Not named again, but it must live to the end: it holds the folder of the season file, and its
  // destructor resets the program state.
  const SeasonFile file;
  EncyclopediaSearch search;
  EncyclopediaBoxes boxes;
  for (auto _ : state) {
    if (cold) store::ForgetEncyclopediaFileCaches();
    // Filled again on each pass because the search leaves the raised minimum in the box; without
    // this a blank search would start from 650 on the second pass.
    boxes.ABText = ab;
    SeasonDisplayPlayer(search, boxes);
  }
  state.counters["rows"] = static_cast<double>(search.FoundRecords.size());
  // std::stod throws on an empty string, so a box left blank is counted as 0.
  state.counters["AB reached"] = std::stod(boxes.ABText.empty() ? "0" : boxes.ABText);
  state.counters["seasons/s"] = benchmark::Counter(static_cast<double>(kRecords) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

// A blank AB box finds every season: the minimum is raised to 650.
void BM_EncyclopediaBattingSearchRaised(benchmark::State& state) { Search(state, "", false); }
void BM_EncyclopediaBattingSearchRaisedCold(benchmark::State& state) { Search(state, "", true); }
// AB 650 typed: the same rows, nothing to raise.
void BM_EncyclopediaBattingSearch(benchmark::State& state) { Search(state, "650", false); }
void BM_EncyclopediaBattingSearchCold(benchmark::State& state) { Search(state, "650", true); }
BENCHMARK(BM_EncyclopediaBattingSearchRaised)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EncyclopediaBattingSearchRaisedCold)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EncyclopediaBattingSearch)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EncyclopediaBattingSearchCold)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zephra::reports
