/*
 * Drives DecidePause with a hand-built game state and checks which plays, scores and season totals
 * stop the game. SetUp lays out one half-inning, a test then switches on rules in rules_ and
 * writes the counters they read, and Decide runs the decision on the shared game and side tables.
 * The rules, the memory of runs batted in and the requests are fixture members, so what one
 * decision leaves in them reaches the next Decide of the same test.
 */
#include "season/rules/pause_rules.h"

#include <gtest/gtest.h>

#include "support/allocation_counter.h"
#include "support/fixtures/store_test.h"

namespace zephra::season {
namespace {

using game::ResultCode;

// One play of a game between teams 1 (visitors) and 2, team 1 a pause
// team; the batter is slot 1 of the visitors, the pitcher slot 1 of the home side.
class PauseRulesTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Sides().SideTeam[1] = 1;
    store::Sides().SideTeam[2] = 2;
    // Indexed by team number, not by side; the two agree here only because side 1 holds team 1.
    rules_.PauseTeamFlags[1] = 255;
    game::GameCounts& c = g().Counts;
    c.BattingSide = 1;
    c.FieldingSide = 2;
    c.Inning = 3;
    c.Outs = 1;
    g().Records.VideoBattingSide = 1;
    g().Records.VideoFieldingSide = 2;
    g().Records.VideoBatterSlot = 1;
    g().Records.VideoPitcherSlot = 1;
  }

  static game::GameState& g() { return game::Game(); }
  static store::PlayerRecord& Batter() { return store::Sides().SidePlayers(1, 1); }

  // Gives each side one hit as well, so that no score set here describes a hitless game.
  void Score(int visitors, int home) {
    g().Counts.TeamRuns[1] = visitors;
    g().Counts.TeamRuns[2] = home;
    g().Counts.TeamHits[1] = g().Counts.TeamHits[2] = 1;
  }

  // Not a pure query: a call can use up NextPlayRequested, and repeating it with the same totals
  // can give another answer. The number and order of Decide calls in a test therefore matter.
  bool Decide() { return DecidePause(g(), store::Sides(), rules_, rbi_, requests_); }

  store::LeagueRulesRecord rules_;
  RbiSeen rbi_;
  PauseRequests requests_;
};

TEST_F(PauseRulesTest, BlowoutsSkipAGrandSlamButNextStillPausesAfterTheNextPlay) {
  rules_.PauseGrandSlam = 1;
  rules_.SkipPausesInBlowouts = 1;
  // Five runs apart counts as a blowout and silences the grand slam rule; at 4-4 the same play
  // pauses.
  Score(9, 4);
  g().Play.Result = ResultCode::HomeRun;
  g().Play.BasesBeforePlay = game::BaseState::Loaded;
  EXPECT_FALSE(Decide());
  Score(4, 4);
  EXPECT_TRUE(Decide()) << "a grand slam in a close game pauses";

  Score(9, 4);
  g().Play.Result = ResultCode::Ball;
  // The request gets through although the score is a blowout again and a ball meets no rule set
  // here. Taking it clears the flag, so the identical call that follows finds nothing to pause
  // for.
  requests_.NextPlayRequested = true;
  EXPECT_TRUE(Decide());
  EXPECT_FALSE(requests_.NextPlayRequested) << "Next pauses once";
  EXPECT_FALSE(Decide());
}

TEST_F(PauseRulesTest, InningScoreRulesPauseOnlyAtTheTopOfTheInning) {
  // The stored number is one more than the widest margin that pauses: 1 accepts only a margin of
  // 0, so 3-2 fails, and 0 is left to mean no rule.
  rules_.PauseScoreWithin[3] = 1;  // inning 7: tied
  struct Case {
    int visitors, home, inning, battingSide, outs;
    bool paused;
  } cases[] = {
      {2, 2, 7, 1, 0, true},   // tied at the top of the 7th
      {3, 2, 7, 1, 0, false},  // one run apart
      {2, 2, 6, 1, 0, false},  // the 6th has no rule
      {2, 2, 7, 2, 0, false},  // bottom of the inning
      {2, 2, 7, 1, 1, false},  // an out already made
  };
  for (const Case& c : cases) {
    Score(c.visitors, c.home);
    g().Counts.Inning = c.inning;
    g().Counts.BattingSide = c.battingSide;
    // Sides are numbered 1 and 2, so 3 minus one of them is the other.
    g().Counts.FieldingSide = 3 - c.battingSide;
    g().Counts.Outs = c.outs;
    // A ball meets no rule by itself, which leaves the score as the only possible reason to pause.
    g().Play.Result = ResultCode::Ball;
    EXPECT_EQ(Decide(), c.paused) << c.visitors << "-" << c.home << " inning " << c.inning;
  }
  rules_.PauseScoreWithin[5] = 3;  // 9th and later: within two runs
  Score(5, 3);
  // Inning 12 uses the same entry as the 9th, and the margin of 2 is below the stored 3. The outs
  // must go back to 0, because the last case of the loop left one.
  g().Counts.Inning = 12;
  g().Counts.BattingSide = 1;
  g().Counts.Outs = 0;
  EXPECT_TRUE(Decide());
}

