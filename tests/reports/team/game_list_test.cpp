/*
 * Fills a league with played and unplayed games of one team, builds its game list and checks the
 * rows, the heading and the box score each row leads to. Played games come from the score records
 * and unplayed ones from the schedule; the list puts the played games first, then a divider, then
 * the rest. Parallel to the rows runs a list of game numbers, in which 0 marks a row without a
 * played game. BoxOfLine turns a row back into a box score name and depends on BuildBoxList having
 * run.
 */
#include <gtest/gtest.h>

#include "reports/team/game_list.h"
#include "reports/team/team_reports_test.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {
namespace {

using test::TeamReportsTest;

constexpr int kOpponent = 12;

class GameListTest : public TeamReportsTest {
 protected:
  void SetUp() override {
    TeamReportsTest::SetUp();
    store::TeamRecord& opponent = store::Teams(kOpponent);
    opponent.City.Set("Lakeside");
    opponent.Abbreviation.Set("LAK");
    opponent.InLeague = 1;
    store::Setup().GameLogSortChoice = 1;
  }

  // A played game of the team's; `visitor` when the team was the visitor.
  store::GameScoreRecord& Played(int month, int day, bool visitor, int runs, int against, int innings = 9,
                                 const char* box = "BOX7") {
    // Adds a score record and raises the separate count with it; the two have to stay in step.
    store::LeagueTables& league = store::League();
    store::GameScoreRecord& score = league.GameScores.emplace_back();
    ++league.GameScoreCount;
    store::ScheduleRecord& g = score.Game;
    g.VisitorTeam = static_cast<std::uint8_t>(visitor ? kTeam : kOpponent);
    g.HomeTeam = static_cast<std::uint8_t>(visitor ? kOpponent : kTeam);
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Year = 2020;
    // Deliberately different from the season in Year, so a test can tell which of the two the list
    // hands on.
    g.ResultFormatYear = 2004;
    // Index 1 holds the visitor's runs and 2 the home team's, so the sides swap with `visitor`;
    // the team records below use the same order.
    g.Runs[visitor ? 1 : 2] = static_cast<std::uint8_t>(runs);
    g.Runs[visitor ? 2 : 1] = static_cast<std::uint8_t>(against);
    g.InningsPlayed = static_cast<std::uint8_t>(innings);
    g.TeamRecords[visitor ? 1 : 2].Set("  1-0");
    g.WinningPitcherText.Set("Winner");
    g.LosingPitcherText.Set("Loser");
    g.BoxFile.Set(box);
    store::SetStatus(g, 'P');
    return score;
  }

  // An unplayed game at home on a date, the team's pitcher in `slot`
  // flagged as its starter.
  void Unplayed(int month, int day, int slot) {
    store::LeagueTables& league = store::League();
    store::ScheduleRecord& g = league.Schedule[++league.ScheduleCount];
    g.VisitorTeam = kOpponent;
    g.HomeTeam = kTeam;
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    store::SetStatus(g, 'U');
    // The starter is stored per date and needs both the player's slot and the mark set after it.
    store::DailyLineupSlot(store::Managers(kTeam), store::TeamLineups(kTeam), month, day, 10, 1) = static_cast<std::uint8_t>(slot);
    store::DailyLineupMark(store::Managers(kTeam), store::TeamLineups(kTeam), month, day, 10, 1) = 1;
  }
};

TEST_F(GameListTest, PlayedAndUnplayedGamesAreListedWithTheirStarters) {
  Player(1, "Ace").ShortName.Set("Ace");
  store::League().LeagueRules.UseDailyLineups = 1;
  Played(5, 3, true, 5, 2);
  Played(5, 4, false, 4, 3, 10);
  store::GameScoreRecord& playoff = Played(10, 2, false, 1, 6);
  // The mark alone turns the row into a playoff row with "P-" in front; the game stays among the
  // played ones.
  playoff.Game.PlayoffMark.Set("P");
  for (const int day : {6, 7, 8}) Unplayed(6, day, 1);
  BuildBoxList();
  const TeamReportsState& state = State();
  EXPECT_EQ(state.GameListHeader,
            "  Date    Opponent         Score       Record    Win             Loss            Save");
  // Three played games, the divider and three unplayed games. The October playoff game stands
  // before the June games because played games come first whatever their date.
  ASSERT_EQ(state.BoxLines.size(), 7u);
  EXPECT_EQ(state.BoxLines[0].substr(0, 46), "  May  3 @Lakeside        W  5-2         1-0  ");
  // The inning count is added because the game went 10 innings; the 9-inning game above shows
  // none.
  EXPECT_EQ(state.BoxLines[1].substr(26, 12), "W  4-3  (10)");
  EXPECT_EQ(state.BoxLines[2].substr(0, 2), "P-");
  EXPECT_EQ(state.BoxLines[2].substr(26, 1), "L");
  EXPECT_EQ(state.BoxLines[3], std::string(199, '-'));
  EXPECT_EQ(state.GameListNumbers, (std::vector<int>{1, 2, 3, 0, 0, 0, 0}));
  const char* starts[] = {"(1)", "(2)", "(3)"};
  for (int i = 0; i < 3; ++i) {
    // Row 3 is the divider, so the unplayed games begin at 4. The number in brackets rises with
    // each start listed for the same pitcher.
    EXPECT_NE(state.BoxLines[static_cast<std::size_t>(4 + i)].find("RIV: Ace " + std::string(starts[i])), std::string::npos)
        << state.BoxLines[static_cast<std::size_t>(4 + i)];
  }
}

TEST_F(GameListTest, ATeamWithoutPlayedGamesHasTheShortHeading) {
  Unplayed(6, 6, 0);
  BuildBoxList();
  EXPECT_EQ(State().GameListHeader, "  Date    Opponent");
  // One row comes before the game even though nothing was played, which is why the game is read
  // from index 1.
  ASSERT_EQ(State().BoxLines.size(), 2u);
  // Without daily lineups no starters follow the opponent.
  EXPECT_EQ(State().BoxLines[1], "  Jun  6  Lakeside        ");
}

TEST_F(GameListTest, OnlyABoxScoreNameFromTheGameRecordIsOpened) {
  Played(5, 3, true, 5, 2, 9, "BOX12");
  // A name with a path, and below it a name without a number, must not lead to a file although
  // both games were played.
  Played(5, 4, true, 5, 2, 9, "../Teamdata");
  Played(5, 5, true, 5, 2, 9, "BOX");
  Unplayed(6, 6, 0);
  BuildBoxList();
  const std::optional<ListedBox> box = BoxOfLine(0);
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->Game, 1);
  EXPECT_EQ(box->BoxFile, "BOX12");
  EXPECT_EQ(box->LayoutMarker, 2004) << "the box's format mark, not its season";
  // Rows 1 and 2 have unusable names, 3 is the divider and 4 an unplayed game; 99 and -1 lie
  // outside the list and must give nothing instead of reading past it.
  for (const int row : {1, 2, 3, 4, 99, -1}) EXPECT_FALSE(BoxOfLine(row).has_value()) << row;
}

}  // namespace
}  // namespace zephra::reports
