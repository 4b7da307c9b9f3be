/*
 * Paints the panel of best and longest team games from a list of played games and checks which
 * games each list takes, in what order, and how the rows look. Play does the whole run: it
 * replaces the stored games, resets the panel and paints, so a test calls it once for each set of
 * games and then reads labels. HeaderAt finds a list by its bold header and Rows reads the entries
 * below it, three labels each. Teams 1 and 2 belong to one league, 45 and 46 to the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season/archive/played_game_box.h"
#include "shell/snapshot/games/high_team_view.h"
#include "shell/snapshot/panel_model.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/team_load/played_games_cache.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

// The order of the fields lets a test stop after the runs and get an ordinary game of nine innings
// with eight hits a side. To set a later field, such as innings, the ones before it must be
// written out too.
struct Game {
  int visitors, home;
  int month, day;
  int runsV, runsH;
  int hitsV = 8, hitsH = 8;
  int homeRunsV = 0, homeRunsH = 0;
  int errorsV = 0, errorsH = 0;
  int innings = 9;
};

class HighTeamViewTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    const struct {
      int number;
      const char* city;
      const char* abbreviation;
    } teams[] = {{1, "Harbor", "HAR"}, {2, "Bay", "BAY"}, {45, "Ridge", "RID"}, {46, "Mesa", "MES"}};
    for (const auto& t : teams) {
      store::Teams(t.number).City = t.city;
      store::Teams(t.number).Abbreviation = t.abbreviation;
      store::Teams(t.number).HomeBackColor = 0x112233;
      store::Teams(t.number).HomeForeColor = 0x445566;
    }
    panel_.NewsWidth = 6000;
    panel_.Width = 6000;
    panel_.Top = 100;
  }

  // Games are numbered from 1 in the order given, and the box links are built from that number.
  // The league choice must reach both the panel's filter and the paint call.
  void Play(const std::vector<Game>& games, int leagueChoice = 0) {
    store::LeagueTables& league = store::League();
    league.GameScores.clear();
    for (const Game& in : games) {
      store::GameScoreRecord score;
      store::ScheduleRecord& g = score.Game;
      g.VisitorTeam = static_cast<std::uint8_t>(in.visitors);
      g.HomeTeam = static_cast<std::uint8_t>(in.home);
      g.Month = static_cast<std::uint8_t>(in.month);
      g.Day = static_cast<std::uint8_t>(in.day);
      g.Runs = {static_cast<std::uint8_t>(in.runsV), static_cast<std::uint8_t>(in.runsH)};
      g.Hits = {static_cast<std::uint8_t>(in.hitsV), static_cast<std::uint8_t>(in.hitsH)};
      g.HomeRuns = {static_cast<std::uint8_t>(in.homeRunsV), static_cast<std::uint8_t>(in.homeRunsH)};
      g.Errors = {static_cast<std::uint8_t>(in.errorsV), static_cast<std::uint8_t>(in.errorsH)};
      g.InningsPlayed = static_cast<std::uint8_t>(in.innings);
      g.BoxFile = "..\\evil";
      league.GameScores.push_back(score);
    }
    league.GameScoreCount = static_cast<int>(games.size());
    store::NoteGameScoresCurrent();
    ResetPanel(panel_);
    panel_.Leagues = LeagueFilter(leagueChoice);
    DisplaySnapShotHighTeam(panel_, 2, leagueChoice);
  }

  // The caption alone is not enough, since the label must also be bold. A missing header marks the
  // test as failed but does not stop it, and 0 is returned.
  int HeaderAt(const std::string& caption) {
    for (int i = 1; i <= panel_.LabelIndex; ++i) {
      if (panel_.Label(i).Caption == caption && panel_.Label(i).Bold) return i;
    }
    ADD_FAILURE() << caption;
    return 0;
  }
  // The entries of a list: each one's value, name and date captions.
  std::vector<std::vector<std::string>> Rows(const std::string& caption) {
    std::vector<std::vector<std::string>> rows;
    // Bold marks the next header and ends the list, so an empty list gives no rows. With a header
    // at label 10, entries start at 11 and 14.
    for (int i = HeaderAt(caption) + 1; i + 2 <= panel_.LabelIndex && !panel_.Label(i).Bold; i += 3) {
      rows.push_back({panel_.Label(i).Caption, panel_.Label(i + 1).Caption, panel_.Label(i + 2).Caption});
    }
    return rows;
  }

  SnapshotPanel panel_;
};

TEST_F(HighTeamViewTest, WithoutAPlayedGameOnlyTheHeaderShows) {
  Play({});
  EXPECT_EQ(panel_.LabelIndex, 1);
  EXPECT_EQ(panel_.Label(1).Caption, "No Games Played");
  EXPECT_TRUE(panel_.Label(1).Bold);
}

TEST_F(HighTeamViewTest, ValuesOutsideTheirRangesAndUndatedGamesAreNeverListed) {
  // Each game breaks one limit and is otherwise fit to be listed, so a single value out of range
  // shouldn't hide the game from its other lists. The last one has to spell out home runs and
  // errors to reach the innings.
  Play({
      {1, 2, 0, 0, 20, 20},                                  // month 0
      {1, 2, 5, 1, 60, 0, 8, 8},                             // one team 60 runs
      {1, 2, 5, 2, 35, 35, 8, 8},                            // both 70
      {1, 2, 5, 3, 3, 3, 50, 50},                            // both 100 hits
      {1, 2, 5, 4, 3, 3, 8, 8, 15, 15},                      // both 30 home runs
      {1, 2, 5, 5, 25, 25, 25, 25},                          // low runs and hits 50
      {1, 2, 5, 6, 3, 3, 8, 8, 0, 0, 0, 0, 50},              // 50 innings
  });
  // With the 60 and the undated game left out, the ten best sides are 35, 35, 25, 25 and six times
  // 3.
  EXPECT_EQ(Rows("Runs - One Team").size(), 10u);
  for (const auto& row : Rows("Runs - One Team")) EXPECT_NE(row[0], "60");
  // The undated game's 20 runs a side would rank above the 3s, so it would show here if it were
  // taken.
  for (const auto& row : Rows("Runs - One Team")) EXPECT_NE(row[2].find("5/"), std::string::npos) << "no month 0";
  for (const auto& row : Rows("Runs - Both Teams")) EXPECT_NE(row[0], "70");
  for (const auto& row : Rows("Hits - Both Teams")) EXPECT_NE(row[0], "100");
  for (const auto& row : Rows("Home Runs - Both Teams")) EXPECT_NE(row[0], "30");
  for (const auto& row : Rows("Low Runs - Both Teams")) EXPECT_NE(row[0], "50");
  for (const auto& row : Rows("Low Hits - Both Teams")) EXPECT_NE(row[0], "50");
  // The other games last nine innings, so the one of 50 is the sole candidate and it is out of
  // range.
  EXPECT_TRUE(Rows("Long Games").empty());
  // An empty list keeps its header inside a frame of its own.
  const PanelLabel& header = panel_.Label(HeaderAt("Long Games"));
  bool framed = false;
  // The frame is recognised by having the same top and height as the header, which means it
  // encloses no rows.
  for (const PanelFrame& f : panel_.Frames) framed = framed || (f.Visible && f.Top == header.Top && f.Height == header.Height);
  EXPECT_TRUE(framed);
}

TEST_F(HighTeamViewTest, ListsOrderByValueThenLatestGameAndVisitorsFirst) {
  // Three sides score 9, two of them in the same game, so one list tests both the date order and
  // the order within a game.
  Play({
      {1, 2, 7, 15, 9, 9, 8, 8, 0, 0, 0, 0, 9},
      {2, 1, 10, 15, 9, 4, 8, 8, 0, 0, 0, 0, 10},
      {45, 46, 5, 2, 12, 1, 8, 8, 0, 0, 0, 0, 12},
  });
  const std::vector<std::vector<std::string>> runs = Rows("Runs - One Team");
  ASSERT_GE(runs.size(), 4u);
  EXPECT_EQ(runs[0], (std::vector<std::string>{"12", "Ridge ", "  5/2 MES"}));
  EXPECT_EQ(runs[1], (std::vector<std::string>{"9", "Bay ", "10/15 HAR"})) << "the latest game first";
  EXPECT_EQ(runs[2], (std::vector<std::string>{"9", "Harbor ", " 7/15 BAY"})) << "then its visitors";
  EXPECT_EQ(runs[3], (std::vector<std::string>{"9", "Bay ", " 7/15 HAR"}));
  const std::vector<std::vector<std::string>> both = Rows("Runs - Both Teams");
  ASSERT_EQ(both.size(), 3u);
  // 9 + 9 is 18, while the other two games both add up to 13. The visitors come before the "@".
  EXPECT_EQ(both[0], (std::vector<std::string>{"18", "HAR @ BAY   ", " 7/15"}));
  const std::vector<std::vector<std::string>> long_ = Rows("Long Games");
  ASSERT_EQ(long_.size(), 2u) << "nine innings is not a long game";
  EXPECT_EQ(long_[0][0], "12");
  EXPECT_EQ(long_[1][0], "10");
  // Each row opens the box of its own played game, never the stored name.
  const int first = HeaderAt("Runs - One Team") + 1;
  // Value, name and date of the top row all lead to game 3, and Number holds Ridge, the side that
  // scored the 12.
  for (int i = first; i < first + 3; ++i) {
    EXPECT_EQ(panel_.Label(i).Kind, LinkKind::BoxScore);
    EXPECT_EQ(panel_.Label(i).BoxFile, season::PlayedGameBoxName(3));
    EXPECT_EQ(panel_.Label(i).Number, 45);
  }
  EXPECT_EQ(panel_.Label(HeaderAt("Runs - One Team")).Kind, LinkKind::None);
}

TEST_F(HighTeamViewTest, OneLeagueKeepsBothTeamGamesAgainstItButOnlyItsOwnSides) {
  // League 2 holds Ridge but not Harbor, so Harbor's 7 runs are left out although they are the
  // higher figure. One side in the league is enough for the list of both teams.
  Play({{1, 45, 6, 1, 7, 5}}, 2);
  const std::vector<std::vector<std::string>> runs = Rows("Runs - One Team");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0][1], "Ridge ");
  EXPECT_EQ(Rows("Runs - Both Teams").size(), 1u);
  // Neither side is in league 2 now, so the game is gone from that list as well.
  Play({{1, 2, 6, 1, 7, 5}}, 2);
  EXPECT_TRUE(Rows("Runs - Both Teams").empty());
}

TEST_F(HighTeamViewTest, HighlightingColoursOnlyTheFirstOneTeamRow) {
  store::Setup().HighlightLeagueLeaders = 1;
  Play({{1, 2, 6, 1, 7, 5}});
  const int runs = HeaderAt("Runs - One Team");
  // Harbor's 7 runs lead the list, and its row, runs + 1 to runs + 3, takes the team's home
  // colours. The next row starts at runs + 4.
  EXPECT_EQ(panel_.Label(runs + 1).BackColor, 0x112233);
  EXPECT_EQ(panel_.Label(runs + 3).ForeColor, 0x445566);
  EXPECT_EQ(panel_.Label(runs + 4).BackColor, kPanelWhite) << "the second row";
  // Highlighting is on here too, yet the first row for both teams keeps the plain colours.
  const int both = HeaderAt("Runs - Both Teams");
  EXPECT_EQ(panel_.Label(both + 1).BackColor, kPanelWhite);
  EXPECT_EQ(panel_.Label(both + 1).ForeColor, kPanelBlack);
}

}  // namespace
}  // namespace zephra::shell
