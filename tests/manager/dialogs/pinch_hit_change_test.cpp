/*
 * Checks the human manager's pinch-hit dialog: who is offered from the bench, when the change is
 * refused, and what a confirmed change writes. The fixture builds one lineup in the global game
 * state, and Due names the batter to be replaced. SendUpPinchHitter then asks through the recorded
 * dialogs, which hold the queued answers and the texts shown, and the tests read the order,
 * fielders and entry codes back from the same global state. The listing tests call
 * DisplayPinchHitters instead and look rows up by the roster slot in column 0.
 */
#include "manager/dialogs/pinch_hit_change.h"

#include <gtest/gtest.h>

#include <map>

#include "game/services.h"
#include "game/state.h"
#include "manager/dialogs/dialog_facts.h"
#include "manager/dialogs/matchup_projection.h"
#include "manager/dialogs/pinch_hitter_rows.h"
#include "store/league/league_tables.h"
#include "store/state/sides.h"
#include "support/fixtures/lineup_test.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::manager::dialogs {
namespace {

// A roster slot, not a position code; kDesignatedHitter is the code that goes into
// BattingOrderPosition.
constexpr int kDesignatedHitterSlot = 10;
constexpr int kBench = 20;

// Side 1 at bat in the first inning against side 2's starter: slots 2..9
// bat first to eighth at their positions, slot 10 bats ninth as the
// designated hitter; slot 20 sits on the bench.
class PinchHitChangeTest : public test::LineupTest {
 protected:
  void SetUp() override {
    LineupTest::SetUp();
    game::GameState& g = game::Game();
    game::GameCounts& c = g.Counts;
    ComputerGameUnderWay();
    g.SideManagerType[kSide] = game::ManagerType::Human;
    g.SideManagerType[2] = game::ManagerType::Human;
    c.BattingSide = kSide;
    c.FieldingSide = 2;
    c.Inning = 1;
    OpposingStarter("R");
    g.PitchersUsedCount[2] = 1;
    g.PitchersUsed(2, 1) = 1;
    // Slot and position share a number and the spot is one less, so slot 7 is the left fielder and
    // bats sixth. The tests below rely on this when they expect 7 for spot 6.
    for (int position = 2; position <= 9; ++position) {
      Fielder(position, position, 100);
      c.Fielders(kSide, position) = position;
      c.BattingOrder(kSide, position - 1) = position;
      c.BattingOrderPosition(kSide, position - 1) = position;
    }
    Fielder(kDesignatedHitterSlot, 3, 10);
    c.BattingOrder(kSide, 9) = kDesignatedHitterSlot;
    c.BattingOrderPosition(kSide, 9) = kDesignatedHitter;
    // One man per spot means nobody has been replaced yet; a count of 2 is what later lifts the
    // hold on the designated hitter.
    for (int spot = 1; spot <= 9; ++spot) g.Lineup.SpotPlayerCount(kSide, spot) = 1;
    store::PlayerRecord& bench = Fielder(kBench, 7, 60);
    bench.FirstName = "Ben";
    bench.LastName = "Bench";
    bench.ShortName = "Bench";
  }

  // Keeps the spot and the current batter in step. It reads the batting order, so the order must
  // be in place before the call.
  void Due(int spot) {
    game::GameCounts& c = game::Game().Counts;
    c.BattingSpot[kSide] = spot;
    c.CurrentBatter = c.BattingOrder(kSide, spot);
  }

  test::RecordingDialogs dialogs;
};

TEST_F(PinchHitChangeTest, TheDesignatedHitterMustBatBeforeAPinchHitterWhileTheStarterPitches) {
  game::GameState& g = game::Game();
  Due(9);
  // The yes is queued so that the refusal can only come from the rule. The single dialog expected
  // below shows that the confirmation was not reached.
  dialogs.yesNoAnswers = {true};
  EXPECT_FALSE(SendUpPinchHitter(kSide, kBench, false));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, kDesignatedHitterMustBat);
  EXPECT_EQ(dialogs.shown[0].title, kDesignatedHitterMustBat);
  EXPECT_EQ(g.Counts.BattingOrder(kSide, 9), kDesignatedHitterSlot);
  EXPECT_EQ(g.Players.GameEntryCodes(kSide, kBench), 0);

  // Once the other side has changed pitchers he may go.
  g.PitchersUsedCount[2] = 2;
  g.PitchersUsed(2, 2) = 2;
  // Drops the refusal so that shown[0] is the question of the second attempt.
  dialogs.shown.clear();
  ASSERT_TRUE(SendUpPinchHitter(kSide, kBench, false));
  EXPECT_EQ(dialogs.shown[0].text, "Enter Ben Bench to pinch hit?");
  EXPECT_EQ(g.Counts.BattingOrder(kSide, 9), kBench);
  EXPECT_EQ(g.Counts.BattingOrderPosition(kSide, 9), kDesignatedHitter);
  // The entry code is the batting spot times 20 plus 2 for a pinch hitter: 9 * 20 + 2 = 182. Zero
  // means he has not entered.
  EXPECT_EQ(g.Players.GameEntryCodes(kSide, kBench), 9 * 20 + 2);
  EXPECT_EQ(g.Lineup.SubstituteCodes(kSide, kBench).View(), "PH");
}

