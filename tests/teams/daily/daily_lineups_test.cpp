/*
 * Exercises the editing of a team's lineups by date: listing games, entering players and
 * positions, copying a saved lineup, tallying starts and clearing. Most tests go through the same
 * order: Schedule fills the league schedule, ListDailyLineupGames builds rows from it,
 * ChooseDailyGame picks a row counted from 0, and later calls act on that game. Results are read
 * back from the store with Entry and from the dialogs the fixture has recorded.
 */
#include "teams/daily/daily_lineups.h"

#include "game/state.h"
#include "store/state/cursors.h"
#include "teams/daily/daily_test.h"
#include "teams/daily/roster_date.h"

namespace zephra::teams {
namespace {

using test::DailyTest;

// The assign caption is the chosen row's first nine characters, trimmed.
TEST_F(DailyTest, TheAssignCaptionNamesTheChosenRowsDateAndGame) {
  struct Case {
    DailyTest::Game game;
    const char* caption;
  };
  // The game number appears just for the second game of a day. "Apr 15(2)" fills all nine
  // characters, while "Apr 6 (2)" has a blank where the second digit of the day would stand.
  const Case cases[] = {
      {{4, 5, 2}, "Assign Saved Lineup For Apr 5"},
      {{4, 6, 41, true, 2}, "Assign Saved Lineup For Apr 6 (2)"},
      {{4, 15, 41, false, 2}, "Assign Saved Lineup For Apr 15(2)"},
      {{9, 30, 2, true, 1}, "Assign Saved Lineup For Sep 30"},
  };
  for (const Case& c : cases) {
    Schedule({c.game});
    ASSERT_TRUE(ListDailyLineupGames());
    EXPECT_EQ(ChooseDailyGame(0), c.caption);
  }
}

TEST_F(DailyTest, ADoubleheaderListsTwoRowsEachWithItsOwnLineup) {
  Schedule({{4, 5, 2}, {4, 6, 41, true, 1}, {4, 6, 41, true, 2}});
  const std::optional<DailyGameList> list = ListDailyLineupGames();
  ASSERT_TRUE(list);
  // The city column is exactly 15 wide: longer names are cut here and shorter ones padded below.
  const std::string city2 = store::Teams(2).City.Str().substr(0, 15);
  const std::string city41 = store::Teams(41).City.Str().substr(0, 15);
  ASSERT_EQ(list->Rows.size(), 3u);
  // Nine characters of date and game come first, then "@" for an away game or a blank for a home
  // game, then the city.
  EXPECT_EQ(list->Rows[0], "Apr 5    @" + city2 + std::string(15 - city2.size(), ' '));
  EXPECT_EQ(list->Rows[1], "Apr 6     " + city41 + std::string(15 - city41.size(), ' '));
  EXPECT_EQ(list->Rows[2], "Apr 6 (2) " + city41 + std::string(15 - city41.size(), ' '));

  const int slot = TeamSlots(1)[0];
  RosterScreen().SelectedPlayerSlot = slot;
  // Row 2 is the second game of April 6, so the player must land in that game's entry and leave
  // game 1 empty.
  EXPECT_EQ(ChooseDailyGame(2), "Assign Saved Lineup For Apr 6 (2)");
  ASSERT_TRUE(EnterDailyPlayer(3));
  EXPECT_EQ(Entry(4, 6, 3, 2).Slot, slot);
  EXPECT_EQ(Entry(4, 6, 3, 1).Slot, 0);
  const auto second = DisplayDailyLineup();
  ASSERT_TRUE(second);
  // Index 2 is lineup spot 3, since the rows count from 0 and the spots from 1.
  EXPECT_NE((*second)[2].find(Name(slot)), std::string::npos);
  // Choosing another row is enough to switch the lineup that the next display reads.
  ChooseDailyGame(1);
  const auto first = DisplayDailyLineup();
  EXPECT_EQ((*first)[2].find(Name(slot)), std::string::npos);
}

TEST_F(DailyTest, EnteringAPlayerMovesHimAndTakesHisMostPlayedPosition) {
  Schedule({{4, 5, 2}});
  ListDailyLineupGames();
  const int slot = TeamSlots(1)[0];
  store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  // With the other positions at zero, shortstop and second base are left tied at 40 games.
  for (int position = 1; position <= 9; ++position) p.Fielding(position, 1).G = 0;
  p.Fielding(6, 1).G = 40;
  p.Fielding(4, 1).G = 40;
  RosterScreen().SelectedPlayerSlot = slot;
  // A player is selected but no game is chosen yet, so the entry is refused with a message.
  EXPECT_FALSE(EnterDailyPlayer(1));
  EXPECT_EQ(Texts().back(), "You must select a game from the list below!");
  ChooseDailyGame(0);
  ASSERT_TRUE(EnterDailyPlayer(1));
  // The second entry moves him: a player holds one spot per game, so spot 1 must be empty
  // afterwards.
  ASSERT_TRUE(EnterDailyPlayer(4));
  EXPECT_EQ(Entry(4, 5, 1).Slot, 0);
  EXPECT_EQ(Entry(4, 5, 4).Slot, slot);
  EXPECT_EQ(Entry(4, 5, 4).Position, 4);  // ties go to the lower position
  // Slot 0 means that no player is selected.
  RosterScreen().SelectedPlayerSlot = 0;
  EXPECT_FALSE(EnterDailyPlayer(2));
  EXPECT_EQ(Texts().back(), "You must select a player to enter!");
}

TEST_F(DailyTest, PositionsOfTheLineupSpots) {
  Schedule({{4, 5, 2}});
  ListDailyLineupGames();
  ChooseDailyGame(0);
  const int slot = TeamSlots(1)[0];
  store::PlayerRecord& p = Pitcher(slot);
  // No games at position 7 makes a move there raise the out-of-position question.
  p.Fielding(7, 1).G = 0;
  WriteDailyEntry(kTeam, 4, 5, 10, 1, {slot, 1});
  WriteDailyEntry(kTeam, 4, 5, 2, 1, {slot, 3});
  DisplayDailyLineup();
  // The cases run in order on the same lineup, so each one starts from what the earlier ones left.
  struct Case {
    int spot;
    int position;
    bool answer;
    bool changed;
    const char* told;
  } cases[] = {
      {10, 2, true, false, "Lineup slot 10 is the pitcher slot!"},
      {10, 1, true, true, ""},
      {5, 3, true, false, "Lineup slot 5 is empty!"},
      {0, 3, true, false, "Highlight a lineup slot and then a position!"},
      {2, 7, false, false, ""},
      {2, 7, true, true, ""},
      {2, 10, false, true, ""},
  };
  for (const Case& c : cases) {
    // Emptying the record first makes the last text belong to this case.
    dialogs_.shown.clear();
    Answer({c.answer});
    EXPECT_EQ(SetDailyPosition(c.spot, c.position), c.changed) << c.spot << "/" << c.position;
    if (*c.told != '\0') {
      EXPECT_EQ(Texts().back(), c.told);
    }
    // A case that asks nothing leaves its answer queued, and the next question would take it.
    dialogs_.yesNoAnswers.clear();
  }
  EXPECT_EQ(Entry(4, 5, 10).Position, 1);
  EXPECT_EQ(Entry(4, 5, 2).Position, 10);
}

TEST_F(DailyTest, TheOutOfPositionQuestionShowsTheErrorIcon) {
  Schedule({{4, 5, 2}});
  ListDailyLineupGames();
  ChooseDailyGame(0);
  const int slot = TeamSlots(1)[0];
  Pitcher(slot).Fielding(7, 1).G = 0;
  WriteDailyEntry(kTeam, 4, 5, 2, 1, {slot, 3});
  DisplayDailyLineup();
  // No answer is queued here, and the unanswered question counts as No.
  EXPECT_FALSE(SetDailyPosition(2, 7));
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().kind, "yesno");
  EXPECT_EQ(dialogs_.shown.back().title, "Play Out Of Position?");
  EXPECT_EQ(dialogs_.shown.back().icon, platform::DialogIcon::Critical);
}

TEST_F(DailyTest, ASavedLineupOfEightLeavesTheOtherSpotsEmpty) {
  Schedule({{4, 5, 2}});
  ListDailyLineupGames();
  ChooseDailyGame(0);
  const std::vector<int> slots = TeamSlots(10);
  // An old pitcher in entry 10 shows that the assignment replaces the whole lineup and not just
  // the eight filled spots.
  WriteDailyEntry(kTeam, 4, 5, 10, 1, {slots[9], 1});
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) store::Sides().SidePlayers(1, slot).SavedLineupSpot[1] = 0;
  for (int i = 0; i < 8; ++i) {
    // Spots 1 to 8 get positions 2 to 9, so spot 3 plays position 4; this is the spot + 1 checked
    // below.
    store::Sides().SidePlayers(1, slots[static_cast<std::size_t>(i)]).SavedLineupSpot[1] = static_cast<std::uint8_t>(i + 1);
    store::Sides().SidePlayers(1, slots[static_cast<std::size_t>(i)]).SavedLineupPosition[1] = static_cast<std::uint8_t>(i + 2);
  }
  EXPECT_FALSE(AssignSavedLineupForDate(1, "1 vs Left"));
  EXPECT_EQ(dialogs_.shown.back().text, "Assign 1 vs Left to Apr 5?");
  // Declining must leave the old entry in place.
  EXPECT_EQ(Entry(4, 5, 10).Slot, slots[9]);
  Answer({true});
  ASSERT_TRUE(AssignSavedLineupForDate(1, "1 vs Left"));
  for (int spot = 1; spot <= 8; ++spot) {
    EXPECT_EQ(Entry(4, 5, spot).Slot, slots[static_cast<std::size_t>(spot - 1)]);
    EXPECT_EQ(Entry(4, 5, spot).Position, spot + 1);
  }
  EXPECT_EQ(Entry(4, 5, 9).Slot, 0);
  EXPECT_EQ(Entry(4, 5, 10).Slot, 0);
}

