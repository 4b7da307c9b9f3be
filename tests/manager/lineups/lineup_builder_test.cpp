/*
 * Tests how a computer manager fills vacant positions and then improves the arrangement. Most
 * cases hold all positions but one with pre-set players, add a few candidates who differ in the
 * trait under test, run `BuildComputerLineup` and read the winner with `At`. The build also
 * settles the opposing hand, the designated hitter rule and the primary positions, which have
 * tests of their own. `ImproveDefensiveAlignment` is called directly on a finished set of
 * fielders. Cases that loop inside a test reset the program state and call `SetUp` again, since
 * the fixture prepares only the first pass.
 */
#include <gtest/gtest.h>

#include "game/state.h"
#include "manager/lineups/lineup_builder.h"
#include "manager/state.h"
#include "store/formulas/usage/side_usage_tables.h"
#include "store/basics/random.h"
#include "store/state/state.h"
#include "support/fixtures/lineup_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::manager {
namespace {

class LineupBuilderTest : public test::LineupTest {};

TEST_F(LineupBuilderTest, OnATieTheLaterSlotTakesThePosition) {
  HoldAllPositionsBut(6);
  // Two candidates alike in everything but their slot, so the order of the slots alone decides.
  Extra(10);
  Extra(20);
  Lineups().OpposingPitcherHand = 2;
  BuildComputerLineup();
  EXPECT_EQ(At(6), 20);
  for (int position = 2; position <= 9; ++position) {
    if (position != 6) {
      // Pre-set players sit at slot 89 + position, from 91 for the catcher to 98 in right field,
      // clear of the candidates' low slots.
      EXPECT_EQ(At(position), 89 + position) << "pre-set positions stay";
    }
  }
}

TEST_F(LineupBuilderTest, ALeftHandedThrowerOffTheChartIsNoInfielderAfter1920) {
  struct Case {
    int season;
    int position;
    bool leftHanderWins;
  };
  // The left-hander has 100 games against 10, so he loses only where the rule bars him: at second,
  // third and short in 1921. The 1920 season and first base show where the rule stops.
  for (const Case c : {Case{1921, 6, false}, Case{1921, 4, false}, Case{1921, 5, false}, Case{1920, 6, true},
                       Case{1921, 3, true}}) {
    SCOPED_TRACE(testing::Message() << c.season << ", position " << c.position);
    test::ResetProgramState();
    SetUp();
    // The season is set on the team and on both candidates, so that all of them belong to the same
    // year.
    store::Teams(kTeam).Season = static_cast<std::int16_t>(c.season);
    HoldAllPositionsBut(c.position);
    Fielder(10, c.position, 100, "L").Season = static_cast<std::int16_t>(c.season);
    Fielder(11, c.position, 10, "R").Season = static_cast<std::int16_t>(c.season);
    Lineups().OpposingPitcherHand = 2;
    BuildComputerLineup();
    EXPECT_EQ(At(c.position), c.leftHanderWins ? 10 : 11);
  }
}

TEST_F(LineupBuilderTest, ALeftHandedThrowerIsStillChosenWhenNobodyElseCan) {
  HoldAllPositionsBut(2);
  // The only candidate. Throwing left-handed counts against a catcher but must not leave the
  // position empty.
  Fielder(10, 2, 100, "L");
  Lineups().OpposingPitcherHand = 2;
  BuildComputerLineup();
  EXPECT_EQ(At(2), 10);
}

// Game 2 of a doubleheader: the catcher of game 1 (a streak of 1) sits
// unless he caught at least 140 x season factor + 2 x streak games.
TEST_F(LineupBuilderTest, TheSecondGameOfADoubleheaderRestsTheFirstGamesCatcher) {
  struct Case {
    int gameOfDay;
    int caught;
    bool regularCatches;
  };
  // With a season factor of 1 the bar is 140 + 2 x 1 = 142 games: 141 sits and 143 catches. The
  // last case repeats 130 games in game 1 of the day, where the rule does not apply.
  for (const Case c : {Case{2, 130, false}, Case{2, 141, false}, Case{2, 143, true}, Case{1, 130, true}}) {
    SCOPED_TRACE(testing::Message() << "game " << c.gameOfDay << ", " << c.caught << " games caught");
    test::ResetProgramState();
    SetUp();
    store::League().ScheduleCount = 3;
    store::League().Schedule[3].GameOfDay = static_cast<std::uint8_t>(c.gameOfDay);
    // The current game is an index into the schedule and must name the entry whose `GameOfDay` was
    // just set.
    game::Game().CurrentScheduleGame = 3;
    HoldAllPositionsBut(2);
    Fielder(10, 2, c.caught).ConsecutiveGamesCaught = 1;
    Fielder(11, 2, 60);
    Lineups().OpposingPitcherHand = 2;
    BuildComputerLineup();
    EXPECT_EQ(At(2), c.regularCatches ? 10 : 11);
  }
}

TEST_F(LineupBuilderTest, OutsideAGameWithNoOpposingPitcherTheLineupFacesARightHander) {
  HoldAllPositionsBut(6);
  Fielder(10, 6, 100);
  Fielder(11, 6, 90).LimitBattingVsRHP = 1;
  // 0 stands for no known pitcher. The build writes 2, a right-hander, back into the state, so
  // later steps see the same hand.
  Lineups().OpposingPitcherHand = 0;
  BuildComputerLineup();
  EXPECT_EQ(Lineups().OpposingPitcherHand, 2);
  EXPECT_EQ(At(6), 10);
}

TEST_F(LineupBuilderTest, HumanSubstitutionsLeaveAComputerSidesGapsDuringPlay) {
  game::GameState& game = game::Game();
  game.GameInProgress = true;
  game.GameUnderWay = true;
  game.PlayWithoutScreen = false;
  game.SideManagerType[1] = game::ManagerType::Computer;
  game.SideManagerType[2] = game::ManagerType::Human;
  // With the setting on, the build leaves the vacancy at 0 for the human to fill. Nothing else
  // changes before the second call, so the setting alone accounts for the difference.
  store::Setup().HumanSubsOnly = 1;
  HoldAllPositionsBut(6);
  Fielder(10, 6, 100);
  BuildComputerLineup();
  EXPECT_EQ(At(6), 0);
  store::Setup().HumanSubsOnly = 0;
  BuildComputerLineup();
  EXPECT_EQ(At(6), 10);
}

// Before the first pitch an infielder without a game at his position makes
// the whole build repeat, at most 50 times; then the last build stands.
TEST_F(LineupBuilderTest, BeforeTheFirstPitchABadBuildIsMadeAgain) {
  // Returns the number of random draws one call made, which stands in for the number of builds, as
  // these cannot be seen from outside.
  const auto drawsOfBuild = [&](int gamesAtShortstop) {
    test::ResetProgramState();
    SetUp();
    BeforeFirstPitch();
    OpposingStarter("R");
    HoldAllPositionsBut(6);
    for (int position = 2; position <= 9; ++position) {
      // Gives the held fielders games at their positions, so that only the shortstop can make a
      // build count as bad.
      if (position != 6) store::Sides().SidePlayers(kSide, 89 + position).Fielding(position, 1).G = 50;
    }
    Extra(10).Fielding(6, 1).G = static_cast<std::uint8_t>(gamesAtShortstop);
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    BuildComputerLineup();
    EXPECT_EQ(At(6), 10) << "the only candidate";
    return draws.Log().size();
  };
  const std::size_t good = drawsOfBuild(3);
  const std::size_t bad = drawsOfBuild(0);
  // If a good build took 10 draws, the bad one must take more than 400 and fewer than 1000. That
  // leaves room for 51 builds of growing length but excludes both a single build and an endless
  // retry.
  EXPECT_GT(bad, 40 * good) << "51 builds, each drawing more than the last";
  EXPECT_LT(bad, 100 * good);
}

// Before a game 60 games into the season: a part-timer (65 real games in
// left field, first on its chart) and the regular (135 games, second on
// it). The part-timer starts while he keeps near his real-life pace, but
// not once he has batted half again past it, however the draws fall.
TEST_F(LineupBuilderTest, APartTimerFirstOnTheChartSitsOncePastHisPace) {
  constexpr int kPartTimer = 10;
  constexpr int kRegular = 11;
  struct Case {
    const char* name;
    int partTimerReplayAtBats;  // 68 keep his pace of 180 a season
    int starter;
  };
  // Ten seeds for each case, because the choice involves chance and one seed might give the right
  // starter by luck.
  for (const Case& k : {Case{"on his pace", 68, kPartTimer}, Case{"three times his pace", 200, kRegular}}) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE(testing::Message() << k.name << ", seed " << seed);
      test::ResetProgramState();
      SetUp();
      BeforeFirstPitch();
      OpposingStarter("R");
      HoldAllPositionsBut(7);
      for (int position = 2; position <= 9; ++position) {
        if (position != 7) store::Sides().SidePlayers(kSide, 89 + position).Fielding(position, 1).G = 50;
      }
      // 30 wins and 30 losses make the 60 games played. Over a 162-game season 180 at-bats come to
      // about 67 by then, so 68 is on pace and 200 is about three times it. The regular's 540 come
      // to 200, and his 150 are well within that.
      store::Teams(kTeam).Wins = 30;
      store::Teams(kTeam).Losses = 30;
      const auto outfielder = [&](int slot, int games, int depth, int target, int replayAtBats) {
        store::PlayerRecord& p = Fielder(slot, 7, games);
        // A higher rank comes first on the chart: the part-timer's 7 beats the regular's 6.
        p.DepthRank(7, 2) = static_cast<std::uint8_t>(depth);
        p.TargetAtBats = static_cast<std::int16_t>(target);
        p.Batting(2, 2).AB = static_cast<std::int16_t>(replayAtBats);
        // From here down both men get the same values, so games, chart rank, target and at-bats
        // are all that separates them.
        p.BattingExtra[2].G = 50;
        p.Fielding(7, 2).G = 50;
        p.ConsecutiveDaysPlayed = 5;
        store::UsageTables().SideScaledValues(kSide, slot) = 20;
      };
      outfielder(kPartTimer, 65, 7, 180, k.partTimerReplayAtBats);
      outfielder(kRegular, 135, 6, 540, 150);
      // Seeded last, after the reset and the set-up, so that the build starts from the seed's
      // first draw.
      store::SeedRandom(seed);
      BuildComputerLineup();
      EXPECT_EQ(At(7), k.starter);
    }
  }
}