TEST_F(PinchHitChangeTest, ADesignatedHitterWhoBattedOrASecondPinchHitterInTheSpotIsNeverHeldBack) {
  store::PlayerRecord& dh = store::Sides().SidePlayers(kSide, kDesignatedHitterSlot);
  // A walk is no at-bat, so this shows that a plate appearance without one also frees the
  // designated hitter.
  dh.Batting(3, 2).BB = 1;
  EXPECT_FALSE(DesignatedHitterMustBat(kSide, 9));
  // Taking the walk back restores the hold, which leaves the spot's player count as the only
  // change in the last check.
  dh.Batting(3, 2).BB = 0;
  EXPECT_TRUE(DesignatedHitterMustBat(kSide, 9));
  game::Game().Lineup.SpotPlayerCount(kSide, 9) = 2;
  EXPECT_FALSE(DesignatedHitterMustBat(kSide, 9));
}

TEST_F(PinchHitChangeTest, ARefusedConfirmationChangesNothing) {
  Due(6);
  dialogs.yesNoAnswers = {false};
  // A copy, taken before the call, so that later changes to the live counts cannot reach it.
  const game::GameCounts before = game::Game().Counts;
  // The last argument is what adds the usage warning to the question; the other tests pass false
  // and get the plain text.
  EXPECT_FALSE(SendUpPinchHitter(kSide, kBench, true));
  EXPECT_EQ(dialogs.shown[0].text, "Enter Ben Bench to pinch hit?\n\nWARNING: Subject to usage penalties!");
  EXPECT_EQ(game::Game().Counts.BattingOrder(kSide, 6), before.BattingOrder(kSide, 6));
  EXPECT_EQ(game::Game().Counts.Fielders(kSide, 7), 7);
}

// The count when he comes in decides whom a later strikeout is charged to.
TEST_F(PinchHitChangeTest, TwoStrikesChargeALaterStrikeoutToTheReplacedBatter) {
  struct Case {
    int balls, strikes;
    bool pending;
  };
  game::GameState& g = game::Game();
  // With two strikes the change is pending against slot 7, the man replaced; with one strike
  // nothing is pending.
  for (const Case& k : {Case{1, 2, true}, Case{0, 1, false}}) {
    // The left fielder back in his spot, the bench player back on the bench.
    g.Counts.BattingOrder(kSide, 6) = 7;
    g.Counts.BattingOrderPosition(kSide, 6) = 7;
    g.Counts.Fielders(kSide, 7) = 7;
    g.Lineup.SpotPlayerCount(kSide, 6) = 1;
    g.Players.GameEntryCodes(kSide, kBench) = 0;
    // Must follow the restored order: after the first pass spot 6 holds the bench player, and Due
    // would make him the current batter.
    Due(6);
    g.Counts.Balls = k.balls;
    g.Counts.Strikes = k.strikes;
    dialogs.yesNoAnswers = {true};
    ASSERT_TRUE(SendUpPinchHitter(kSide, kBench, false));
    EXPECT_EQ(g.Step.PinchHitPending, k.pending) << k.strikes;
    // Checked only when pending, because in the second pass the field may still hold the 7 of the
    // first.
    if (k.pending) {
      EXPECT_EQ(g.Step.ReplacedBatterSlot, 7);
    }
    // The left fielder's spot: left field is vacated, the spot is a pinch hitter's.
    EXPECT_EQ(g.Counts.Fielders(kSide, 7), 0);
    EXPECT_EQ(g.Counts.BattingOrderPosition(kSide, 6), kPinchHitter);
    EXPECT_EQ(g.Players.GameEntryCodes(kSide, kBench), 6 * 20 + 2);
  }
}