TEST_F(DailyTest, AStoredPlayerOfAnotherTeamShowsEmptyAndLosesHisPosition) {
  Schedule({{4, 5, 2}});
  ListDailyLineupGames();
  ChooseDailyGame(0);
  const int slot = TeamSlots(1)[0];
  WriteDailyEntry(kTeam, 4, 5, 1, 1, {slot, 6});
  WriteDailyEntry(kTeam, 4, 5, 2, 1, {140, 5});
  // The entry was written while he was still on the team; the change of team comes afterwards.
  store::Sides().SidePlayers(1, slot).Team = 2;
  const auto rows = DisplayDailyLineup();
  EXPECT_EQ(Daily().DailySpotPlayer[1], 0);
  // Displaying also writes: the stored position of an entry that no longer fits is set to 0.
  EXPECT_EQ(Entry(4, 5, 1).Position, 0);
  EXPECT_EQ(Entry(4, 5, 2).Position, 0);
  EXPECT_EQ((*rows)[0], "1   " + std::string(22, ' ') + "0/0");
}

// The first player has position 6 on April 5 and 7 and position 4 on April 6, which gives 2, 1 and
// a total of 3. The played game of April 7 counts as well.
TEST_F(DailyTest, TheTallyCountsEachPositionAndThePitcherSpotAsPitcher) {
  Schedule({{4, 5, 2}, {4, 6, 2}, {4, 7, 2, false, 1, 'P'}});
  const std::vector<int> slots = TeamSlots(2);
  WriteDailyEntry(kTeam, 4, 5, 3, 1, {slots[0], 6});
  WriteDailyEntry(kTeam, 4, 6, 3, 1, {slots[0], 4});
  WriteDailyEntry(kTeam, 4, 7, 1, 1, {slots[0], 6});
  // Position 0 is stored on purpose: entry 10 counts as a start at pitcher whatever its position
  // says.
  WriteDailyEntry(kTeam, 4, 5, 10, 1, {slots[1], 0});
  WriteDailyEntry(kTeam, 4, 6, 9, 1, {slots[1], 1});
  WriteDailyEntry(kTeam, 4, 6, 10, 1, {slots[1], 1});
  WriteDailyEntry(kTeam, 4, 8, 10, 1, {slots[1], 1});  // no game that day
  TallyScheduledStartsByPosition();
  const DailyState& d = Daily();
  EXPECT_EQ(d.ScheduledStartsByPosition[6][static_cast<std::size_t>(slots[0])], 2);
  EXPECT_EQ(d.ScheduledStartsByPosition[4][static_cast<std::size_t>(slots[0])], 1);
  EXPECT_EQ(d.ScheduledStartsTotal[static_cast<std::size_t>(slots[0])], 3);
  // One from April 5 and two from April 6, where he is in spots 9 and 10; April 8 adds nothing.
  EXPECT_EQ(d.ScheduledStartsByPosition[1][static_cast<std::size_t>(slots[1])], 3);  // a batting pitcher twice
}

