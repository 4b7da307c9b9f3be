/*
 * Builds the top performances report from hand-made data and checks the lines it prints. The
 * player tests fill the in-memory table through Slot, while the team test writes game score
 * records to disk through Game. The golden tests run the click handlers and compare what shown_
 * caught, and the others examine the returned lines directly.
 */
#include "shell/menu_reports/top_performances_report.h"

#include "menu_report_test.h"
#include "postgame/leaders/leader_boards.h"
#include "shell/menu_reports/record_menus.h"
#include "store/records/league/game_score_record.h"
#include "store/records/record_file.h"

namespace zephra::shell {
namespace {

class TopPerformancesReportTest : public test::MenuReportTest {
 protected:
  static void Slot(int list, int slot, int value, int team, int opponent, int month, int day, const char* name) {
    store::TopPerformancesRecord& t = postgame::TopPerformancesTable();
    const int e = store::LeaderTableEntry(slot, list);
    t.Values[e] = static_cast<std::uint8_t>(value);
    t.TeamNumbers[e] = static_cast<std::uint8_t>(team);
    t.OpponentNumbers[e] = static_cast<std::uint8_t>(opponent);
    t.Months[e] = static_cast<std::uint8_t>(month);
    t.Days[e] = static_cast<std::uint8_t>(day);
    t.ShortNames[e] = name;
    // Gives every slot its own game number: list 20, slot 1 becomes 2001. This holds while slots
    // stay below 100.
    t.GameNumbers[e] = static_cast<std::int16_t>(slot + 100 * list);
  }

  static void Game(int number, int visitors, int home, int month, int day, int runs1, int runs2, int innings) {
    store::GameScoreRecord g;
    g.Game.VisitorTeam = static_cast<std::uint8_t>(visitors);
    g.Game.HomeTeam = static_cast<std::uint8_t>(home);
    g.Game.Month = static_cast<std::uint8_t>(month);
    g.Game.Day = static_cast<std::uint8_t>(day);
    g.Game.Runs[1] = static_cast<std::uint8_t>(runs1);
    g.Game.Runs[2] = static_cast<std::uint8_t>(runs2);
    // Hits and home runs follow from the runs, so a caller sets only the score: runs1 of 12 gives
    // 16 hits and 4 home runs, runs2 of 3 gives 6 hits.
    g.Game.Hits[1] = static_cast<std::uint8_t>(runs1 + 4);
    g.Game.Hits[2] = static_cast<std::uint8_t>(runs2 + 3);
    g.Game.HomeRuns[1] = static_cast<std::uint8_t>(runs1 / 3);
    g.Game.Errors[2] = 1;
    g.Game.InningsPlayed = static_cast<std::uint8_t>(innings);
    store::RecordFile(store::Folders().LeagueFolder / store::kGameScoresFile, store::kGameScoreRecordLength)
        .Write(number, g);
  }
};

TEST_F(TopPerformancesReportTest, PlayerListsMatchTheirGolden) {
  postgame::TopPerformancesTable().Marker = store::kTopPerformancesMarker;
  // The whole-number division makes ties: slots 1 and 2 hold 6, slots 3 to 5 hold 5, and slot 12
  // holds 2.
  for (int slot = 1; slot <= 12; ++slot) Slot(3, slot, 6 - slot / 3, 1, 41, 5, slot, "Player3");
  Slot(20, 1, 200, 41, 1, 6, 9, "Player12");
  Slot(25, 1, 14, 1, 41, 7, 4, "Player2");
  postgame::WriteTopPerformancesTable();
  TopPerformancesPlayerClick();
  EXPECT_EQ(shown_.kind, "LEAGUE");
  ExpectGolden(shown_.lines, "top_performances_player.txt");
}

// A slot without a month is left out and the list does not reach slot 11
// for it; an extra team's game is not printed; 200 fills three places.
TEST_F(TopPerformancesReportTest, SkippedSlotsAreNotReplaced) {
  postgame::TopPerformancesTable().Marker = store::kTopPerformancesMarker;
  // Values run from 19 down to 9. Slot 4 has month 0, and only slot 11 holds a 9, so a line
  // starting with 9 would betray that slot.
  for (int slot = 1; slot <= 11; ++slot) Slot(6, slot, 20 - slot, 1, 41, slot == 4 ? 0 : 5, slot, "Player1");
  Slot(2, 1, 200, 1, 41, 5, 3, "Player1");
  // Team 201 is the extra team, which leaves At Bats with one printed line and a blank after it.
  Slot(2, 2, 150, 201, 41, 5, 4, "Player2");
  const std::vector<std::string> lines = TopPerformancesPlayerLines();
  int homeRuns = 0;
  bool eleventh = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "    Home Runs") continue;
    // A blank line ends each list, so the count stops before the next title.
    for (std::size_t j = i + 1; j < lines.size() && !lines[j].empty(); ++j) {
      ++homeRuns;
      eleventh = eleventh || lines[j].starts_with("  9 ");
    }
  }
  EXPECT_EQ(homeRuns, 9);
  EXPECT_FALSE(eleventh);
  ASSERT_GE(lines.size(), 7u);
  // The empty list before this one takes two lines after the two at the top, which puts this title
  // at index 4.
  EXPECT_EQ(lines[4], "    At Bats");
  EXPECT_EQ(lines[5], "200 Player1         TST May 3(RIV)");
  EXPECT_TRUE(lines[6].empty());
}

TEST_F(TopPerformancesReportTest, AnInvalidTableGivesTheTitlesAlone) {
  const std::vector<std::string> lines = TopPerformancesPlayerLines();
  EXPECT_EQ(lines.size(), 2u + 20u * 2u);
}

TEST_F(TopPerformancesReportTest, TeamListsMatchTheirGolden) {
  // Two games share 12 runs, and the middle one goes 12 innings with the teams swapped.
  Game(1, 1, 41, 4, 10, 12, 3, 9);
  Game(2, 41, 1, 4, 11, 2, 1, 12);
  Game(3, 1, 41, 4, 12, 12, 0, 9);
  TopPerformancesTeamClick();
  EXPECT_EQ(shown_.kind, "LEAGUE");
  ExpectGolden(shown_.lines, "top_performances_team.txt");
}

}  // namespace
}  // namespace zephra::shell
