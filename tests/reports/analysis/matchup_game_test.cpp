/*
 * Checks that measuring batters against pitchers leaves the loaded game alone and that it also
 * works for two teams outside a game. The first test plays 30 seeded pitches and then splits the
 * process: the child plays on undisturbed, the parent uses the matchups first, and both must
 * record the same moments. The other tests put the two teams in sides 3 and 4 and check that sides
 * 1 and 2, or the current park, are as before. All of them run with the engine's own outcome
 * function installed by the fixture.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/outcome/find_pitch_result.h"
#include "engine/step/play_next_pitch.h"
#include "game/services.h"
#include "game/state.h"
#include "reports/analysis/matchup_grids.h"
#include "reports/analysis/matchup_lists.h"
#include "reports/analysis/matchup_measure.h"
#include "reports/analysis/matchup_state.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/draws/scripted_draws.h"

namespace zephra::reports {
namespace {

// The real outcome model behind the analysis.
class MatchupOfTheDemoLeagueTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    // The service is a function pointer shared by the whole program. It is kept here and put back
    // in TearDown(), so that later tests do not run with the real outcome model.
    saved_ = game::Services().FindPitchResult;
    game::Services().FindPitchResult = engine::FindPitchResult;
  }
  void TearDown() override {
    game::Services().FindPitchResult = saved_;
    DataTreeTest::TearDown();
  }
  void (*saved_)() = nullptr;
};

// A snapshot after one pitch. Its raw bytes go through a file from one process to the other, so it
// must hold plain values only: a pointer or a string would mean nothing to the reader.
struct Moment {
  int Inning, Outs, Balls, Strikes, Runs1, Runs2, Batter, Pitcher, BattingSide;
  bool operator==(const Moment&) const = default;
};

Moment Now() {
  const game::GameCounts& c = game::Game().Counts;
  return {c.Inning, c.Outs, c.Balls, c.Strikes, c.TeamRuns[1], c.TeamRuns[2], c.CurrentBatter, c.CurrentPitcher,
          c.BattingSide};
}

std::vector<Moment> PlayToTheEnd() {
  game::GameState& g = game::Game();
  std::vector<Moment> moments;
  // The limit of 5000 steps ends the loop even if the game never finishes; the test then fails on
  // its GameOver check instead of hanging.
  for (int steps = 0; !g.GameOver && steps < 5000; ++steps) {
    engine::PlayNextPitch();
    moments.push_back(Now());
  }
  return moments;
}

// The matchup window's work in a game: display type, minimums and
// opposing players changed. The game, its cursors, sides and chances, and
// the generator (no draw) are as they were.
void LookAtTheMatchups() {
  game::GameState& g = game::Game();
  const store::Cursors cursors = store::Cursor();
  const game::OutcomeState outcome = g.Outcome;
  const Moment moment = Now();
  // A full copy of the loaded sides, kept on the heap and used below to compare each record byte
  // by byte.
  const auto sides = std::make_unique<store::LoadedSides>(store::Sides());
  {
    // The empty script is in force for this block only. The game's own generator is back before
    // play goes on, at the point where it stopped.
    test::ScriptedDraws none;
    MatchupAnalysis& m = Matchup();
    m.OpenerSide = cursors.CurrentSide;
    m.OpenerTeam = cursors.CurrentTeam;
    ActivateMatchup(m, true);
    EXPECT_FALSE(m.Frames[0].BatterGrid.Cell(2, 7).empty());
    ChangeDisplayType(m, 1);
    m.Choices.MinPa = 2;
    m.Choices.MinIp = 1;
    UpdateGrids(m);
    ChooseOpposingPitcher(m, 0, 1);
    ChooseOpposingBatter(m, 1, 2);
    ChooseOpposingBatter(m, 0, 0);
    EXPECT_FALSE(m.Frames[1].PitcherGrid.Cell(2, 6).empty());
  }
  EXPECT_EQ(store::Cursor(), cursors);
  EXPECT_EQ(g.Outcome, outcome);
  EXPECT_EQ(Now(), moment);
  EXPECT_FALSE(g.ChanceAnalysisOnly);
  // All four selectors must be back at zero. One sum is enough as long as none of them is
  // negative.
  EXPECT_EQ(g.AnalysisBatterSlot + g.AnalysisPitcherSlot + g.AnalysisBattingSide + g.AnalysisFieldingSide, 0);
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(store::Sides().SideTeam[side], sides->SideTeam[side]);
    for (int slot = 1; slot <= store::kSpareSlot; ++slot) {
      EXPECT_EQ(std::memcmp(&store::Sides().SidePlayers(side, slot), &sides->SidePlayers(side, slot),
                            sizeof(store::PlayerRecord)), 0)
          << side << "/" << slot;
    }
  }
}

// A seeded game of the demo league, 30 pitches in. From there a copy of
// the process plays it to the end untouched; this one looks at the
// matchups first and must play the same game.
TEST_F(MatchupOfTheDemoLeagueTest, AGameLookedAtMidwayPlaysOnPitchForPitch) {
  test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
  store::League().LeagueRules.RainDelays = 0;
  // Seeding comes after the game is set up, so draws made during the setup cannot shift the
  // pitches that follow.
  store::SeedRandom(11);
  for (int pitch = 0; pitch < 30; ++pitch) engine::PlayNextPitch();
  const std::filesystem::path file = folder_.Path() / "untouched";
  // The child inherits the game and the generator exactly as they are after 30 pitches. The split
  // must come before the matchups are looked at, or both processes would carry the same
  // disturbance and still agree.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::vector<Moment> moments = PlayToTheEnd();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(moments.data()), static_cast<std::streamsize>(moments.size() * sizeof(Moment)));
    // The file must be closed by hand because _exit() does not flush the stream. _exit() is used
    // so that the child skips the test's teardown and reporting, which belong to the parent.
    out.close();
    _exit(0);
  }
  int status = 0;
  // Waiting for the child ensures that its file is complete before it is read.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  LookAtTheMatchups();
  const std::vector<Moment> looked = PlayToTheEnd();
  EXPECT_TRUE(game::Game().GameOver);
  // The file has no header, so its size divided by the size of one moment gives the number of
  // pitches; with 4-byte integers a moment takes 36 bytes.
  std::vector<Moment> untouched(std::filesystem::file_size(file) / sizeof(Moment));
  std::ifstream in(file, std::ios::binary);
  in.read(reinterpret_cast<char*>(untouched.data()), static_cast<std::streamsize>(untouched.size() * sizeof(Moment)));
  // Guards against a comparison of two empty or very short recordings, which would prove nothing.
  ASSERT_GT(untouched.size(), 40u);
  EXPECT_TRUE(looked == untouched);
}

TEST_F(MatchupOfTheDemoLeagueTest, OutsideAGameTwoTeamsMeetInSidesThreeAndFour) {
  test::OpenShippedDemoLeague(drive_);
  test::LoadTeamIntoSide(1, 1);
  test::LoadTeamIntoSide(2, 41);
  const auto before = std::make_unique<store::LoadedSides>(store::Sides());
  MatchupAnalysis& m = Matchup();
  ActivateMatchup(m, false);
  const std::vector<std::string> teams = MatchupTeamEntries(m);
  ASSERT_GT(teams.size(), 3u);
  const auto load = [](int side, int team) { test::LoadTeamIntoSide(side, team); };
  // Entry 1 of the team list ends up in side 3 and entry 2 in side 4. TeamChoiceNumbers turns an
  // entry into the team number that the checks below expect there.
  ChooseMatchupTeam(m, 1, 1, load);
  ChooseMatchupTeam(m, 2, 2, load);
  {
    test::ScriptedDraws none;
    ChooseOpposingPitcher(m, 0, 0);
    ChooseOpposingBatter(m, 1, 0);
  }
  EXPECT_EQ(store::Sides().SideTeam[3], m.TeamChoiceNumbers[1]);
  EXPECT_EQ(store::Sides().SideTeam[4], m.TeamChoiceNumbers[2]);
  const store::GridTable& batters = m.Frames[0].BatterGrid;
  ASSERT_GT(batters.Rows(), 2);
  for (int row = 2; row < batters.Rows(); ++row) {
    // The cell holds text, and std::stod throws if it is not a number, which fails the test. The
    // range from 10 to 45 is wide: it catches nonsense, not small shifts.
    const double hits = std::stod(batters.Cell(row, 7));
    EXPECT_GT(hits, 10) << batters.Cell(row, 2);
    EXPECT_LT(hits, 45) << batters.Cell(row, 2);
  }
  EXPECT_FALSE(m.Frames[1].PitcherGrid.Cell(2, 6).empty());
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(store::Sides().SideTeam[side], before->SideTeam[side]);
    for (int slot = 1; slot <= store::kSpareSlot; ++slot) {
      EXPECT_EQ(std::memcmp(&store::Sides().SidePlayers(side, slot), &before->SidePlayers(side, slot),
                            sizeof(store::PlayerRecord)), 0);
      EXPECT_EQ(std::memcmp(&store::Sides().SidePlayers2(side, slot), &before->SidePlayers2(side, slot),
                            sizeof(store::PlayerRecord2)), 0);
    }
  }
}

// Outside a game the home team's park counts, whichever way the pair is
// measured, and the game's park is put back.
TEST_F(MatchupOfTheDemoLeagueTest, OutsideAGameTheHomeTeamsParkMovesTheHomeRuns) {
  test::OpenShippedDemoLeague(drive_);
  test::LoadTeamIntoSide(3, 1);
  test::LoadTeamIntoSide(4, 41);
  store::League().LeagueRules.ParkEffects = 1;
  MatchupAnalysis& m = Matchup();
  m.InGame = false;
  BuildBatterList(m, 3);
  BuildPitcherList(m, 4);
  ASSERT_FALSE(m.BatterList[3].empty());
  ASSERT_FALSE(m.PitcherList[4].empty());
  const int batter = m.BatterList[3][0], pitcher = m.PitcherList[4][0];
  const store::TeamRecord& home = store::Teams(41);
  store::ParkRecord& park = store::Parks(home.HomePark);
  const auto homeRuns = [&](int factor) {
    // Both hands are set for the home team's own season, so the factor applies whichever way the
    // pair is measured. The change goes into the shared park table, and the pair is then measured
    // afresh.
    for (const int hand : {1, 2}) park.HomeRunFactors(home.Season, hand) = static_cast<std::uint8_t>(factor);
    return MeasureMatchup(false, 3, batter, 4, pitcher).HomeRunChance;
  };
  // A known park is set first, so that the last check can tell whether measuring put it back.
  store::Ballparks().CurrentPark = 1;
  const double neutral = homeRuns(100);
  const double doubled = homeRuns(200);
  EXPECT_GT(neutral, 0);
  // His own park (the same one) is taken out: 2 / 1.5 of the neutral chance.
  EXPECT_GT(doubled, 1.2 * neutral);
  EXPECT_EQ(store::Ballparks().CurrentPark, 1);
}

}  // namespace
}  // namespace zephra::reports
