/*
 * Checks the dashboard's rows, limit lists, coach and general manager switches, usage targets,
 * roster tools and reports on a league of two teams. The fixture writes three games to the
 * schedule file and loads them; tests then change tables or files and call the dashboard
 * functions. Team loads are kept between calls, so a change made directly to a file shows only
 * after ForgetDashboardLoads. Where saving matters, the test reads the file or loads the data
 * again before it compares.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/records/league/draft_log_record.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/league/schedule_record.h"
#include "teams/transactions/dashboard.h"
#include "support/files/raw_file.h"
#include "store/league/draft_log_file.h"
#include "teams/transactions/legacy_reports.h"
#include "transactions_fixture.h"

namespace zephra::teams {
namespace {

// The fixture's teams with a schedule: game 1 (team 5 at team 6) played,
// games 2 and 3 (team 6 at team 5, May 3 and 4) unplayed.
class DashboardTest : public TransactionsTest {
 protected:
  // The base fixture comes first, as the folder and the schedule's file name are used right after
  // it. The games are loaded only once all three are in the file, so table and file agree.
  void SetUp() override {
    TransactionsTest::SetUp();
    store::RecordFile schedule(folder_.Path() / store::League().ScheduleFileName, store::kScheduleRecordLength);
    // Both sides start as "C", so a side that turns to "H" can only come from the call under test.
    // Index 1 is the visitors' manager and 2 the home team's.
    const auto game = [&schedule](int n, int visitors, int home, int month, int day, const char* status) {
      store::ScheduleRecord g;
      g.VisitorTeam = static_cast<std::uint8_t>(visitors);
      g.HomeTeam = static_cast<std::uint8_t>(home);
      g.ManagerType[1] = "C";
      g.ManagerType[2] = "C";
      g.Month = static_cast<std::uint8_t>(month);
      g.Day = static_cast<std::uint8_t>(day);
      g.Status = status;
      schedule.Write(n, g);
    };
    game(1, kTeam, kOther, 4, 20, "P");
    game(2, kOther, kTeam, 5, 3, "U");
    game(3, kOther, kTeam, 5, 4, "U");
    store::LoadSchedule();
  }

  // Reads from disk, so the loaded table cannot hide a missing save. The list starts at 0: game 2
  // is element 1, whereas the schedule table is indexed by the game's number.
  std::vector<store::ScheduleRecord> ScheduleFile() const {
    const store::RecordFile file(folder_.Path() / store::League().ScheduleFileName, store::kScheduleRecordLength);
    std::vector<store::ScheduleRecord> games;
    file.ReadAll(file.CountRecordsRounded(), games);
    return games;
  }
};

TEST_F(DashboardTest, TheNextGameIsTheFirstUnplayedOneOrOctoberFirst) {
  EXPECT_EQ(NextGameDate(kTeam), (std::array<int, 2>{5, 3}));
  // Team 7 has no games at all and gets the same October 1 as a team whose games are all played.
  EXPECT_EQ(NextGameDate(7), (std::array<int, 2>{10, 1}));
  store::League().Schedule[2].Status = "P";
  store::League().Schedule[3].Status = "P";
  // Drops any team loads still held, so the rows below are built anew.
  ForgetDashboardLoads();
  const std::vector<DashboardRow> rows = DashboardRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Team, kOther) << "Othertown sorts first";
  EXPECT_EQ(rows[1].Cells[0], "Testville       ");
  EXPECT_EQ(rows[1].Cells[2], "Oct 1");
  EXPECT_EQ(rows[1].Cells[3], "12");
  EXPECT_EQ(rows[1].Cells[6], "Computer");
}

// The fourth cell counts the roster. Emptying one slot in the file leaves the kept 12 standing
// until the loads are forgotten, and then gives 11.
TEST_F(DashboardTest, RowsReuseTheTeamLoadsUntilTheyAreForgotten) {
  EXPECT_EQ(DashboardRows()[1].Cells[3], "12");
  store::RecordFile teams(folder_.Path() / store::kTeamFile, store::kTeamRecordLength);
  store::TeamRecord team;
  teams.Read(kTeam, team);
  team.Roster[1] = 0;
  teams.Write(kTeam, team);
  EXPECT_EQ(DashboardRows()[1].Cells[3], "12") << "not loaded again";
  ForgetDashboardLoads();
  EXPECT_EQ(DashboardRows()[1].Cells[3], "11");
}

TEST_F(DashboardTest, TheFullRosterLimitListShowsNoLimitForNoneAndAHundred) {
  struct Case {
    int limit;
    int row;
  };
  // From 10 upwards the row is the limit less 9, so 25 is row 16. Both 0 and 100 show as row 0.
  for (const Case c : {Case{0, 0}, Case{100, 0}, Case{10, 1}, Case{25, 16}}) {
    store::League().LeagueRules.FullRosterLimit = static_cast<std::uint8_t>(c.limit);
    EXPECT_EQ(FullLimitRow(), c.row) << c.limit;
  }
  const std::vector<std::string> entries = FullLimitEntries();
  EXPECT_EQ(entries.front(), "No Limit");
  EXPECT_EQ(entries.back(), "100 Players");
  // The last entry does store 100, although FullLimitRow shows that limit as row 0.
  ChooseFullLimitRow(static_cast<int>(entries.size()) - 1);
  EXPECT_EQ(store::League().LeagueRules.FullRosterLimit, 100);
  ChooseFullLimitRow(0);
  EXPECT_EQ(store::League().LeagueRules.FullRosterLimit, 0);
  // Unlike the full limit, this one stores the row itself: 11 is saved, and entry 11 reads "25
  // players".
  ChooseActiveLimitRow(11);
  EXPECT_EQ(store::League().LeagueRules.RosterLimitChoice, 11);
  EXPECT_EQ(ActiveLimitEntries()[11], "25 players");
}

// Team 5 visits in game 1 and is at home in games 2 and 3, so the toggle must change index 1 in
// the first and index 2 in the second, leaving the opponent's side at "C".
TEST_F(DashboardTest, ACoachToggledInTheGridRewritesTheScheduleButTheAllTeamMenuDoesNot) {
  ToggleCoach(kTeam);
  EXPECT_EQ(store::Managers(kTeam).ManagerControl, 0);
  std::vector<store::ScheduleRecord> games = ScheduleFile();
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(games[0].ManagerType[1].Str(), "H") << "played games too";
  EXPECT_EQ(games[0].ManagerType[2].Str(), "C");
  EXPECT_EQ(games[1].ManagerType[2].Str(), "H");
  EXPECT_EQ(games[2].ManagerType[1].Str(), "C");

  SetAllCoaches(RunBy::Computer);
  EXPECT_EQ(store::Managers(kTeam).ManagerControl, 1);
  // The manager record now says computer while the schedule keeps the "H" from the toggle.
  EXPECT_EQ(ScheduleFile()[1].ManagerType[2].Str(), "H") << "the schedule is unchanged";
}

TEST_F(DashboardTest, TheGeneralManagerKindIsTheSameInTheDraftLogAndTheManagerFile) {
  ToggleGeneralManager(kTeam);
  EXPECT_EQ(store::Managers(kTeam).ComputerGM, 1);
  EXPECT_EQ(store::League().DraftLog.GMKind[kTeam], 1);
  // Reading the log again replaces the table, so the second check proves that the toggle saved it.
  store::ReadDraftLog();
  EXPECT_EQ(store::League().DraftLog.GMKind[kTeam], 1);
  SetAllGeneralManagers(RunBy::Human);
  // Reloading the teams does the same for the manager records.
  store::LoadLeagueTeams();
  EXPECT_EQ(store::Managers(kTeam).ComputerGM, 0);
  EXPECT_EQ(store::Managers(kOther).ComputerGM, 0);
}

// Each case works from the real season and not from the last target: 110 percent after 200 still
// gives 50 at-bats, 45 * 1.1 = 49.5 rounded up. Games at 200 percent would be 280 and stop at 250.
TEST_F(DashboardTest, TargetUsageScalesTheRealSeasonAndCapsGamesAt250) {
  store::PlayerRecord& pitcher = Player(1, 2);
  pitcher.Pitching[1].G = 140;
  pitcher.Pitching[1].GS = 30;
  // 601 outs are 200 1/3 innings. Doubled that is 400 2/3, but the target is 400: the fraction is
  // dropped, not rounded.
  pitcher.Pitching[1].Outs = 601;
  pitcher.SeasonBatting.AB = 45;
  struct Case {
    int percent;
    int atBats, innings, games, starts;
  };
  for (const Case c : {Case{0, 0, 0, 0, 0}, Case{200, 90, 400, 250, 60}, Case{110, 50, 220, 154, 33}}) {
    SetTargetUsage(1, 2, c.percent);
    EXPECT_EQ(pitcher.TargetAtBats, c.atBats) << c.percent;
    EXPECT_EQ(pitcher.TargetInnings, c.innings) << c.percent;
    EXPECT_EQ(pitcher.TargetGames, c.games) << c.percent;
    EXPECT_EQ(pitcher.TargetStarts, c.starts) << c.percent;
  }
}

TEST_F(DashboardTest, ManagementToolsWorkOnTheAdmittedTeamsAndSaveThem) {
  Load(2, kOther);
  // Thirty games at this position make player 2 count as a pitcher, so he gets the innings switch
  // where player 1 gets the at-bats one. It is saved because the tool works on stored teams.
  Player(2, 2).Fielding(1, 1).G = 30;
  Save(2, kOther);
  // 0 is a human coach, which admits this team under ApplyTo::Human; the other team is left to the
  // computer and must stay untouched.
  store::Managers(kOther).ManagerControl = 0;
  ManagementTools tools;
  tools.Teams = ApplyTo::Human;
  tools.AllAvailable = true;
  tools.DeactivateAtTarget = true;
  dialogs_.shown.clear();
  ExecuteRosterManagerTools(tools);
  EXPECT_EQ(LastText(), "Complete!");
  // Loading again replaces side 2 with the stored team, so the checks see what the tool saved.
  Load(2, kOther);
  EXPECT_EQ(Player(2, 1).AvailableToMonth, 12);
  EXPECT_EQ(store::Sides().SidePlayers2(2, 2).DeactivateOverTargetIP, 1) << "a pitcher";
  EXPECT_EQ(store::Sides().SidePlayers2(2, 1).DeactivateOverTargetAB, 1);
  Load(2, kTeam);
  EXPECT_EQ(store::Sides().SidePlayers2(2, 1).DeactivateOverTargetAB, 0) << "a computer-coached team";
}

// Both calls return false for different reasons: the first has no tool chosen, the second asks for
// confirmation and gets a No because no answer is queued.
TEST_F(DashboardTest, LimitToolsNeedAChoice) {
  EXPECT_FALSE(ExecuteRosterLimitTools({}));
  EXPECT_EQ(LastText(), "No Roster Tools Selected!");
  LimitTools reduce;
  reduce.ReduceToFullLimit = true;
  EXPECT_FALSE(ExecuteRosterLimitTools(reduce));
  EXPECT_EQ(dialogs_.shown.back().title, "Please Confirm!");
}

TEST_F(DashboardTest, LegacyReportsNeedARolledLeagueAndAReportThatExists) {
  for (const int season : {0, 2}) {
    store::League().LeagueRules.LegacySeasonNumber = static_cast<std::int16_t>(season);
    EXPECT_EQ(LegacyReportsOffered(), season > 0);
  }
  // No rookies file exists yet, so the call must fail without leaving one behind.
  EXPECT_FALSE(WriteLegacyReport(LegacyReport::Rookies));
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "Rookies.txt")) << "never created";
  test::WriteRaw(folder_.Path() / "Retirements.txt", "Retired: Player1\r\nRetired: Player2\r\n");
  EXPECT_TRUE(WriteLegacyReport(LegacyReport::Retirements));
  // The report is copied unchanged, line ends included.
  EXPECT_EQ(test::ReadRaw(folder_.Path() / "ZVQ.txt"), "Retired: Player1\r\nRetired: Player2\r\n");
}

}  // namespace
}  // namespace zephra::teams
