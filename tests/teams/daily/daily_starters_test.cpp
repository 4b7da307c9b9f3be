/*
 * Tests the grid of planned starting pitchers: drawing it, entering and removing starters,
 * clearing it, and letting the computer fill it. Row 0 holds headings and each later row one
 * listed game, with date, own starter, opponent and opposing starter in columns 0 to 3. The plan
 * lives in the same daily entries the lineups use, where the starter is found in spot 9 or entry
 * 10 with position 1. Changes are checked in memory, in a redrawn grid and, for entering and
 * generating, in the stored manager file.
 */
#include "teams/daily/daily_starters.h"

#include "store/league/teams/team_files.h"
#include "store/records/teams/manager_record.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/state/state.h"
#include "teams/daily/daily_test.h"
#include "teams/daily/starter_generation.h"

namespace zephra::teams {
namespace {

using test::DailyTest;

class DailyStartersTest : public DailyTest {
 protected:
  // League 1 plays without the designated hitter and league 2 with it, and games between the
  // leagues go without unless a test sets InterLeagueDH to Y.
  void SetUp() override {
    DailyTest::SetUp();
    store::League().LeagueRules.UseDHByLeague[1] = 0;
    store::League().LeagueRules.UseDHByLeague[2] = 1;
    store::League().LeagueRules.InterLeagueDH.Set("N");
  }
  // Builds the expected cell: throwing hand, short name and the running number of the planned
  // start, as in "R Name (2)".
  static std::string Starter(int slot, int count) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    return p.Throws.Str() + " " + p.ShortName.Str() + " (" + std::to_string(count) + ")";
  }
  // No rotation roles, targets or real pitching; every player available all season.
  static void NoStaffAndEveryoneAvailable() {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
      p.BullpenSpot = 0;
      p.TargetStarts = 0;
      p.Pitching[1].G = 0;
      p.Pitching[1].GS = 0;
      p.AvailableFromMonth = 1;
      p.AvailableFromDay = 1;
      p.AvailableToMonth = 12;
      p.AvailableToDay = 31;
      // A from month of 0 marks an inactive period as unused.
      for (int k = 1; k <= 5; ++k) p.InactiveFromMonth[k] = 0;
    }
  }
  // Draws the grid again on each call. An empty result is reported as a failure, and the fallback
  // keeps the helper from reading an empty optional.
  static CellGrid Grid() {
    std::optional<CellGrid> grid = DisplayDailyStarters();
    EXPECT_TRUE(grid);
    return grid.value_or(CellGrid(1, 4));
  }
  // Reads the record from the league file and not from memory, so comparing it with
  // store::Managers shows whether a change was saved.
  static store::ManagerRecord StoredManager(int team) {
    return store::RecordFile(store::Folders().LeagueFolder / store::kManagerFile, store::kManagerRecordLength)
        .Read<store::ManagerRecord>(team);
  }
};

TEST_F(DailyStartersTest, ASkippedRepaintIsSkippedOnceOnly) {
  Schedule({{4, 5, 2}});
  // The flag works once: the skipped call resets it, and the next call draws the heading and the
  // one game.
  Daily().SkipDailyStartersOnce = true;
  EXPECT_FALSE(DisplayDailyStarters());
  EXPECT_FALSE(Daily().SkipDailyStartersOnce);
  EXPECT_EQ(Grid().Rows(), 2);
}

TEST_F(DailyStartersTest, AStarterPlannedForThreeGamesIsCountedInRowOrder) {
  Schedule({{4, 5, 2}, {4, 6, 2, true}, {4, 6, 2, true, 2}, {4, 9, 2}});
  const int slot = TeamSlots(1)[0];
  // The arguments run team, month, day, spot, game, then the slot and position.
  WriteDailyEntry(kTeam, 4, 5, 9, 1, {slot, 1});
  // He is in entry 10 here and in spot 9 on April 5; both places must be read as the starter.
  WriteDailyEntry(kTeam, 4, 6, 10, 2, {slot, 1});
  WriteDailyEntry(kTeam, 4, 9, 10, 1, {slot, 1});
  const CellGrid grid = Grid();
  ASSERT_EQ(grid.Rows(), 5);
  EXPECT_EQ(grid(0, 3), "Opp Starter");
  EXPECT_EQ(grid(1, 0), "Apr 5");
  EXPECT_EQ(grid(1, 1), Starter(slot, 1));
  EXPECT_EQ(grid(1, 2), "@" + store::Teams(2).Abbreviation.Str());
  // The first game of April 6 has no starter: its row stays in the grid with an empty cell and
  // doesn't advance his count.
  EXPECT_EQ(grid(2, 1), "");
  EXPECT_EQ(grid(2, 2), "  " + store::Teams(2).Abbreviation.Str());
  EXPECT_EQ(grid(3, 1), Starter(slot, 2));
  EXPECT_EQ(grid(4, 1), Starter(slot, 3));
}

