/*
 * Checks which games count for a league and the text of the quick league report. The fixture fills
 * the team table and the schedule in memory, activation takes the current date from the schedule,
 * and the build writes a report file that the tests read back line by line. The report choices are
 * shared state, reset before each test, and dialogs are recorded so that a refusal can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "reports/league/quick_league_report.h"
#include "reports/report_file_text.h"
#include "reports/state.h"
#include "store/state/game_facts.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

// League membership by team number: a game counts for a league when
// either team belongs to it.
TEST(QuickLeagueReportRules, GamesCountForTheLeaguesOfTheirTeams) {
  // Numbers 12 and 3 belong to league 1 and 45, 50 and 41 to league 2; 205, 210 and 215 are extra
  // teams of league 1, and 225 is one of league 2. A mixed pair such as 205 v 50 counts for both.
  const struct {
    int a;
    int b;
    bool first;
    bool second;
  } cases[] = {{12, 45, true, true}, {205, 210, true, false}, {205, 50, true, true},
               {41, 225, false, true}, {3, 215, true, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(GameCountsForLeague(c.a, c.b, 1), c.first) << c.a << " v " << c.b;
    EXPECT_EQ(GameCountsForLeague(c.a, c.b, 2), c.second) << c.a << " v " << c.b;
    EXPECT_TRUE(GameCountsForLeague(c.a, c.b, 3));
  }
}

class QuickLeagueReportTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    narration::LoadNameTables();
    store::Folders().LeagueFolder = folder_.Path();
    QuickReport() = QuickReportState{};
    for (const auto& [team, city] : {std::pair{12, "Elmwood"}, {45, "Harbor"}, {205, "Inlet"}, {210, "Juniper"}}) {
      store::Teams(team).City.Set(city);
      store::Teams(team).InLeague = 1;
    }
    Played(12, 45, 5, 1, 3, 2);
    Played(205, 210, 5, 1, 7, 6);
    Played(12, 45, 5, 2, 4, 4);
    Played(205, 210, 5, 2, 1, 0);
    // An unplayed June game ends the schedule. The previous day must still be May 2, so the search
    // cannot simply take the last entry.
    store::ScheduleRecord& later = store::League().Schedule[++store::League().ScheduleCount];
    later.VisitorTeam = 12;
    later.HomeTeam = 45;
    later.Month = 6;
    store::SetStatus(later, 'U');
  }

  static void Played(int visitor, int home, int month, int day, int vr, int hr) {
    // The count is raised before it is used as an index, so games start at slot 1, and the title
    // built below carries that same number.
    store::ScheduleRecord& g = store::League().Schedule[++store::League().ScheduleCount];
    g.VisitorTeam = static_cast<std::uint8_t>(visitor);
    g.HomeTeam = static_cast<std::uint8_t>(home);
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Runs[1] = static_cast<std::uint8_t>(vr);
    g.Runs[2] = static_cast<std::uint8_t>(hr);
    g.Title.Set("Game " + std::to_string(store::League().ScheduleCount));
    store::SetStatus(g, 'P');
  }

  test::RecordingDialogs dialogs_;
};

// The previous day is the last played game's date; each ticked league
// gets its pass, and the report is shown as "QUICKLEAGUE".
TEST_F(QuickLeagueReportTest, PreviousDayScoresRunOnePassPerTickedLeague) {
  ActivateQuickReport();
  EXPECT_EQ(store::CurrentGameFacts().CurrentMonth, 5);
  EXPECT_EQ(store::CurrentGameFacts().CurrentDay, 2);
  QuickReportState& q = QuickReport();
  q.PreviousDayScores = true;
  // League 2 finds Harbor in game 3 and skips game 4, whose teams are both in league 1. Entry 3
  // takes every game, so game 3 is expected twice in the report.
  q.LeagueChecks[2] = true;
  q.LeagueChecks[3] = true;
  ASSERT_TRUE(BuildQuickLeagueReport([](int, int) {}));
  const std::string separator(140, '_');
  // Scores are padded to 35 characters (18 + 17 and 17 + 18) and titles to 58 (6 + 52), trailing
  // blanks included.
  const std::vector<std::string> expected{
      separator, "May 2 Results", "", std::string("Elmwood 4 Harbor 4").append(17, ' ') + "Game 3" + std::string(52, ' '),
      separator, "May 2 Results", "", std::string("Elmwood 4 Harbor 4").append(17, ' ') + "Game 3" + std::string(52, ' '),
      std::string("Inlet 1 Juniper 0").append(18, ' ') + "Game 4" + std::string(52, ' ')};
  EXPECT_EQ(ReadReportFileLines(), expected);
  EXPECT_EQ(Report().ReportKind, "DATA");
}

TEST_F(QuickLeagueReportTest, NoLeagueTickedIsRefused) {
  // The text already in the report file shows that the refusal comes before anything is written.
  WriteReportFile({"kept"});
  QuickReport().Standings = true;
  EXPECT_FALSE(BuildQuickLeagueReport([](int, int) {}));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "You must select at least one league!");
  EXPECT_EQ(ReadReportFileLines(), std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace zephra::reports
