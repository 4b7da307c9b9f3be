/*
 * Writes a win-loss log by hand and rebuilds the standings for a chosen day from it. Each log
 * record holds a team's full standing after a game, so a rebuild picks one record for each team
 * and adds nothing up. The results land in the shared team table, where the tests read them. Two
 * further tests cover a date that cannot exist and the year the calendar opens with.
 */
#include "shell/menu_reports/standings_by_date.h"

#include "menu_report_test.h"
#include "postgame/posting/win_loss_log.h"
#include "store/league/season_files.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::shell {
namespace {

class StandingsByDateTest : public test::MenuReportTest {
 protected:
  // The log's records in the order the games were posted.
  static void Log(const std::vector<postgame::WinLossRecord>& records) {
    store::RecordFile file(store::Folders().LeagueFolder / store::kWinLossFile, postgame::kWinLossRecordLength);
    for (std::size_t i = 0; i < records.size(); ++i) {
      // Record numbers start at 1.
      file.WriteBytes(static_cast<long>(i + 1), store::EncodeRecord(records[i]));
    }
  }
  // Derives the remaining fields from wins and losses, so a copied standing can be recognized: 1-1
  // gives a streak of -1, 4 runs, 1 home win and 1 in LastTen[1].
  static postgame::WinLossRecord Standing(int month, int day, int team, int wins, int losses) {
    postgame::WinLossRecord r;
    r.Month = static_cast<std::uint8_t>(month);
    r.Day = static_cast<std::uint8_t>(day);
    r.Team = static_cast<std::int16_t>(team);
    r.Wins = static_cast<std::int16_t>(wins);
    r.Losses = static_cast<std::int16_t>(losses);
    r.Streak = static_cast<std::int16_t>(wins > losses ? 1 : -1);
    r.RunsScored = static_cast<std::int16_t>(4 * wins);
    r.HomeWins = static_cast<std::int16_t>(wins);
    r.LastTen[1] = wins > losses ? 2 : 1;
    return r;
  }
};

// A date before a team's first game shows it at 0-0; on or after it, its
// standing after its last game up to that day. January sorts before April:
// the log holds no year.
TEST_F(StandingsByDateTest, EachTeamTakesItsLastStandingUpToTheDate) {
  // Team 2's January game is logged last and still counts for the April dates: the month and day
  // decide, not the place in the log.
  Log({Standing(4, 10, 1, 1, 0), Standing(4, 10, 41, 0, 1), Standing(4, 12, 1, 1, 1), Standing(4, 12, 41, 1, 1),
       Standing(4, 15, 1, 2, 1), Standing(1, 2, 2, 9, 9)});
  struct Case {
    int month, day;
    int wins1, losses1, wins41, losses41, wins2;
  };
  // For 4/14 team 1 has records of 4/10, 4/12 and 4/15; the last one not after the date is 4/12,
  // so it stands at 1-1. Going from 4/30 back to 1/5 has to return it from 2-1 to 0-0, so nothing
  // may remain from the rebuild before.
  for (const Case& c : {Case{4, 9, 0, 0, 0, 0, 9}, Case{4, 10, 1, 0, 0, 1, 9}, Case{4, 14, 1, 1, 1, 1, 9},
                        Case{4, 30, 2, 1, 1, 1, 9}, Case{1, 5, 0, 0, 0, 0, 9}, Case{1, 1, 0, 0, 0, 0, 0}}) {
    RebuildStandingsAt(c.month, c.day);
    EXPECT_EQ(store::Teams(1).Wins, c.wins1) << c.month << "/" << c.day;
    EXPECT_EQ(store::Teams(1).Losses, c.losses1) << c.month << "/" << c.day;
    EXPECT_EQ(store::Teams(41).Wins, c.wins41) << c.month << "/" << c.day;
    EXPECT_EQ(store::Teams(41).Losses, c.losses41) << c.month << "/" << c.day;
    EXPECT_EQ(store::Teams(2).Wins, c.wins2) << c.month << "/" << c.day;
  }
  // The rest of the standing comes along with the wins: one win makes 4 x 1 = 4 runs.
  RebuildStandingsAt(4, 12);
  EXPECT_EQ(store::Teams(1).BattingTotals[2].R, 4);
  EXPECT_EQ(store::Teams(1).LastTen[1], 1);
  EXPECT_EQ(store::Teams(41).HomeWins, 1);
}

TEST_F(StandingsByDateTest, AnImpossibleDateIsRefused) {
  zephra::test::RecordingDialogs dialogs;
  // Month 13 ends in the dialog, before any report opens.
  ShowStandingsByDate(13, 1);
  EXPECT_EQ(shown_.shown, 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Please select a date to view!");
}

TEST_F(StandingsByDateTest, TheCalendarYearIsTheFirstTeamsSeason) {
  EXPECT_EQ(StandingsCalendarYear(), 1985);
  store::Teams(1).Season = 1850;
  // A season of 1850 is not used, and the year falls back to 2011.
  EXPECT_EQ(StandingsCalendarYear(), 2011);
  // With team 1 out of the league, team 41 is the first one left and its season counts.
  store::Teams(1).InLeague = 0;
  store::Teams(41).Season = 1999;
  EXPECT_EQ(StandingsCalendarYear(), 1999);
}

}  // namespace
}  // namespace zephra::shell