TEST_F(DailyStartersTest, GamesAgainstTeamsOutsideTheLeagueAreNotListed) {
  Schedule({{4, 5, 2}, {4, 6, 3}});
  // The game stays in the schedule; its row disappears because the opponent is out of the league.
  store::Teams(3).InLeague = 0;
  EXPECT_EQ(Grid().Rows(), 2);
}

// Entering replaces any earlier starter of the game: batting ninth without
// the designated hitter, in entry 10 with it, other batters kept.
TEST_F(DailyStartersTest, AnEnteredStarterTakesSpot9OrSpot10AndNoOldStarterStays) {
  // The away game in team 41's park with InterLeagueDH on is the one case that uses the designated
  // hitter. At home the same opponent is played without him, since the rule of the home team's
  // league decides.
  struct Case {
    int opponent;
    bool home;
    const char* interLeague;
    int spot;
  } cases[] = {{2, false, "N", 9}, {41, false, "N", 9}, {41, true, "Y", 9}, {41, false, "Y", 10}};
  const std::vector<int> slots = TeamSlots(4);
  for (const Case& c : cases) {
    Schedule({{5, 2, c.opponent, c.home}});
    store::League().LeagueRules.InterLeagueDH.Set(c.interLeague);
    // The cases share one date, so what the last case stored has to go first.
    ClearDailyStore(kTeam, DailyClearKind::All);
    WriteDailyEntry(kTeam, 5, 2, 3, 1, {slots[0], 6});
    // The old starter is planted in spot 8 and in entry 10, and both must be emptied by the new
    // one.
    WriteDailyEntry(kTeam, 5, 2, 8, 1, {slots[1], 1});
    WriteDailyEntry(kTeam, 5, 2, 10, 1, {slots[1], 1});
    // This fielder bats ninth: he gives way when the pitcher bats and keeps his spot when there is
    // a designated hitter.
    WriteDailyEntry(kTeam, 5, 2, 9, 1, {slots[3], 5});
    // The grid is drawn first because EnterDailyStarter names the game by its row.
    Grid();
    // The call makes sure he has pitching outs; without them the non-pitcher question would come
    // up and count as No.
    Pitcher(slots[2]);
    RosterScreen().SelectedPlayerSlot = slots[2];
    ASSERT_TRUE(EnterDailyStarter(1, 1));
    EXPECT_EQ(Entry(5, 2, c.spot).Slot, slots[2]) << c.opponent << c.interLeague;
    EXPECT_EQ(Entry(5, 2, c.spot).Position, 1);
    EXPECT_EQ(Entry(5, 2, 8).Slot, 0);
    if (c.spot == 9) {
      EXPECT_EQ(Entry(5, 2, 10).Slot, 0);
    } else {
      EXPECT_EQ(Entry(5, 2, 9).Slot, slots[3]);
    }
    EXPECT_EQ(Entry(5, 2, 3).Slot, slots[0]);
    EXPECT_EQ(Grid()(1, 1), Starter(slots[2], 1));
    // Entering saves at once, so file and memory must agree.
    EXPECT_TRUE(StoredManager(kTeam).DailyLineups == store::Managers(kTeam).DailyLineups);
    ASSERT_TRUE(RemoveDailyStarterOfRow(1, 2));
    EXPECT_EQ(Entry(5, 2, c.spot).Slot, 0);
    EXPECT_EQ(Grid()(1, 1), "");
  }
}

TEST_F(DailyStartersTest, EnteringWarnsAndAsksAboutUnusualStarters) {
  Schedule({{5, 2, 2}});
  Grid();
  const int slot = TeamSlots(1)[0];
  store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  // No outs make him a non-pitcher, which brings up the question on top of the warning from his
  // preferences.
  p.Pitching[1].Outs = 0;
  p.DontPitchAsStarter = 1;
  RosterScreen().SelectedPlayerSlot = slot;
  EXPECT_FALSE(EnterDailyStarter(1, 1));
  // The warning alone doesn't end the entry: the question follows it, and without a queued answer
  // that is No.
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0].text, p.LastName.Str() + " is checked to NOT pitch as a starter in his manager preferences!");
  EXPECT_EQ(dialogs_.shown[1].text, "Enter non-pitcher " + p.ShortName.Str() + " to start?");
  EXPECT_EQ(Entry(5, 2, 9).Slot, 0);
  // Column 2 is not the starter column and row 2 has no game; both calls are refused without a
  // dialog.
  EXPECT_FALSE(EnterDailyStarter(1, 2));
  EXPECT_FALSE(EnterDailyStarter(2, 1));
  EXPECT_EQ(dialogs_.shown.size(), 2u);
}

