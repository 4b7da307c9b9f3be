/*
 * Checks which statistics CreditHit changes for a hit. Each test sets flags in the shared game
 * state, such as a bunt, a playoff game or the month, calls CreditHit directly and reads back the
 * batter's, pitcher's and team's counters. Counts pile up within a test, so checks after a second
 * call compare with the running total.
 */
#include <gtest/gtest.h>

#include "engine/credits/credit_parties.h"
#include "engine/hits/credit_hit.h"
#include "game/helpers/matchup_players.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

class CreditHitTest : public test::BallInPlayTest {
 protected:
  static store::PlayerRecord& Batter() { return Player(1, kBatter); }
  static store::PlayerRecord& PitcherRecord() { return Player(2, kPitcher); }
};

TEST_F(CreditHitTest, ASingleCreditsBothPlayersLinesTheTeamTheInningAndTheAtBat) {
  // Month 5 is read back from entry 2 of the monthly arrays, three below its number.
  game::Game().CurrentMonth = 5;
  CreditHit(HitKind::Single);
  for (int set = 2; set <= 3; ++set) {
    EXPECT_EQ(Batter().Batting(set, 2).H, 1);
    EXPECT_EQ(Batter().Batting(set, 2).AB, 1);
    EXPECT_EQ(PitcherRecord().Against(set, 2).H, 1);
    EXPECT_EQ(Batter().Batting(set, 2).Doubles, 0);
  }
  EXPECT_EQ(Counts().TeamHits[1], 1);
  EXPECT_EQ(Counts().InningHits(1, 1), 1);
  EXPECT_EQ(Batter().MonthlyHits[2], 1);
  EXPECT_EQ(Player2(1, kBatter).DayNightBatting[1].H, 1);
  // A visiting batter off a home pitcher: only the pitcher's home line.
  EXPECT_EQ(Batter().BattingHome.H, 0);
  EXPECT_EQ(PitcherRecord().AgainstHome.H, 1);
}

TEST_F(CreditHitTest, AnOpposingTeamFrom201IsCountedTwentyBelowItsNumberPlusOneHundred) {
  // Team 205 lands at 205 - 120 = 85 in the batter's table. The pitcher's table is keyed by the
  // batter's team, which keeps its own number.
  store::Sides().SideTeam[2] = 205;
  CreditHit(HitKind::Single);
  EXPECT_EQ(Player3(1, kBatter).OppH[85], 1);
  EXPECT_EQ(Player3(2, kPitcher).OppHAllowed[kVisitors], 1);
}

TEST_F(CreditHitTest, ABuntSingleRaisesTheBuntHitCountersOfSetsTwoAndThreeOnce) {
  game::Game().Play.Calls.BuntOn = true;
  CreditHit(HitKind::Single);
  EXPECT_EQ(Player2(1, kBatter).BuntSingles[2], 1);
  EXPECT_EQ(Player2(1, kBatter).BuntSingles[3], 1);
  // The bunt call is still on, so an unchanged counter shows that a double does not raise it.
  CreditHit(HitKind::Double);
  EXPECT_EQ(Player2(1, kBatter).BuntSingles[2], 1);
}

TEST_F(CreditHitTest, SituationalCountersFollowTheFlagsAndTheKindsTable) {
  game::PlateAppearanceSituation& pa = game::Game().PlateAppearance;
  pa.PinchHitterIn = pa.TwoOutRispFlag = pa.ScoringPositionFlag = pa.TwoOutScoringPositionFlag = true;
  pa.BasesLoadedFlag = true;
  Counts().BaseSituation = game::BaseState::Loaded;
  CreditHit(HitKind::HomeRun);
  game::GameStatTables& box = game::Game().BoxTables;
  EXPECT_EQ(Batter().BattingPinch.HR, 1);
  EXPECT_EQ(box.GamePinchHits(1, kBatter), 1);
  EXPECT_EQ((box.GamePinchExtraBaseHits[4](1, kBatter)), 1);
  EXPECT_EQ(box.GameTwoOutRispHits(1, kBatter), 1);
  EXPECT_EQ(box.GameBasesLoadedHomeRuns(1, kBatter), 1);
  EXPECT_EQ(Batter().LoadedHomeRuns, 1);
  EXPECT_EQ(Batter().BattingExtra[2].GrandSlams, 1);
  EXPECT_EQ(Batter().BattingExtra[3].GrandSlams, 1);
  EXPECT_EQ(Batter().MonthlyHomeRuns[game::SeasonMonthIndex()], 1);
  EXPECT_EQ(Player3(1, kBatter).OppHR[kHome], 1);

  // The single off a runner keeps no two-out game hits.
  CreditHit(HitKind::SingleOffRunner);
  // The situation flags stay set from the home run, so this second hit raises the scoring-position
  // count to 2 while the two-out count stays at 1.
  EXPECT_EQ(box.GameTwoOutRispHits(1, kBatter), 1);
  EXPECT_EQ(box.GameRispHits(1, kBatter), 2);
  EXPECT_EQ(Batter().Batting(3, 2).H, 2);
}

TEST_F(CreditHitTest, APlayoffGameCreditsOnlyThePlayoffLinesAndTheTeam) {
  game::Game().PlayoffGame = true;
  game::Game().PlateAppearance.ScoringPositionFlag = true;
  CreditHit(HitKind::Single);
  EXPECT_EQ(Playoffs(1, kBatter).PlayoffBatting[2].H, 1);
  EXPECT_EQ(Playoffs(2, kPitcher).PlayoffAgainst[2].H, 1);
  EXPECT_EQ(Batter().Batting(3, 2).H, 0);
  EXPECT_EQ(Batter().RispHits, 0);
  EXPECT_EQ(Counts().TeamHits[1], 1);
  EXPECT_EQ(Player3(1, kBatter).OppH[kHome], 0);
  EXPECT_EQ(Batter().MonthlyHits[game::SeasonMonthIndex()], 0);
  // The home run's scoring-position counters count in playoff games too.
  CreditHit(HitKind::HomeRun);
  // The single above left this at 0, so the 1 comes from the home run alone.
  EXPECT_EQ(Batter().RispHits, 1);
  EXPECT_EQ(Batter().RispHomeRuns, 1);
}

TEST_F(CreditHitTest, AMonthOutsideTheSeasonCountsInTheNearestMonthLikeTheAtBat) {
  for (const auto& [month, entry] : {std::pair{10, 6}, std::pair{2, 1}}) {
    game::Game().CurrentMonth = month;
    // The same batter hits in both passes. Clearing the last-credited marker and both arrays lets
    // each pass expect exactly 1 in its own entry: month 10 in entry 6, month 2 in entry 1.
    game::Game().Credits.LastCreditedBatter = 0;
    Batter().MonthlyHits = {};
    Batter().MonthlyAtBats = {};
    CreditHit(HitKind::Single);
    EXPECT_EQ(Batter().MonthlyHits[entry], 1) << month;
    EXPECT_EQ(Batter().MonthlyAtBats[entry], 1) << month;
  }
}

}  // namespace
}  // namespace zephra::engine