TEST_F(LineupBuilderTest, TheDesignatedHitterIsChosenOnlyUnderTheRule) {
  for (const bool rule : {false, true}) {
    SCOPED_TRACE(rule ? "with the designated hitter" : "without");
    test::ResetProgramState();
    SetUp();
    store::League().LeagueRules.UseDHByLeague[1] = rule ? 1 : 0;
    // No position has number 0, so this holds all of 2 to 9 and leaves only the designated hitter
    // open.
    HoldAllPositionsBut(0);
    // A first baseman by his games, but ranked on the chart for position 10, where the designated
    // hitter is kept.
    Fielder(10, 3, 150).DepthRank(10, 2) = 7;
    Lineups().OpposingPitcherHand = 2;
    BuildComputerLineup();
    EXPECT_EQ(game::Game().Lineup.UseDHThisGame, rule);
    EXPECT_EQ(game::Game().Lineup.LineupSpotCount[kSide], rule ? 10 : 9);
    EXPECT_EQ(At(10), rule ? 10 : 0);
  }
}

TEST_F(LineupBuilderTest, ThePrimaryPositionTakesTheLowerOnATieAnd10WithNoGames) {
  HoldAllPositionsBut(0);
  store::PlayerRecord& p = Extra(10);
  // Equal games at 4 and 7 must give 4. Slot 11 has no games anywhere and gets 10.
  p.Fielding(4, 1).G = 30;
  p.Fielding(7, 1).G = 30;
  Extra(11);
  Lineups().OpposingPitcherHand = 2;
  BuildComputerLineup();
  EXPECT_EQ(Roster().PrimaryPosition(kSide, 10), 4);
  EXPECT_EQ(Roster().PrimaryPosition(kSide, 11), 10);
}