TEST_F(PauseRulesTest, AHittingStreakPausesOnTheFirstHitOfTheGameOnly) {
  rules_.PauseHittingStreak = 20;
  Batter().BattingExtra[2].HitStreak = 25;
  g().Play.Result = ResultCode::Single;
  Batter().Batting(3, 1).H = 1;
  EXPECT_TRUE(Decide());
  Batter().Batting(3, 2).H = 1;  // the second hit, against the other hand
  EXPECT_FALSE(Decide());
  // Back to one hit, so that the streak of 19, one short of the limit, is what prevents the pause.
  Batter().Batting(3, 2).H = 0;
  Batter().BattingExtra[2].HitStreak = 19;
  EXPECT_FALSE(Decide());
}

TEST_F(PauseRulesTest, NoPauseTeamInTheGameNeverPauses) {
  rules_.PauseTeamFlags[1] = 0;
  rules_.PauseTriplePlay = 1;
  // A rule that is met and a Next request are both pending, yet neither counts while no team in
  // the game is marked.
  g().Play.GroundBall.TriplePlayMade = true;
  requests_.NextPlayRequested = true;
  EXPECT_FALSE(Decide());
  rules_.PauseTeamFlags[2] = 255;  // the home club marked instead
  EXPECT_TRUE(Decide());
}

TEST_F(PauseRulesTest, FinishStopsEveryPauseAndLeavesNextForLater) {
  rules_.PauseTriplePlay = 1;
  g().Play.GroundBall.TriplePlayMade = true;
  // Finish outranks a met rule as well as Next, and it does not use up the Next request the way a
  // pause does.
  requests_.FinishRequested = true;
  requests_.NextPlayRequested = true;
  EXPECT_FALSE(Decide());
  EXPECT_TRUE(requests_.NextPlayRequested);
}

TEST_F(PauseRulesTest, SingleGameAndMilestoneRules) {
  struct Case {
    const char* name;
    ResultCode result;
    // The lambdas capture nothing, so they fit a plain function pointer; the records come in as
    // arguments after the loop has blanked them.
    void (*prepare)(store::LeagueRulesRecord&, store::PlayerRecord& batter, store::PlayerRecord& pitcher);
    bool paused;
  } cases[] = {
      {"10 strikeouts at a limit of 10", ResultCode::Strikeout,
       [](auto& r, auto&, auto& p) {
         r.PauseGamePitcherK = 10;
         // The limit is compared with the sum of both splits: 6 + 4 = 10.
         p.Against(3, 1).K = 6;
         p.Against(3, 2).K = 4;
       },
       true},
      {"9 strikeouts at a limit of 10", ResultCode::Strikeout,
       [](auto& r, auto&, auto& p) {
         r.PauseGamePitcherK = 10;
         p.Against(3, 1).K = 9;
       },
       false},
      {"the 300th strikeout", ResultCode::Strikeout,
       [](auto& r, auto&, auto& p) {
         r.PitcherMilestonePauses[1] = 255;
         p.Against(2, 1).K = 300;
       },
       true},
      {"the 40th home run, entry off", ResultCode::HomeRun,
       [](auto&, auto& b, auto&) { b.Batting(2, 2).HR = 40; }, false},
      {"the 40th home run, entry on", ResultCode::HomeRun,
       [](auto& r, auto& b, auto&) {
         r.BatterMilestonePauses[3] = 255;
         b.Batting(2, 2).HR = 40;
       },
       true},
      {"the 30th home run with 30 steals", ResultCode::HomeRun,
       [](auto& r, auto& b, auto&) {
         // This milestone joins two tables: home runs are split by hand, while steals sit in
         // BattingExtra, which has no split. Both must have reached 30.
         r.BatterMilestonePauses[22] = 255;
         b.Batting(2, 1).HR = 30;
         b.BattingExtra[2].SB = 30;
       },
       true},
      {"the 30th home run with 29 steals", ResultCode::HomeRun,
       [](auto& r, auto& b, auto&) {
         r.BatterMilestonePauses[22] = 255;
         b.Batting(2, 1).HR = 30;
         b.BattingExtra[2].SB = 29;
       },
       false},
      {"the 50th double", ResultCode::Double,
       [](auto& r, auto& b, auto&) {
         r.BatterMilestonePauses[10] = 255;
         b.Batting(2, 1).Doubles = 50;
       },
       true},
      {"the 100th walk", ResultCode::Walk,
       [](auto& r, auto& b, auto&) {
         r.BatterMilestonePauses[20] = 255;
         b.Batting(2, 1).BB = 100;
       },
       true},
      {"three hits at a limit of 3", ResultCode::Triple,
       [](auto& r, auto& b, auto&) {
         r.PauseGameHits = 3;
         b.Batting(3, 1).H = 3;
       },
       true},
  };
  for (const Case& c : cases) {
    // Blank rules and players for each case, or a limit or total from an earlier one could cause
    // the pause. This also wipes the team mark made in SetUp, which has to be set again.
    rules_ = store::LeagueRulesRecord{};
    rules_.PauseTeamFlags[1] = 255;
    Batter() = store::PlayerRecord{};
    store::Sides().SidePlayers(2, 1) = store::PlayerRecord{};
    c.prepare(rules_, Batter(), store::Sides().SidePlayers(2, 1));
    g().Play.Result = c.result;
    EXPECT_EQ(Decide(), c.paused) << c.name;
  }
}