TEST_F(DailyTest, TheClearCommandsKeepWhatTheyAreNotAbout) {
  const std::vector<int> slots = TeamSlots(3);
  const auto fill = [&] {
    // First, middle and last month, on day 31 and in game 2, show that clearing reaches the far
    // ends of the store.
    for (int month : {1, 5, 12}) {
      WriteDailyEntry(kTeam, month, 31, 1, 2, {slots[0], 6});
      // The pitcher batting ninth is told apart by position 1, so he goes or stays together with
      // entry 10.
      WriteDailyEntry(kTeam, month, 31, 9, 2, {slots[1], 1});
      WriteDailyEntry(kTeam, month, 31, 10, 2, {slots[2], 1});
    }
  };
  struct Case {
    DailyClearKind kind;
    bool batterLeft;
    bool pitchersLeft;
  } cases[] = {{DailyClearKind::All, false, false},
               {DailyClearKind::PositionPlayers, false, true},
               {DailyClearKind::Pitchers, true, false}};
  for (const Case& c : cases) {
    // The entries are written again because the case before has removed some of them.
    fill();
    // Clearing asks two questions, and No to the second one still keeps everything.
    Answer({true, false});
    EXPECT_FALSE(ClearDailyLineups(c.kind));
    EXPECT_EQ(Entry(5, 31, 1, 2).Slot, slots[0]);
    Answer({true, true});
    ASSERT_TRUE(ClearDailyLineups(c.kind));
    for (int month : {1, 5, 12}) {
      EXPECT_EQ(Entry(month, 31, 1, 2).Slot != 0, c.batterLeft);
      EXPECT_EQ(Entry(month, 31, 9, 2).Slot != 0, c.pitchersLeft);
      EXPECT_EQ(Entry(month, 31, 10, 2).Slot != 0, c.pitchersLeft);
    }
  }
  const std::string city = store::Teams(kTeam).City.Str();
  // The last dialog is the second question, so the one before it is the first question of the last
  // case.
  EXPECT_EQ(dialogs_.shown[dialogs_.shown.size() - 2].text, "Clear PITCHERS from daily lineups for " + city + "?");
}

}  // namespace
}  // namespace zephra::teams
