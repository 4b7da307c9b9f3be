/*
 * Checks how a side gets its starting pitcher and its lineup before the first pitch.
 * ChooseStartingPitcher is tested alone; SetStartingLineup puts the starter on the mound and then
 * looks for a saved lineup that suits the opposing starter; ApplyActualLineupForDate puts in the
 * lineup entered for the calendar date. They take their input from the shared store and game
 * state, so the opponent, the date and the designated hitter rule have to be in place before the
 * call.
 */
#include <gtest/gtest.h>

#include "game/state.h"
#include "manager/lineups/starter_choice.h"
#include "manager/lineups/starting_lineups.h"
#include "manager/state.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/state/state.h"
#include "support/fixtures/lineup_test.h"

namespace zephra::manager {
namespace {

class StartingLineupTest : public test::LineupTest {
 protected:
  // A starter of the rotation: `role` 14..10 is rotation place 1..5.
  store::PlayerRecord& Starter(int slot, int role, int pitchCount = 100) {
    store::PlayerRecord& p = Pitcher(slot, 33, 33, 0, 600, 80);
    p.PlayerId = static_cast<std::int16_t>(slot);
    p.BullpenSpot = static_cast<std::uint8_t>(role);
    // The estimate is kept in a fatigue table by side and slot, apart from the player record, so
    // it has to be set as well.
    store::FatigueTables().EstimatedPitchCount(kSide, slot) = pitchCount;
    return p;
  }
  // Fielders for every position 2..9.
  void Fielders() {
    // Slots 22 to 29, clear of the starters in the low slots.
    for (int position = 2; position <= 9; ++position) Fielder(20 + position, position, 120);
  }
};

TEST_F(StartingLineupTest, APitcherOnTheTiredFallbackNeverStarts) {
  Starter(1, 14);
  Starter(2, 13);
  // Slot 1 holds the first place of the rotation, so only this flag can let slot 2 go ahead of
  // him. Clearing it brings him back with nothing else changed.
  store::FatigueTables().EstimatedPitchCountFlag(kSide, 1) = 1;
  EXPECT_EQ(ChooseStartingPitcher(kSide), 2);
  store::FatigueTables().EstimatedPitchCountFlag(kSide, 1) = 0;
  EXPECT_EQ(ChooseStartingPitcher(kSide), 1);
}

// A rotation of six; all but one threw a few pitches three days ago. The
// rested one gets the bonus when he is in the top four of the rotation.
TEST_F(StartingLineupTest, ARestedTopFourStarterOfARotationOfFourOrMoreGetsTheBonus) {
  // Each pair is the rested place and the slot expected to start; place and slot are the same
  // number here. With place 5 rested there is no bonus, and the choice falls back to the first man
  // of the rotation.
  for (const auto& [rested, chosen] : {std::pair{3, 3}, std::pair{4, 4}, std::pair{5, 1}}) {
    SCOPED_TRACE(testing::Message() << "place " << rested << " rested");
    test::ResetProgramState();
    SetUp();
    for (int place = 1; place <= 6; ++place) {
      // Place 1 gets role 14 and place 6 role 9, one below the five numbered rotation places.
      store::PlayerRecord& p = Starter(place, 15 - place);
      if (place != rested) p.RecentPitchCounts[3] = 10;
    }
    EXPECT_EQ(ChooseStartingPitcher(kSide), chosen);
  }
}

TEST_F(StartingLineupTest, TheStarterTakesTheMoundAndBatsNinthWithoutTheDesignatedHitter) {
  for (const bool designatedHitter : {false, true}) {
    SCOPED_TRACE(designatedHitter ? "with the designated hitter" : "without");
    test::ResetProgramState();
    SetUp();
    BeforeFirstPitch();
    game::Game().Lineup.UseDHThisGame = designatedHitter;
    // The estimate starts at 60 so that the 75 expected below must have been written by
    // SetStartingLineup.
    Starter(1, 14, 60);
    SetStartingLineup();
    const game::GameState& game = game::Game();
    EXPECT_EQ(game.Counts.Fielders(kSide, 1), 1);
    EXPECT_EQ(game.Counts.BattingOrder(kSide, 10), 1);
    EXPECT_EQ(game.Counts.BattingOrderPosition(kSide, 10), 1);
    // Entry 10 of the order holds the pitcher in either case. Spot 9 repeats him only when he bats
    // for himself; with the designated hitter it stays 0, because no lineup has filled it.
    EXPECT_EQ(game.Counts.BattingOrder(kSide, 9), designatedHitter ? 0 : 1);
    EXPECT_EQ(game.PitchersUsedCount[kSide], 1);
    EXPECT_EQ(game.PitchersUsed(kSide, 1), 1);
    EXPECT_EQ(store::FatigueTables().EstimatedPitchCount(kSide, 1), 75) << "a computer side's starter goes 75";
    EXPECT_EQ(game.Counts.Fielders(kSide, 2), 0) << "no opposing starter yet: no lineup";
  }
}

// The team's lineup against the opposing starter (lineup 3) wins over the
// next lineup against right-handers (7) only when it is usable.
TEST_F(StartingLineupTest, TheOpposingStartersOwnLineupWinsOnlyWhenUsable) {
  for (const bool usable : {true, false}) {
    SCOPED_TRACE(usable ? "usable" : "unusable");
    test::ResetProgramState();
    SetUp();
    BeforeFirstPitch();
    Starter(1, 14);
    Fielders();
    OpposingStarter("R", 777);
    store::TeamLineupRecord& lineups = store::TeamLineups(kTeam);
    // Two entries carry the opposing starter's id 777. The first names a lineup that does not
    // exist, so the search has to go on to entry 9 instead of ending at the first match.
    lineups.VsPitcherIds[4] = 777;
    lineups.VsPitcherLineup[4] = 12;  // no such lineup: skipped
    lineups.VsPitcherIds[9] = 777;
    lineups.VsPitcherLineup[9] = 3;
    store::ManagerRecord& manager = store::Managers(kTeam);
    manager.NextLineupVsRight = 7;
    manager.AdvanceNextLineup = 0;
    for (int position = 2; position <= 9; ++position) {
      store::PlayerRecord& p = store::Sides().SidePlayers(kSide, 20 + position);
      // Lineups 3 and 7 are given the same men and spots, so the only difference between them is
      // the change made to lineup 3 below.
      for (int n : {3, 7}) {
        p.SavedLineupSpot[n] = static_cast<std::uint8_t>(position - 1);
        p.SavedLineupPosition[n] = static_cast<std::uint8_t>(position);
      }
    }
    // Spot 10 needs a designated hitter, which this game does not have. That spoils lineup 3 and
    // leaves lineup 7 whole.
    if (!usable) store::Sides().SidePlayers(kSide, 22).SavedLineupSpot[3] = 10;
    SetStartingLineup();
    EXPECT_EQ(Lineups().SavedLineupNumber, usable ? 3 : 7);
  }
}

TEST_F(StartingLineupTest, WithNoUsableLineupAmongTheFiveTriedNoneIsUsed) {
  BeforeFirstPitch();
  Starter(1, 14);
  OpposingStarter("L");
  // No player has a saved spot in any lineup, so whichever ones are tried fall short of the
  // minimum of seven. The number must end at 0 and not at the last one tried.
  store::Managers(kTeam).NextLineupVsLeft = 4;
  store::Managers(kTeam).AdvanceNextLineup = 1;
  store::Managers(kTeam).PresetLineupMinimum = 7;
  SetStartingLineup();
  EXPECT_EQ(Lineups().SavedLineupNumber, 0);
}

class ActualLineupTest : public StartingLineupTest {
 protected:
  void SetUp() override {
    StartingLineupTest::SetUp();
    store::League().LeagueRules.UseDailyLineups = 1;
    // Month 6 and day 12 are the same pair that Enter writes to. With another date in the game the
    // entries would not be found.
    game::Game().CurrentMonth = 6;
    game::Game().CurrentDay = 12;
    Starter(1, 14);
    Fielders();
    Fielder(30, 3, 60);
  }
  // One entry of the date's lineup is two bytes, the roster slot and the position. Both accessors
  // return references, so the assignments write straight into the stored records.
  void Enter(int entry, int slot, int position) {
    store::DailyLineupSlot(store::Managers(kTeam), store::TeamLineups(kTeam), 6, 12, entry, 1) =
        static_cast<std::uint8_t>(slot);
    store::DailyLineupMark(store::Managers(kTeam), store::TeamLineups(kTeam), 6, 12, entry, 1) =
        static_cast<std::uint8_t>(position);
  }
  // The date's lineup: the fielders of 2..8 in spots 1..7, slot 30 the
  // designated hitter in spot 8, the right fielder ninth, the pitcher in entry 10.
  void EnterLineup() {
    // Position 2 goes into entry 1 with slot 22, position 8 into entry 7 with slot 28.
    for (int position = 2; position <= 8; ++position) Enter(position - 1, 20 + position, position);
    Enter(8, 30, 10);
    Enter(9, 29, 9);
    Enter(10, 1, 1);
  }
};

TEST_F(ActualLineupTest, ADailyLineupWithADesignatedHitterIsNotAppliedInAGameWithoutOne) {
  for (const bool designatedHitter : {true, false}) {
    SCOPED_TRACE(designatedHitter ? "with the designated hitter" : "without");
    test::ResetProgramState();
    SetUp();
    BeforeFirstPitch();
    game::Game().Lineup.UseDHThisGame = designatedHitter;
    EnterLineup();
    ApplyActualLineupForDate();
    const game::GameCounts& c = game::Game().Counts;
    // The refusal covers the whole lineup: without the designated hitter the mound and the first
    // spot stay empty too, not only position 10.
    EXPECT_EQ(c.Fielders(kSide, 10), designatedHitter ? 30 : 0);
    EXPECT_EQ(c.Fielders(kSide, 1), designatedHitter ? 1 : 0);
    EXPECT_EQ(c.BattingOrder(kSide, 1), designatedHitter ? 22 : 0);
    EXPECT_EQ(c.BattingOrder(kSide, 10), designatedHitter ? 1 : 0);
    if (designatedHitter) {
      EXPECT_TRUE(game::Game().Lineup.LineupReady[kSide]);
    }
    // Slot 26 is the fielder of position 6. The separate record of the date's fielders must stay
    // empty when the lineup is refused.
    EXPECT_EQ(Lineups().ActualLineupFielders[kSide][6], designatedHitter ? 26 : 0);
  }
}

TEST_F(ActualLineupTest, BadEntriesAndPlayersOutOnTheDateAreSkipped) {
  BeforeFirstPitch();
  game::Game().Lineup.UseDHThisGame = true;
  EnterLineup();
  // Entries 2 to 4 of a complete lineup are spoiled in three ways. Entries are judged one by one,
  // so slot 26 from entry 5 still reaches position 6, but with spots left open the lineup does not
  // count as ready.
  Enter(2, 150, 3);                                       // no such roster slot
  Enter(3, 24, 12);                                       // no such position
  store::Sides().SidePlayers(kSide, 25).ReturnMonth = 99;  // due a rest: out on every date
  Enter(4, 25, 5);
  ApplyActualLineupForDate();
  const game::GameCounts& c = game::Game().Counts;
  EXPECT_EQ(c.BattingOrder(kSide, 2), 0);
  EXPECT_EQ(c.BattingOrder(kSide, 3), 0);
  EXPECT_EQ(c.BattingOrder(kSide, 4), 0);
  EXPECT_EQ(c.Fielders(kSide, 6), 26);
  EXPECT_FALSE(game::Game().Lineup.LineupReady[kSide]);
}

}  // namespace
}  // namespace zephra::manager