TEST_F(DailyStartersTest, ClearStarterGridAskedNoChangesNothing) {
  Schedule({{5, 2, 2}, {5, 3, 2}});
  const std::vector<int> slots = TeamSlots(3);
  WriteDailyEntry(kTeam, 5, 2, 9, 1, {slots[0], 1});
  WriteDailyEntry(kTeam, 5, 3, 10, 1, {slots[1], 1});
  WriteDailyEntry(kTeam, 5, 3, 1, 1, {slots[2], 6});
  Grid();
  // With no answer queued, the question counts as No.
  EXPECT_FALSE(ClearStarterGrid());
  EXPECT_EQ(Entry(5, 2, 9).Slot, slots[0]);
  Answer({true});
  ASSERT_TRUE(ClearStarterGrid());
  EXPECT_EQ(Entry(5, 2, 9).Slot, 0);
  EXPECT_EQ(Entry(5, 3, 10).Slot, 0);
  // Starters are cleared from spot 9 and entry 10, while the fielder in spot 1 stays.
  EXPECT_EQ(Entry(5, 3, 1).Slot, slots[2]);
}

// The opponent is read from the league files: an empty or foreign entry of
// his lineup shows no starter, never a player of another team.
TEST_F(DailyStartersTest, TheOpponentsStarterIsHisOwnPlayerOrNone) {
  Schedule({{5, 2, 2}, {5, 3, 2}, {5, 4, 2}});
  const store::TeamRecord opponent = store::RecordFile(store::Folders().LeagueFolder / store::kTeamFile,
                                                       store::kTeamRecordLength)
                                         .Read<store::TeamRecord>(2);
  int own = 0;
  int foreign = 0;
  // Looks for one filled and one empty roster slot of the opponent. A roster number above 0 is a
  // player and 0 an empty slot, so "foreign" is a slot without a player of his.
  for (int slot = 1; slot <= 100 && (own == 0 || foreign == 0); ++slot) {
    if (opponent.Roster[slot] > 0 && own == 0) own = slot;
    if (opponent.Roster[slot] == 0 && foreign == 0) foreign = slot;
  }
  ASSERT_GT(own, 0);
  ASSERT_GT(foreign, 0);
  store::LoadManagerRecords(2);
  store::ManagerRecord& m = store::Managers(2);
  store::TeamLineupRecord& l = store::TeamLineups(2);
  // Clears the ten spots of all three days, so that the rows depend on the entries written next
  // and May 4 has none.
  for (int spot = 1; spot <= 10; ++spot) {
    for (int day : {2, 3, 4}) {
      store::DailyLineupSlot(m, l, 5, day, spot, 1) = 0;
      store::DailyLineupMark(m, l, 5, day, spot, 1) = 0;
    }
  }
  store::DailyLineupSlot(m, l, 5, 2, 10, 1) = static_cast<std::uint8_t>(own);
  // The mark holds the position, here 1 for the pitcher.
  store::DailyLineupMark(m, l, 5, 2, 10, 1) = 1;
  store::DailyLineupSlot(m, l, 5, 3, 10, 1) = static_cast<std::uint8_t>(foreign);
  store::DailyLineupMark(m, l, 5, 3, 10, 1) = 1;
  // Without this save the grid would not see the changes, as they would exist in memory alone.
  store::SaveManagerRecords(2);
  const CellGrid grid = Grid();
  const store::PlayerRecord p = store::ReadPlayer(opponent.Roster[own]);
  // The opponent's cell carries no start count, unlike the own starter's.
  EXPECT_EQ(grid(1, 3), p.Throws.Str() + " " + p.ShortName.Str());
  EXPECT_EQ(grid(2, 3), "");
  EXPECT_EQ(grid(3, 3), "");
}