// The second baseman rates better at short and the shortstop at second:
// they trade places, unless the date's actual lineup put them there.
TEST_F(LineupBuilderTest, FieldersTradePlacesWhereTheyRateBetter) {
  for (const bool actualLineup : {false, true}) {
    SCOPED_TRACE(actualLineup ? "the actual lineup" : "a computer lineup");
    test::ResetProgramState();
    SetUp();
    game::Game().SideManagerType[kSide] = game::ManagerType::Computer;
    HoldAllPositionsBut(0);
    for (int position = 2; position <= 9; ++position) {
      store::Sides().SidePlayers(kSide, 89 + position).Range[position] = 5;
    }
    store::PlayerRecord& second = store::Sides().SidePlayers(kSide, 93);
    store::PlayerRecord& shortstop = store::Sides().SidePlayers(kSide, 95);
    // Clears the other positions too, so that no third place tempts either man. Staying put rates
    // 3 + 4 = 7 and trading rates 7 + 8 = 15.
    second.Range = {};
    shortstop.Range = {};
    second.Range[4] = 3;
    second.Range[6] = 8;
    shortstop.Range[4] = 7;
    shortstop.Range[6] = 4;
    game::GameCounts& c = game::Game().Counts;
    c.BattingOrder(kSide, 1) = 93;
    // Only slot 93 is given a batting spot. Its recorded position has to move from 4 to 6 with
    // him, or the order and the field would disagree.
    c.BattingOrderPosition(kSide, 1) = 4;
    if (actualLineup) {
      // Records the present fielders as the actual lineup; matching it is what blocks the trade.
      for (int position = 2; position <= 9; ++position) Lineups().ActualLineupFielders[kSide][position] = At(position);
    }
    ImproveDefensiveAlignment();
    EXPECT_EQ(At(4), actualLineup ? 93 : 95);
    EXPECT_EQ(At(6), actualLineup ? 95 : 93);
    EXPECT_EQ(c.BattingOrderPosition(kSide, 1), actualLineup ? 4 : 6);
  }
}

}  // namespace
}  // namespace zephra::manager
