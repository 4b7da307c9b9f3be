/*
 * Fills in the manual entry panel as a user would, with the situation, the result, the fielder and
 * the final bases, and then runs the play with RunManualEntryPlay. The tests compare the game
 * counts and player records before and after, and read the dialogs the entry brought up. A play
 * that is stopped by a missing player or an unconfirmed question must leave the outs, the hits and
 * the batting spot as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/manual_entry/entry_fixture.h"
#include "engine/manual_entry/manual_entry.h"
#include "game/helpers/matchup_players.h"
#include "store/state/sides.h"

namespace zephra::engine {
namespace {

// Plays entered by hand and run by "GO" through the game step.
class EnteredPlayTest : public EntryFixture {
 protected:
  static game::GameCounts& Counts() { return game::Game().Counts; }
  static store::PlayerRecord& FielderRecord(int position) {
    const game::GameCounts& c = Counts();
    return store::Sides().SidePlayers(c.FieldingSide, c.Fielders(c.FieldingSide, position));
  }
  static store::PlayerRecord& BatterRecord() {
    const game::GameCounts& c = Counts();
    // Follows the side's current spot in the order, so once a play has moved the spot on, this
    // gives the next batter.
    return store::Sides().SidePlayers(c.BattingSide, c.BattingOrder(c.BattingSide, c.BattingSpot[c.BattingSide]));
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& s : dialogs_.shown) texts.push_back(s.kind + ": " + s.text + " | " + s.title);
    return texts;
  }
};

TEST_F(EnteredPlayTest, AMissingPlayerStopsThePlayWithHisPlace) {
  game::GameCounts& c = Counts();
  Situation("2");
  Result("1B");
  const int pitcher = c.Fielders(c.FieldingSide, 1);
  c.Fielders(c.FieldingSide, 1) = 0;
  RunManualEntryPlay();
  // The pitcher goes back so that the second run gets past him to the runner, who counts as
  // missing once he is marked as used in the game.
  c.Fielders(c.FieldingSide, 1) = pitcher;
  store::Sides().UsedInGame(c.BattingSide, c.RunnerOnBase[2]) = 1;
  RunManualEntryPlay();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"message: Missing Pitcher! | Missing Pitcher!",
                                               "message: Missing Runner At 2nd! | Missing Runner At 2nd!"}));
  EXPECT_EQ(c.BattingSpot[c.BattingSide], 1);
  EXPECT_EQ(c.TeamHits[c.BattingSide], 0);
}

TEST_F(EnteredPlayTest, AnUnusualOutCountOrFielderIsConfirmedFirst) {
  game::GameCounts& c = Counts();
  Situation("1");
  Result("1B");
  FinalBase(1, "O-3rd");
  ChooseFielder(8);
  RunManualEntryPlay();
  Situation("");
  Result("GB");
  // ChooseFielder takes a place in the list counted from 0, one less than the position number: 6
  // is the left fielder (position 7), and 5 in the tests below is the shortstop (position 6).
  ChooseFielder(6);
  RunManualEntryPlay();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"yesno: 1 Out On This Play? Confirm Outs! | Confirm Outs!",
                                               "yesno: Ground Ball to Left Fielder? | Confirm Play Result Selection!"}));
  EXPECT_EQ(c.Outs, 0);
  EXPECT_EQ(c.BattingSpot[c.BattingSide], 1);
}

TEST_F(EnteredPlayTest, AGroundOutToTheShortstopIsPlayedByTheGameStep) {
  game::GameCounts& c = Counts();
  Situation("");
  Result("GB");
  ChooseFielder(5);
  ASSERT_TRUE(ManualPanel().GoEnabled);
  // The first index of Fielding is the position. The totals are taken before the play because the
  // check is on the rise by one, the assist to the shortstop and the putout to the first baseman.
  const int putouts = FielderRecord(3).Fielding(3, 3).PO;
  const int assists = FielderRecord(6).Fielding(6, 3).A;
  RunManualEntryPlay();
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(c.Outs, 1);
  EXPECT_EQ(c.BattingSpot[c.BattingSide], 2);
  EXPECT_EQ(FielderRecord(3).Fielding(3, 3).PO, putouts + 1);
  EXPECT_EQ(FielderRecord(6).Fielding(6, 3).A, assists + 1);
}

// Errors entered by hand are charged to the fielder, and the line score's
// inning column rises with the side's total.
TEST_F(EnteredPlayTest, AnEnteredErrorIsChargedToTheFielderAndTheLineScore) {
  game::GameCounts& c = Counts();
  Situation("");
  Result("1B+E");
  ChooseFielder(5);
  ASSERT_TRUE(ManualPanel().GoEnabled);
  const int side = c.FieldingSide;
  const int inning = c.Inning;
  const int errors = FielderRecord(6).Fielding(6, 2).E;
  RunManualEntryPlay();
  const game::ManualEntryState& m = game::Game().Manual;
  EXPECT_EQ(m.ManualFielderCredits[6], 1);
  EXPECT_EQ(m.ManualErrorTotal, 1);
  EXPECT_EQ(c.TeamErrors[side], 1);
  EXPECT_EQ(c.InningErrors(side, inning), 1);
  EXPECT_EQ(FielderRecord(6).Fielding(6, 2).E, errors + 1);
  // The single puts the batter on first and the error moves him up, so the first man in the order
  // ends on second.
  EXPECT_EQ(c.RunnerOnBase[2], c.BattingOrder(c.BattingSide, 1));
}

// A fielder's choice with the batter taking second on an error: the error
// entered as "4E" on the batter's list is the second baseman's, not the
// shortstop's who fielded the ball.
TEST_F(EnteredPlayTest, AFieldersChoiceErrorIsChargedToTheFielderItNames) {
  game::GameCounts& c = Counts();
  Situation("1");
  Result("FC");
  // Unlike ChooseFielder, this takes the position number itself, 6 for the shortstop.
  Fielder(6);
  FinalBase(1, "3rd");
  // Index 0 is the batter and 1 the runner from first, here and in Putout.
  FinalBase(0, "2nd");
  Putout(0, "4E");
  ASSERT_TRUE(ManualPanel().GoEnabled);
  const int side = c.FieldingSide;
  const int second = FielderRecord(4).Fielding(4, 2).E;
  const int shortstop = FielderRecord(6).Fielding(6, 2).E;
  RunManualEntryPlay();
  const game::ManualEntryState& m = game::Game().Manual;
  EXPECT_EQ(m.ManualFielderCredits[4], 1);
  EXPECT_EQ(m.ManualFielderCredits[6], 0);
  EXPECT_EQ(m.ManualErrorTotal, 1);
  EXPECT_EQ(c.TeamErrors[side], 1);
  EXPECT_EQ(FielderRecord(4).Fielding(4, 2).E, second + 1);
  EXPECT_EQ(FielderRecord(6).Fielding(6, 2).E, shortstop);
}

TEST_F(EnteredPlayTest, AStrikeoutWithARunnerGoingAlwaysCountsTheStrikeout) {
  game::GameCounts& c = Counts();
  for (std::string_view entry : {"K+SB", "K+CS"}) {
    SCOPED_TRACE(std::string(entry));
    Situation("1");
    Result(entry);
    // The two Batting entries are added together, so the check holds whichever of them the
    // strikeout is booked under.
    const int strikeouts = BatterRecord().Batting(3, 1).K + BatterRecord().Batting(3, 2).K;
    // Held from before the play, because BatterRecord would look up the next man once the batting
    // spot has moved.
    store::PlayerRecord& batter = BatterRecord();
    // The name is copied now, since a runner caught stealing is no longer on first when the
    // description is checked.
    const std::string runner(game::TrimmedText(store::Sides().SidePlayers(c.BattingSide, c.RunnerOnBase[1]).LastName.Raw()));
    RunManualEntryPlay();
    EXPECT_EQ(batter.Batting(3, 1).K + batter.Batting(3, 2).K, strikeouts + 1);
    if (entry == "K+CS") {
      // The strikeout and the runner caught stealing make one out each.
      EXPECT_EQ(c.Outs, 2);
      EXPECT_NE(std::string(game::Game().Scoring.PlayDescription.View()).find(runner + " caught stealing"), std::string::npos)
          << game::Game().Scoring.PlayDescription.View();
    }
  }
}

}  // namespace
}  // namespace zephra::engine