TEST_F(PinchHitChangeTest, TheBenchListsOnlyPlayersNotYetInTheGameByBattingHand) {
  game::GameState& g = game::Game();
  // The grids are indexed 1 for left, 2 for right and 3 for switch hitters; a "B" is listed with
  // the left-handers.
  Fielder(21, 6, 50).Bats = "S";
  Fielder(22, 4, 50).Bats = "L";
  Fielder(23, 4, 50).Bats = "B";
  Fielder(24, 5, 50);
  g.Players.GameEntryCodes(kSide, 24) = 3 * 20 + 2;  // already ran for someone
  Fielder(25, 5, 50);
  // His entry code is still zero, so being on base alone must keep him off the list.
  g.Counts.RunnerOnBase[2] = 25;
  // A pitcher shows up only when the caller asks for pitchers, as the last of the four slot checks
  // expects.
  Pitcher(26, 30, 0, 0, 100, 10).BattingExtra[1].G = 5;
  Due(1);
  // Collects the slots in display order, so the comparisons below check the order as well as the
  // membership.
  const auto slots = [](int hand, bool pitchers) {
    std::vector<int> found;
    const auto grids = DisplayPinchHitters(kSide, 1, pitchers, 0);
    for (const auto& row : grids[static_cast<std::size_t>(hand)].Rows) {
      found.push_back(std::stoi(row[0]));
    }
    return found;
  };
  EXPECT_EQ(slots(1, false), (std::vector<int>{22, 23}));
  EXPECT_EQ(slots(2, false), (std::vector<int>{kBench}));
  EXPECT_EQ(slots(3, false), (std::vector<int>{21}));
  EXPECT_EQ(slots(2, true), (std::vector<int>{kBench, 26}));
  const auto grids = DisplayPinchHitters(kSide, 1, false, 1);
  EXPECT_EQ(grids[2].Headers.size(), 23u);
  EXPECT_EQ(grids[2].Headers[18], "   Avg");
}

TEST_F(PinchHitChangeTest, APositionIsHisMostPlayedOrElseDesignatedOrPinchHitterBySeason) {
  // He has no fielding games, so no position can be called his most played and the season decides
  // the label.
  store::PlayerRecord& p = Player(30, "R");
  p.BattingExtra[1].G = 10;
  p.Batting(1, 2).AB = 30;
  for (const auto& [season, expected] : {std::pair{1970, "PH"}, std::pair{1980, "DH"}}) {
    p.Season = static_cast<std::int16_t>(season);
    // Stays empty if slot 30 is not listed, so a missing row fails the comparison.
    std::string shown;
    const auto grids = DisplayPinchHitters(kSide, 1, false, 0);
    for (const auto& row : grids[2].Rows) {
      if (row[0] == "30") shown = row[2];
    }
    EXPECT_EQ(shown, expected) << season;
  }
}

// " AB" holds his real season's at-bat total, which the split lines need not
// add up to; it stays empty while the league hides real statistics.
TEST_F(PinchHitChangeTest, TheAtBatColumnHoldsHisRealSeasonTotal) {
  store::PlayerRecord& bench = store::Sides().SidePlayers(kSide, kBench);
  bench.SeasonBatting.AB = 412;
  // The splits add up to 150 + 260 = 410, two short of the 412 expected, so a column summed from
  // them would fail.
  bench.Batting(1, 1).AB = 150;
  bench.Batting(1, 2).AB = 260;
  Due(1);
  for (const auto& [hidden, expected] : {std::pair{0, "412"}, std::pair{1, ""}}) {
    store::League().LeagueRules.HideRealStats = static_cast<std::uint8_t>(hidden);
    // Tells a missing row apart from an empty cell, which is the expected result once real
    // statistics are hidden.
    std::string shown = "<none>";
    const auto grids = DisplayPinchHitters(kSide, 1, false, 0);
    for (const auto& row : grids[2].Rows) {
      if (row[0] == std::to_string(kBench)) shown = row[3];
    }
    EXPECT_EQ(shown, expected) << hidden;
  }
}

TEST_F(PinchHitChangeTest, ABenchManWhoseRatesAreCutForOveruseIsMarkedOutsideExhibitions) {
  game::GameState& g = game::Game();
  Fielder(21, 7, 60).LastName = "Fresh";
  Due(1);
  // An outcome model that cuts only the bench man's rates.
  const auto kept = game::Services().CalcMatchupProjection;
  game::Services().CalcMatchupProjection = [] {
    game::Game().Outcome.BatterUsagePenalized = game::Game().AnalysisBatterSlot == kBench ? 1 : 0;
  };
  struct Case {
    game::GameKind kind;
    const char* bench;
  };
  for (const Case& c : {Case{game::GameKind::League, "U!-Bench,Ben"}, Case{game::GameKind::Exhibition, "Bench,Ben"}}) {
    g.GameType = c.kind;
    // Each pass must work its projections out afresh with the replaced model rather than reuse
    // earlier ones.
    ForgetMatchups();
    std::map<std::string, std::string> names;
    const auto grids = DisplayPinchHitters(kSide, 1, false, 0);
    for (const auto& row : grids[2].Rows) names[row[0]] = row[1];
    EXPECT_EQ(names[std::to_string(kBench)], c.bench) << c.bench;
    // The first five characters suffice: a "U!-" mark in front would shift the name and fail the
    // check.
    EXPECT_EQ(names["21"].substr(0, 5), "Fresh") << c.bench;
  }
  game::Services().CalcMatchupProjection = kept;
  ForgetMatchups();
}

}  // namespace
}  // namespace zephra::manager::dialogs
