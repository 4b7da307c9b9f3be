#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "game/state.h"
#include "season/autoplay/autoplay_run.h"
#include "season/autoplay/autoplay_state.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/records/players/player_record.h"
#include "store/state/sides.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/season_fidelity.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::season {
namespace {

constexpr int kGames = 100;

struct Substitutes {
  int pinchHitters = 0;
  int pinchRunners = 0;
};

// The pinch hitters and runners of the game just played, read from the box
// score's position codes ("PH", "PH-LF", "PR-DH").
void CountSubstitutes(Substitutes& s) {
  const game::LineupState& lineup = game::Game().Lineup;
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const std::string_view code = lineup.SubstituteCodes(side, slot).View();
      s.pinchHitters += code.starts_with("PH");
      s.pinchRunners += code.starts_with("PR");
    }
  }
}

// The real season's sacrifice hits are kept apart from its batting lines.
double RealSacrificeHits(const std::vector<store::PlayerRecord>& players) {
  double hits = 0;
  for (const store::PlayerRecord& p : players) hits += p.BattingExtra[1].SeasonSH;
  return hits;
}

// Each team game has one starting pitcher.
double TeamGames(const std::vector<store::PlayerRecord>& players, int set) {
  double games = 0;
  for (const store::PlayerRecord& p : players) games += p.Pitching[set].GS;
  return games;
}

// The shipped demo league's first scheduled games played between computer
// managers, one game a call as the run takes them; the computer's in-game
// calls per team game printed beside the real season's rates.
void BM_ComputerManagedFirstGames(benchmark::State& state) {
  const test::TempFolder folder;
  for (auto _ : state) {
    test::ResetProgramState();
    test::RecordingDialogs dialogs;
    test::OpenShippedDemoLeague(folder.Path() / "drive");
    store::LoadSchedule();
    store::SeedRandom(1);
    const int games = test::MarkComputerGames(kGames);
    Substitutes subs;
    AutoplayRun& run = RunState();
    run.TimerContinuation = false;
    do {
      PlayCommandChosen();
      if (game::Game().CurrentScheduleGame != 0) CountSubstitutes(subs);
      run.TimerContinuation = true;
    } while (run.AutoPlayTimerOn);

    const std::vector<store::PlayerRecord> players = test::LeaguePlayers();
    const test::LeagueLine real = test::SumStatSet(players, 1);
    const test::LeagueLine replay = test::SumStatSet(players, 2);
    const double realGames = TeamGames(players, 1);
    const double teamGames = TeamGames(players, 2);
    std::printf("%-26s %9s %9s\n", "per team game", "real", "computer");
    std::printf("%-26s %9.3f %9.3f\n", "stolen bases", real.SB / realGames, replay.SB / teamGames);
    std::printf("%-26s %9.3f %9.3f\n", "caught stealing", real.CS / realGames, replay.CS / teamGames);
    std::printf("%-26s %9.3f %9.3f\n", "sacrifice hits", RealSacrificeHits(players) / realGames,
                replay.Batting.SH / teamGames);
    std::printf("%-26s %9.3f %9.3f\n", "intentional walks", real.Batting.IBB / realGames,
                replay.Batting.IBB / teamGames);
    std::printf("%-26s %9s %9.3f\n", "pinch hitters", "-", subs.pinchHitters / teamGames);
    std::printf("%-26s %9s %9.3f\n", "pinch runners", "-", subs.pinchRunners / teamGames);
    state.counters["games"] = games;
  }
  test::ResetProgramState();
}
BENCHMARK(BM_ComputerManagedFirstGames)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace zephra::season
