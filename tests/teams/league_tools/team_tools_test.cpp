/*
 * Covers the tools that change whole teams: deleting them, releasing their players, switching
 * their general managers and setting years. A tool runs after queued yes answers, and the tests
 * then compare the files with the league tables in memory, since a change made in one place alone
 * would come back or get lost at the next load.
 */
#include <gtest/gtest.h>

#include "store/league/draft_log_file.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/records/teams/manager_record.h"
#include "support/files/raw_file.h"
#include "teams/league_tools/league_tools_test.h"
#include "teams/league_tools/team_tools.h"
#include "teams/league_tools/year_edits.h"

namespace zephra::teams {
namespace {

using test::LeagueToolsTest;

TEST_F(LeagueToolsTest, DeletingAllTeamsLeavesNoScheduleAndNoManagers) {
  store::LoadSchedule();
  // An empty schedule at the start would make the checks below pass without any deletion.
  ASSERT_GT(store::League().ScheduleCount, 0);
  const int n = FirstRostered(1);
  dialogs_.yesNoAnswers = {true};
  EXPECT_TRUE(ExecuteTeamTools({.DeleteAll = true}));
  EXPECT_EQ(store::League().ScheduleCount, 0);
  // Loading again shows that the schedule is gone from the file too and not just from memory.
  store::LoadSchedule();
  EXPECT_EQ(store::League().ScheduleCount, 0);
  EXPECT_EQ(test::ReadRaw(File(store::kManagerFile)), "");
  EXPECT_EQ(Team(1).City.Str(), "");
  EXPECT_EQ(store::Teams(1).InLeague, 0);
  EXPECT_EQ(Player(n).Team, 1) << "players keep their records";
}

TEST_F(LeagueToolsTest, ReleasingAllPlayersEmptiesRostersAndPicks) {
  const int n = FirstRostered(41);
  store::ReadDraftLog();
  store::League().DraftLog.Rounds = 2;
  // The pick table holds player numbers by round and position. It is written to the draft log
  // before the release and read again after it, so the zero at the end comes from the file.
  store::League().DraftPrefs.DraftPicks(2, 5) = static_cast<std::int16_t>(n);
  store::WriteDraftLog();
  ChangePlayer(n, [](store::PlayerRecord& p) {
    p.DraftRound = 2;
    p.OriginalTeam.Set("");  // not yet told
    p.OriginalTeamMarker = 0;
    p.BullpenSpot = 3;
    p.SavedLineupSpot[1] = 4;
  });
  // Taken before the release, because the player's link to team 41 is gone afterwards.
  const std::string abbreviation = Team(41).Abbreviation.Str();
  dialogs_.yesNoAnswers = {true};
  ExecuteTeamTools({.ReleaseAll = true});
  const store::PlayerRecord p = Player(n);
  EXPECT_EQ(p.Team, store::kFreeAgentTeam);
  EXPECT_EQ(p.OriginalTeam.Str(), abbreviation);
  EXPECT_EQ(p.OriginalTeamMarker, 99);
  EXPECT_EQ(p.DraftRound, 0);
  EXPECT_EQ(p.BullpenSpot, 0);
  EXPECT_EQ(p.SavedLineupSpot[1], 0);
  // Zero is the answer for a team without players, so the roster itself has been emptied and not
  // just the player's team number.
  EXPECT_EQ(FirstRostered(41), 0);
  store::ReadDraftLog();
  EXPECT_EQ(store::League().DraftPrefs.DraftPicks(2, 5), 0);
}

TEST_F(LeagueToolsTest, GeneralManagersOfEveryTeamChange) {
  dialogs_.yesNoAnswers = {true};
  // With both options set the computer wins, and the flag becomes 1. The second run asks for human
  // managers alone and sets it back to 0.
  ExecuteTeamTools({.HumanGM = true, .ComputerGM = true});
  store::RecordFile managers(File(store::kManagerFile), store::kManagerRecordLength);
  for (int team : {1, 2, 41, 42}) EXPECT_EQ(managers.Read<store::ManagerRecord>(team).ComputerGM, 1) << team;
  dialogs_.yesNoAnswers = {true};
  ExecuteTeamTools({.HumanGM = true});
  EXPECT_EQ(managers.Read<store::ManagerRecord>(42).ComputerGM, 0);
}

TEST_F(LeagueToolsTest, YearEditsAreRefusedWithoutWhatTheyNeed) {
  struct Case {
    const char* year;
    YearEdits edits;
    const char* message;
  };
  // The year is looked at before the options: an empty one is refused even with an option chosen.
  // Its range matters for the edits that write a year, so 1876 fails for teams but does not stop
  // the clearing of previous teams, which needs no year.
  const Case cases[] = {
      {"", {.TeamYear = true}, "You must select a year!"},
      {"1990", {}, "You must select at least one option!"},
      {"2051", {.PlayerYear = true}, "Invalid year!"},
      {"1876", {.TeamYear = true}, "Invalid year!"},
      {"1876", {.ClearPreviousTeams = true}, "Edits complete!"},
  };
  for (const Case& c : cases) {
    EditTeamsAndPlayers(c.year, c.edits);
    EXPECT_EQ(LastMessage(), c.message) << c.year;
  }
}

TEST_F(LeagueToolsTest, TeamAndPlayerYearsChangeOnceConfirmed) {
  dialogs_.yesNoAnswers = {true, true, true};
  EXPECT_TRUE(EditTeamsAndPlayers("1990", {.PlayerYear = true, .TeamYear = true}));
  EXPECT_EQ(Team(41).Season, 1990);
  EXPECT_EQ(Player(FirstRostered(41)).Season, 1990);
  // A yes followed by a no ends the edit with false, and the team keeps the 1990 from the run
  // before.
  dialogs_.yesNoAnswers = {true, false};
  EXPECT_FALSE(EditTeamsAndPlayers("1991", {.PlayerYear = true, .TeamYear = true}));
  EXPECT_EQ(Team(41).Season, 1990);
}

}  // namespace
}  // namespace zephra::teams
