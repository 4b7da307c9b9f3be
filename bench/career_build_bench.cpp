/*
 * Times the building of the career table from an encyclopedia file of player seasons. A fixture
 * writes the file to a temporary folder and enters it in the setup as the current encyclopedia;
 * its destructor resets the program state. The file is written once, outside the timed loop, and
 * each round builds from it again.
 */
#include <benchmark/benchmark.h>

#include <span>
#include <string>
#include <vector>

#include "reports/encyclopedia/career_build.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::reports {
namespace {

constexpr int kRecords = 100000;
constexpr int kSeasonsEach = 5;

// An encyclopedia of 100,000 player seasons: 20,000 careers of five seasons,
// every tenth name shared by two players born years apart.
struct SeasonFile {
  // As a member, the folder outlives the destructor's body, so the state that points to it is
  // reset first.
  test::TempFolder folder;
  SeasonFile() {
    test::ResetProgramState();
    store::Folders().DataRoot = folder.Path();
    store::Setup().EncyclopediaNames[1] = "Bench Careers";
    store::Setup().CurrentEncyclopedia = 1;
    std::vector<store::PlayerRecord> records(kRecords);
    for (int i = 0; i < kRecords; ++i) {
      store::PlayerRecord& r = records[static_cast<std::size_t>(i)];
      const int player = i / kSeasonsEach;
      // Player 10 takes the name of player 11. His seasons are 1970 to 1974 against 1950 to 1954,
      // both at ages 25 to 29, so the birth years come out as 1945 and 1925.
      const int name = player % 10 == 0 ? player + 1 : player;
      r.FirstName = "First" + std::to_string(name);
      r.LastName = "Last" + std::to_string(name);
      r.Season = static_cast<std::int16_t>(1950 + i % kSeasonsEach + (player % 10 == 0 ? 20 : 0));
      r.Age = static_cast<std::uint8_t>(25 + i % kSeasonsEach);
      r.Team = static_cast<std::int16_t>(1 + i % 30);
      r.TeamMigrated = 251;
      r.BattingExtra[2].G = 100;
      r.Batting(2, 2).AB = 400;
      r.Fielding(6, 2).G = 90;
    }
    // The file name must match the encyclopedia name entered in the setup above.
    store::RecordFile(folder.Path() / "Bench Careers", store::kPlayerRecordLength)
        .RewriteAll(std::span<const store::PlayerRecord>(records));
  }
  ~SeasonFile() { test::ResetProgramState(); }
};

void BM_BuildCareerEnc(benchmark::State& state) {
  const SeasonFile file;
  test::RecordingDialogs dialogs;
  for (auto _ : state) BuildCareerEnc({});
  state.counters["careers"] = static_cast<double>(Encyclopedia().CareerTable.size());
  state.counters["seasons/s"] = benchmark::Counter(static_cast<double>(kRecords) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
// The count is fixed at three rounds, so the library does not search for one.
BENCHMARK(BM_BuildCareerEnc)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zephra::reports