TEST_F(DailyStartersTest, FiveStartersTakeTheGamesInTurn) {
  std::vector<Game> games;
  for (int day = 1; day <= 20; ++day) games.push_back({4, day, 2});
  Schedule(games);
  const std::vector<int> starters = TeamSlots(5);
  // This must come before the roles are given out, because it sets BullpenSpot and TargetStarts to
  // 0 for the whole roster.
  NoStaffAndEveryoneAvailable();
  for (int i = 0; i < 5; ++i) {
    store::PlayerRecord& p = store::Sides().SidePlayers(1, starters[static_cast<std::size_t>(i)]);
    // The spots run from 14 down to 10, and the first turn follows that order, so 14 starts on
    // April 1.
    p.BullpenSpot = static_cast<std::uint8_t>(14 - i);
    // Five pitchers with four starts each exactly cover the twenty games.
    p.TargetStarts = 4;
  }
  Answer({true});
  ASSERT_TRUE(ComputerGenerateStarters());
  EXPECT_EQ(dialogs_.shown.front().text, "Computer generate starting pitcher grid for games missing a starter?");
  EXPECT_EQ(dialogs_.shown.back().text, "Starting Grid Complete!");
  for (int day = 1; day <= 20; ++day) {
    // Day 6 gives (6 - 1) % 5 = 0, so the first starter is up again after four days between.
    EXPECT_EQ(Entry(4, day, 9).Slot, starters[static_cast<std::size_t>((day - 1) % 5)]) << day;
    EXPECT_EQ(Entry(4, day, 9).Position, 1);
  }
  EXPECT_TRUE(StoredManager(kTeam).DailyLineups == store::Managers(kTeam).DailyLineups);
}

// The question promises games missing a starter: planned starters stay and
// count as starts, played games are left alone.
TEST_F(DailyStartersTest, GenerationFillsOnlyUnplayedGamesWithoutAStarter) {
  Schedule({{4, 1, 2, false, 1, 'P'}, {4, 2, 2}, {4, 3, 2}, {4, 4, 2}});
  const std::vector<int> starters = TeamSlots(2);
  NoStaffAndEveryoneAvailable();
  store::Sides().SidePlayers(1, starters[0]).BullpenSpot = 14;
  store::Sides().SidePlayers(1, starters[1]).BullpenSpot = 13;
  // The second man of the rotation already has April 2. The free games then go to the first man on
  // April 3 and back to the second on April 4.
  WriteDailyEntry(kTeam, 4, 2, 9, 1, {starters[1], 1});
  Answer({true});
  ASSERT_TRUE(ComputerGenerateStarters());
  EXPECT_EQ(Entry(4, 1, 9).Slot, 0);
  EXPECT_EQ(Entry(4, 2, 9).Slot, starters[1]);
  EXPECT_EQ(Entry(4, 3, 9).Slot, starters[0]);
  EXPECT_EQ(Entry(4, 4, 9).Slot, starters[1]);
}

TEST_F(DailyStartersTest, TheQuestionShowsTheStopIconAndNoLeavesTheGrid) {
  Schedule({{4, 2, 2}});
  WriteDailyEntry(kTeam, 4, 2, 9, 1, {TeamSlots(1)[0], 1});
  struct Case {
    int useDailyLineups;
    const char* text;
  };
  // The note about daily lineups is added to the question when the league has them turned off; the
  // question is asked either way.
  const Case cases[] = {
      {1, "Computer generate starting pitcher grid for games missing a starter?"},
      {0, "Computer generate starting pitcher grid for games missing a starter?\n\nNOTE: Thie league does not use daily lineups!"},
  };
  for (const Case& c : cases) {
    store::League().LeagueRules.UseDailyLineups = static_cast<std::uint8_t>(c.useDailyLineups);
    Answer({false});
    EXPECT_FALSE(ComputerGenerateStarters());
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().kind, "yesno");
    EXPECT_EQ(dialogs_.shown.back().text, c.text);
    EXPECT_EQ(dialogs_.shown.back().title, "Computer Generate Grid?");
    EXPECT_EQ(dialogs_.shown.back().icon, platform::DialogIcon::Critical) << c.useDailyLineups;
    EXPECT_EQ(Entry(4, 2, 9).Slot, TeamSlots(1)[0]);
  }
}

TEST_F(DailyStartersTest, NoGameForTheTeamSavesNothing) {
  Schedule({});
  store::League().ScheduleCount = 0;
  // The file is read before the entry below changes the memory. Had the generation saved anything,
  // that entry would be in the file and the last comparison would fail.
  const store::ManagerRecord before = StoredManager(kTeam);
  WriteDailyEntry(kTeam, 4, 2, 9, 1, {TeamSlots(1)[0], 1});
  // Yes is queued so that the missing games, and not a declined question, end the run.
  Answer({true});
  EXPECT_FALSE(ComputerGenerateStarters());
  EXPECT_EQ(Texts().back(), "No Games Scheduled!");
  EXPECT_EQ(dialogs_.shown.back().title, "No Games Scheduled!");
  EXPECT_TRUE(StoredManager(kTeam).DailyLineups == before.DailyLineups);
}

}  // namespace
}  // namespace zephra::teams
