/*
 * Checks how a strikeout is scored, credited and told, be it a plain out, a third strike that gets
 * away or one entered by hand with another event. The tests prepare the global game state, call
 * ResolveStrikeout, and read back the scoresheet cell, counts, statistics and play lines. Side 1
 * bats and side 2 fields. Where the outcome hangs on chance, a test scripts the draws in the order
 * they are asked for, or tries a run of seeds. State carries over between strikeouts inside one
 * test, so a test with several puts back the values it depends on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/bookkeeping/plate_appearance_reset.h"
#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "game/helpers/marker_spots.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "support/fixtures/scoring_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class StrikeoutTest : public test::ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    SetUpPlay();
  }
  // The play's own values, which start anew with each play.
  static void SetUpPlay() {
    game::Game().Play.Result = game::ResultCode::Strikeout;
    game::Game().Play.PlayBatterName = "Average";
    game::Game().Play.CatcherNameText = "Backstop";
    game::Game().Play.Calls.TakePitchOn = 1;
  }
  static std::string Cell() { return std::string(game::Game().Sheet.ScoresheetCells(1, 1)[kBatter].View()); }
  // The fielding side is fixed at 2, so callers give just the slot and the position: slot 2 at
  // position 2 is the catcher, slot 3 at position 3 the first baseman.
  static store::FieldingStatLine& Fielding(int slot, int position) { return Player(2, slot).Fielding(position, 3); }

  // The draws up to the ball getting away: the pitcher's name stays, strike
  // three is called with no location line, then 1 in 25 and the catcher's line.
  static void ScriptGetaway(test::ScriptedDraws& draws, int getsAway) {
    // Each pair is the range of a draw and the number it yields. A getsAway of 1 is therefore the
    // 1 in 25 that lets the ball get away, and 2 makes a plain strikeout.
    draws.Int(5, 5).Int(100, 60).Int(5000, 2).Int(10, 9).Int(25, getsAway);
  }
};

TEST_F(StrikeoutTest, AStrikeoutIsAnOutToTheCatcherWithTheStatistics) {
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    ScriptGetaway(draws, 2);
    ResolveStrikeout();
  }
  EXPECT_EQ(Cell(), "K ");
  EXPECT_EQ(Counts().Outs, 1);
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).K, 1);
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).AB, 1);
  EXPECT_EQ(Player(2, kPitcher).Against(3, 2).K, 1);
  EXPECT_EQ(PitcherLine(3).Outs, 1);
  EXPECT_EQ(Fielding(2, 2).PO, 1);
  EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().starts_with("Average struck out"));
}

// An ejection earlier in the game is settled with its own play: the next
// batter who strikes out keeps his spot and his position. Otherwise each
// later strikeout emptied a spot until a side had nobody left to bat.
TEST_F(StrikeoutTest, AStrikeoutAfterAnEarlierEjectionLeavesTheBatterInHisSpot) {
  game::Game().Endings.EjectedBatterPending = true;
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    ResetPlateAppearance();
    // The reset begins a new play, so the play's values from SetUp have to be set once more after
    // it and before the strikeout is resolved.
    SetUpPlay();
    ScriptGetaway(draws, 2);
    ResolveStrikeout();
  }
  EXPECT_EQ(Counts().Outs, 1);
  EXPECT_EQ(Counts().BattingOrder(1, kBatter), kBatter);
  EXPECT_EQ(Counts().BattingOrderPosition(1, kBatter), kBatter);
  EXPECT_EQ(Counts().Fielders(1, kBatter), kBatter);
  EXPECT_FALSE(game::Game().Endings.LineupChangedFlag);
}

TEST_F(StrikeoutTest, StrikeThreeGetsAwayAndTheCatcherThrowsToFirstOrTags) {
  game::MarkerSpots().MarkerSpotLeft[1] = 300;
  game::MarkerSpots().MarkerSpotTop[1] = 600;
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    ScriptGetaway(draws, 1);
    // Two more draws out of 10 settle a ball that got away: 6 then 3 gives the throw to first, 6
    // then 2 in the second half gives the tag.
    draws.Int(10, 6).Int(10, 3);
    ResolveStrikeout();
  }
  // The cell reads catcher (2) to first baseman (3), so the catcher earns an assist without a
  // putout and the first baseman earns the putout.
  EXPECT_EQ(Cell(), "K23 ");
  EXPECT_EQ(Fielding(2, 2).PO, 0);
  EXPECT_EQ(Fielding(2, 2).A, 1);
  EXPECT_EQ(Fielding(3, 3).PO, 1);
  EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().starts_with("Average struck out, out at 1st"));
  EXPECT_EQ(game::PlayLineText(2), std::string_view("Backstop drops the ball"));
  EXPECT_EQ(game::PlayLineText(3), std::string_view("he throws to first for the out"));
  EXPECT_EQ(game::Game().Play.Cues.PlayMarkerCode[3], 101);
  EXPECT_EQ(game::Game().Play.Cues.PlayBallLeft[3], 300);
  EXPECT_EQ(game::Game().Play.Cues.PlayBallTop[3], 600);
  game::MarkerSpots() = {};

  // The same batter strikes out again in the same cell, so these values go back to their start.
  // The fielding statistics are not cleared and keep adding up.
  game::Game().Sheet.ScoresheetCells(1, 1)[kBatter].Clear();
  game::Game().Credits.LastCreditedBatter = 0;
  game::Game().Play.PlayLineCount = 0;
  Counts().Outs = 0;
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    ScriptGetaway(draws, 1);
    draws.Int(10, 6).Int(10, 2);
    ResolveStrikeout();
  }
  EXPECT_EQ(Cell(), "K2u ");
  EXPECT_EQ(Fielding(2, 2).PO, 1);
  // Still the putout from the throw in the first half; the tag credits the catcher alone.
  EXPECT_EQ(Fielding(3, 3).PO, 1);
  EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().starts_with("Average struck out, tagged out"));
}

TEST_F(StrikeoutTest, APinchHitterWhoCameInWithTwoStrikesLeavesTheStrikeoutToTheBatterHeReplaced) {
  constexpr int kReplaced = 7;
  Player(1, kReplaced).LastName = "Starter";
  game::Game().Step.PinchHitPending = true;
  game::Game().Step.ReplacedBatterSlot = kReplaced;
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    ScriptGetaway(draws, 2);
    ResolveStrikeout();
  }
  // Both the strikeout and the at-bat move to slot 7, yet the pinch hitter remains the current
  // batter and the cell is still written in his row.
  EXPECT_EQ(Player(1, kReplaced).Batting(3, 2).K, 1);
  EXPECT_EQ(Player(1, kReplaced).Batting(3, 2).AB, 1);
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).K, 0);
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).AB, 0);
  EXPECT_EQ(Counts().CurrentBatter, kBatter);
  EXPECT_EQ(Cell(), "K ");
  EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().starts_with("Slugger(Starter) struck out"));
}

TEST_F(StrikeoutTest, AStrikeoutEnteredWithAnotherEventIsLeftToThatEventsResolver) {
  struct Case {
    const char* entry;
    const char* cell;
    int strikeouts;  // credited by the resolver of the other event
  };
  // Strike three that got away puts the batter on first; a steal leaves
  // the strikeout's credits alone.
  const Case cases[] = {{"K+WP", "K/WP,B1 ", 1}, {"K+PB", "K/PB,B1 ", 1}, {"K+SB", "", 0}, {"K+SB+E", "", 0}};
  game::Game().Manual.ManualEntryOn = true;
  for (const Case& k : cases) {
    game::Game().Manual.ManualEntryResult = k.entry;
    game::Game().Play.PlayLineCount = 0;
    game::Game().Play.BatterNameText = "Slugger";
    game::Game().Sheet.ScoresheetCells(1, 1)[kBatter].Clear();
    Player(1, kBatter).Batting(3, 2).K = 0;
    // The K+WP and K+PB cases leave the batter on first, so the base is emptied before the next
    // case.
    Counts().RunnerOnBase[1] = 0;
    ResolveStrikeout();
    EXPECT_EQ(Counts().Outs, 0) << k.entry;
    EXPECT_EQ(Cell(), k.cell) << k.entry;
    EXPECT_EQ(Player(1, kBatter).Batting(3, 2).K, k.strikeouts) << k.entry;
  }
  // The steal keeps the strikeout's own line; nobody stole in this one.
  EXPECT_EQ(game::Game().Play.PlayLineCount, 1);
  EXPECT_EQ(game::PlayLineText(1), std::string_view("Slugger struck out"));
}

TEST_F(StrikeoutTest, AFourStrikeoutDayMayEarnTheGoldenSombrero) {
  Player(1, kBatter).Batting(3, 2).K = 3;
  bool sombrero = false;
  for (std::uint64_t seed = 1; seed <= 60 && !sombrero; ++seed) {
    store::SeedRandom(seed);
    // Resolving the strikeout raises this count, so it goes back to 3 for each seed; otherwise the
    // second seed would already be on the fifth strikeout.
    Player(1, kBatter).Batting(3, 2).K = 3;
    game::Game().Play.PlayLineCount = 0;
    ResolveStrikeout();
    for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
      sombrero = sombrero || game::PlayLineText(line) == std::string_view("the 'Golden Sombrero' for Slugger");
    }
  }
  EXPECT_TRUE(sombrero);
}

TEST_F(StrikeoutTest, AHomePitcherWithTwelveStrikeoutsGetsALineOfTwelveKs) {
  game::Game().Records.HumanSide = 2;
  // One strikeout on top of these 11 makes 12, which is both the number of Ks in the line and the
  // number in the ticker text.
  Player(2, kPitcher).Against(3, 2).K = 11;
  ResolveStrikeout();
  bool found = false;
  for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
    found = found || game::PlayLineText(line) == std::string_view("KKKKKKKKKKKK");
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(game::Game().Endings.TickerPitcherText, std::string_view("Hurler 12 K's"));
}

}  // namespace
}  // namespace zephra::engine