TEST_F(PauseRulesTest, MilestonesAreNotCheckedInThePlayoffs) {
  rules_.BatterMilestonePauses[3] = 255;
  Batter().Batting(2, 2).HR = 40;
  g().Play.Result = ResultCode::HomeRun;
  // The same 40 home runs with the same entry on do pause in a regular game, so this flag alone
  // makes the difference.
  g().PlayoffGame = true;
  EXPECT_FALSE(Decide());
}

TEST_F(PauseRulesTest, TheHundredRbiMilestoneFiresOnThePlayThatReachesIt) {
  rules_.BatterMilestonePauses[13] = 255;
  g().Play.Result = ResultCode::Single;
  // Writes the totals as they stand after a play. The milestone needs the total before it too: 101
  // less the 3 runs just driven in is 98, under 100, so it fires. An unchanged inning count means
  // that the play drove in nothing.
  auto play = [&](int seasonRbi, int gameRbi, int inningRbi) {
    Batter().Batting(2, 1).RBI = static_cast<std::int16_t>(seasonRbi);
    Batter().Batting(3, 1).RBI = static_cast<std::int16_t>(gameRbi);
    g().BoxTables.RbiInInning(game::LineScoreColumn(g().Counts.Inning), 1)[1] = static_cast<std::uint8_t>(inningRbi);
    return Decide();
  };
  EXPECT_FALSE(play(98, 0, 0));
  EXPECT_TRUE(play(101, 3, 3)) << "a three-run play from 98 passes 100";
  EXPECT_FALSE(play(101, 3, 3)) << "the next play of the inning, no runs batted in";
  // This play drives in one run, but from 101 to 102 the hundred is already behind.
  EXPECT_FALSE(play(102, 4, 4));
}

TEST_F(PauseRulesTest, GameEndRules) {
  g().GameOver = true;
  g().Play.Result = ResultCode::FlyOut;
  rules_.PauseCGShutout = 1;
  Score(3, 0);
  g().PitchersUsedCount[1] = 1;
  g().PitchersUsedCount[2] = 3;
  EXPECT_TRUE(Decide()) << "the visitors' one pitcher shut the home side out";
  // Two pitchers shared the shutout, so the rule stays quiet. The count is left at 2, which keeps
  // that rule from explaining the pause expected below.
  g().PitchersUsedCount[1] = 2;
  EXPECT_FALSE(Decide());

  rules_.PitcherMilestonePauses[4] = 255;  // 20 wins
  g().Record.WinningPitcherSide = 1;
  g().Record.WinningPitcherSlot = 5;
  // 19 posted wins and the one this game has just decided make the 20 of the milestone.
  store::Sides().SidePlayers(1, 5).Pitching[2].W = 19;
  EXPECT_TRUE(Decide()) << "the season line before the game's win is posted";
}

TEST_F(PauseRulesTest, TheDecisionAllocatesNothing) {
  rules_.PauseGameHits = 1;
  rules_.BatterMilestonePauses[13] = 255;
  g().Play.Result = ResultCode::Single;
  Batter().Batting(3, 1).H = 1;
  // Counted after the setup, so that only the decision and its check lie between the two readings.
  const long before = test::AllocationCount();
  EXPECT_TRUE(Decide());
  EXPECT_EQ(test::AllocationCount(), before);
}

}  // namespace
}  // namespace zephra::season
