/*
 * Autoplays the first hundred scheduled games of the demo league from a fixed seed, one game per
 * call, checking each game's status and books as it ends. Each game's batting lines are summed
 * straight after it, and the totals are printed as rates beside two era rows, for reading only,
 * since nothing asserts on them. The same games are then played again from a second copy of the
 * league, and the line scores of both passes must be equal.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/helpers/game_lines.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "season/autoplay/autoplay_run.h"
#include "season/autoplay/autoplay_state.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/game_balance.h"
#include "support/line_score.h"

namespace zephra::season {
namespace {

constexpr int kGames = 100;
constexpr std::uint64_t kSeed = 1913;

// The league's batting in the games played, summed from each game's lines.
struct LeagueBatting {
  double Runs = 0;
  double TeamGames = 0;
  double PA = 0;
  double H = 0;
  double HR = 0;
  double BB = 0;
  double K = 0;
};

// Reads the game still held in the shared game state, so it has to run once after each game and
// before the next call plays another.
void AddGame(LeagueBatting& sum) {
  const game::GameCounts& c = game::Game().Counts;
  for (int side = 1; side <= 2; ++side) {
    sum.Runs += c.TeamRuns[side];
    // Counts one per side, so 100 games give 200 team games, the divisor for runs per team game.
    sum.TeamGames += 1;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(side, slot)) continue;
      const store::BattingStatLine b = game::GameBatting(side, slot);
      // Plate appearances are put together from their parts: 4 at-bats, 1 walk and 1 sacrifice fly
      // make 6.
      sum.PA += b.AB + b.BB + b.HBP + b.SH + b.SF;
      sum.H += b.H;
      sum.HR += b.HR;
      sum.BB += b.BB;
      sum.K += b.K;
    }
  }
}

class DemoLeagueRunTest : public test::DataTreeTest {
 protected:
  // The first scheduled games of a fresh copy of the demo league, between
  // computer managers with no screen, one game a call as the run takes
  // them; each game's books checked as it ends. Returns the line scores.
  std::vector<std::string> PlayFirstGames(const std::filesystem::path& drive, LeagueBatting& batting) {
    // The test runs this twice in one process, so state left by the first pass must be gone before
    // the second or the replay could differ.
    test::ResetProgramState();
    test::OpenShippedDemoLeague(drive);
    store::LoadSchedule();
    store::LeagueTables& league = store::League();
    league.LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    const int marked = test::MarkFirstScheduledGames(kGames);
    EXPECT_EQ(marked, kGames);
    store::SeedRandom(kSeed);
    std::vector<std::string> lines;
    AutoplayRun& run = RunState();
    // False for the first call, which begins the run as a command; the loop sets it true so later
    // calls carry the same run on.
    run.TimerContinuation = false;
    do {
      PlayCommandChosen();
      run.TimerContinuation = true;
      const int n = game::Game().CurrentScheduleGame;
      // No current game means the call found nothing left to play, so no line is added.
      if (n == 0) break;
      EXPECT_TRUE(store::HasStatus(league.Schedule[n], 'P')) << "game " << n << " did not end";
      for (const std::string& fault : test::GameBalanceFaults()) ADD_FAILURE() << "game " << n << ": " << fault;
      lines.push_back(test::LineScore());
      // The bound lets one game too many through: a run that fails to stop yields 101 lines and
      // fails the caller's count check instead of looping on.
      AddGame(batting);
    } while (run.AutoPlayTimerOn && static_cast<int>(lines.size()) <= kGames);
    return lines;
  }
};

// A rate per 1000 at-bats of an era row as a rate per plate appearance.
double PerPlateAppearance(const store::EraRecord& era, double rate) {
  // The divisor is the plate appearances that go with 1000 at-bats. With walks 90, hit batters 10
  // and sacrifices 5 and 5 it is 1110, so a hit rate of 250 becomes about 0.225.
  return rate / (1000 + era.WalkRate + era.HitByPitchRate + era.SacrificeHitRate + era.SacrificeFlyRate);
}

TEST_F(DemoLeagueRunTest, TheFirstHundredGamesEndBalancedAndReplayFromTheirSeed) {
  LeagueBatting batting;
  const std::vector<std::string> first = PlayFirstGames(drive_, batting);
  ASSERT_EQ(static_cast<int>(first.size()), kGames);
  // Records with visitor team 0 hold no game and are passed over; any other record still at 'N'
  // was marked but left unplayed.
  for (int n = 1; n <= store::League().ScheduleCount; ++n) {
    const store::ScheduleRecord& game = store::League().Schedule[n];
    EXPECT_FALSE(game.VisitorTeam != 0 && store::HasStatus(game, 'N')) << "game " << n << " was not played";
  }

  std::printf("%-16s %8s %8s %8s\n", "per PA", "run", "2019 L1", "2019 L2");
  const store::EraRecord& l1 = game::EraRow(1, 2019);
  const store::EraRecord& l2 = game::EraRow(2, 2019);
  std::printf("%-16s %8.3f %8.3f %8.3f\n", "runs/team game", batting.Runs / batting.TeamGames, l1.RunsPerGame,
              l2.RunsPerGame);
  const auto row = [&](const char* name, double count, double rate1, double rate2) {
    std::printf("%-16s %8.4f %8.4f %8.4f\n", name, count / batting.PA, PerPlateAppearance(l1, rate1),
                PerPlateAppearance(l2, rate2));
  };
  row("hits", batting.H, l1.HitsRate, l2.HitsRate);
  row("home runs", batting.HR, l1.HomeRunRate, l2.HomeRunRate);
  row("walks", batting.BB, l1.WalkRate, l2.WalkRate);
  row("strikeouts", batting.K, l1.StrikeoutRate, l2.StrikeoutRate);

  LeagueBatting again;
  // The second pass gets its own folder, so it does not start from the files the first has
  // written; its batting sums are not looked at.
  EXPECT_EQ(PlayFirstGames(drive_ / "again", again), first);
}

}  // namespace
}  // namespace zephra::season
