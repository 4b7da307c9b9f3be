#include <benchmark/benchmark.h>

#include <set>

#include "engine/start/initialize_game.h"
#include "engine/step/play_next_pitch.h"
#include "engine/turns/game_over.h"
#include "game/state.h"
#include "manager/lineups/starting_lineups.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::engine {
namespace {

constexpr int kGames = 100;

struct Usage {
  double starts = 0;
  double starterOuts = 0;
  double relievers = 0;
};

// The real season's usage of the teams' staffs: relief appearances per start,
// and innings per start of the pitchers who never relieved (the lines do not
// split a swingman's innings between his starts and his relief).
Usage RealUsage(const std::set<int>& teams) {
  Usage real;
  double pureStarts = 0;
  for (const int team : teams) {
    test::LoadTeamIntoSide(1, team);
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(1, slot)) continue;
      const store::PitchingStatLine& line = store::Sides().SidePlayers(1, slot).Pitching[1];
      real.starts += line.GS;
      real.relievers += line.G - line.GS;
      if (line.GS > 0 && line.G == line.GS) {
        pureStarts += line.GS;
        real.starterOuts += line.Outs;
      }
    }
  }
  real.starterOuts = pureStarts > 0 ? real.starterOuts / pureStarts * real.starts : 0;
  return real;
}

// The first hundred games of the demo schedule played without a screen by
// computer managers and posted as autoplay posts them, so rest and rotation
// carry from game to game; reports how long starters last and how many
// relievers a side uses, beside the same figures of the teams' real season.
void BM_FirstHundredDemoGamesPitching(benchmark::State& state) {
  for (auto _ : state) {
    test::TempFolder folder;
    test::ResetProgramState();
    test::OpenShippedDemoLeague(folder.Path() / "drive");
    store::LoadSchedule();
    store::LeagueTables& league = store::League();
    std::set<int> teams;
    for (int n = 1; n <= kGames && n <= league.ScheduleCount; ++n) {
      teams.insert(league.Schedule[n].VisitorTeam);
      teams.insert(league.Schedule[n].HomeTeam);
    }
    const Usage real = RealUsage(teams);
    store::SeedRandom(1);
    Usage played;
    game::GameState& g = game::Game();
    for (int n = 1; n <= kGames && n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& entry = league.Schedule[n];
      g.GameInProgress = true;
      g.GameType = game::GameKind::League;
      g.CurrentMonth = entry.Month;
      g.CurrentDay = entry.Day;
      test::LoadTeamIntoSide(1, entry.VisitorTeam);
      test::LoadTeamIntoSide(2, entry.HomeTeam);
      InitializeGame();
      g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
      manager::SetGameLineups();
      g.CurrentScheduleGame = n;
      g.PlayWithoutScreen = true;
      while (!g.GameOver) PlayNextPitch();
      for (int side = 1; side <= 2; ++side) {
        played.starts += 1;
        played.starterOuts += store::Sides().SidePlayers(side, g.PitchersUsed(side, 1)).Pitching[3].Outs;
        played.relievers += g.PitchersUsedCount[side] - 1;
      }
      RunGameOverSequence();
    }
    state.counters["played IP/start"] = played.starterOuts / 3 / played.starts;
    state.counters["played relievers/game"] = played.relievers / played.starts;
    state.counters["real IP/start"] = real.starterOuts / 3 / real.starts;
    state.counters["real relievers/game"] = real.relievers / real.starts;
    test::ResetProgramState();
  }
}
BENCHMARK(BM_FirstHundredDemoGamesPitching)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zephra::engine
