/*
 * Paints the home run panel for a league of four teams and checks its player, team and park
 * blocks: who is listed, in what order, and what a row links to. SetUp gives each team a park, a
 * batter and a pitcher; tests then set figures straight in the player and team records. Paint
 * rebuilds the player sort tables before it paints, so records must be set before it is called.
 * Rows and Value read a block back by counting four labels a row from its caption.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/news/news_tables.h"
#include "shell/snapshot/panel_model.h"
#include "shell/snapshot/players/home_runs_view.h"
#include "shell/state.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/stats/teams/combo_tables.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

// League 1: Harbor (1), Cove (2) and the extra team Extra (205); league 2:
// Ridge (45). One batter and one pitcher on each.
class HomeRunsViewTest : public test::StoreTest {
 protected:
  // The order fixes the player numbers: Harbor has 1 and 2, Cove 3 and 4, Extra 5 and 6, Ridge 7
  // and 8. It is not the order of the team numbers, as 205 stands before 45, which lets a test
  // tell the two apart.
  static constexpr int kTeams[] = {1, 2, 205, 45};

  void SetUp() override {
    StoreTest::SetUp();
    ResetShellState();
    int park = 10;
    for (const int team : kTeams) {
      store::TeamRecord& t = store::Teams(team);
      t.InLeague = 1;
      t.City = "City" + std::to_string(team);
      t.Abbreviation = "T" + std::to_string(team % 100);
      t.Wins = 10;
      t.Losses = 8;
      // The number goes up before it is used, so the parks are 11 to 14 in the order of kTeams.
      t.HomePark = static_cast<std::int16_t>(++park);
      store::Parks(park).ParkName = "Park" + std::to_string(team);
      // The batter must be added before the pitcher, because BatterOf and the numbers written out
      // in the tests count on it.
      AddPlayer("Bat" + std::to_string(team), team);
      AddPlayer("Arm" + std::to_string(team), team);
    }
    panel_.NewsWidth = panel_.Width = 7000;
    panel_.Height = 7000;
    panel_.Top = 240;
  }

  static int AddPlayer(const std::string& last, int team) {
    store::LeaguePlayerTables& all = store::PlayerTables();
    all.Players.emplace_back();
    all.Players2.emplace_back();
    const int n = ++all.LeaguePlayerCount;
    store::PlayerRecord& p = all.LeaguePlayers(n);
    p.LastName = last;
    p.FirstName = "Al";
    p.Team = team;
    p.Season = 2020;
    p.League = 1;
    // Every player is in both seasons' tables.
    for (const int set : {1, 2}) {
      p.Batting(set, 1).AB = 50;
      p.Pitching[set].G = 1;
    }
    return n;
  }
  static store::PlayerRecord& Player(int n) { return store::PlayerTables().LeaguePlayers(n); }
  // The batter of the team's index in kTeams is 2 x index + 1, its pitcher one more.
  static int BatterOf(int index) { return 2 * index + 1; }

  // League choice 0 hides no team, while 1 hides Ridge.
  void Paint(int statSet = 2, int leagueChoice = 0) {
    BuildPlayerSortTables({statSet, 0, 1});
    panel_.Leagues = LeagueFilter(leagueChoice);
    ResetPanel(panel_);
    DisplaySnapShotHomeRuns(panel_, statSet, leagueChoice);
    FinishPanel(panel_);
  }
  int CaptionAt(const std::string& caption) const {
    for (int i = 1; i <= panel_.LabelIndex; ++i) {
      if (panel_.Labels[static_cast<std::size_t>(i)].Caption == caption) return i;
    }
    ADD_FAILURE() << caption;
    return 0;
  }
  const PanelLabel& At(int i) const { return panel_.Labels[static_cast<std::size_t>(i)]; }
  // The numbers behind a block's rows: its rank labels follow every fourth
  // label from the caption until the next caption.
  std::vector<int> Rows(const std::string& caption) const {
    // Reads the link number of each row's first label. The loop needs all four labels of a row to
    // exist and stops at the next bold caption.
    std::vector<int> numbers;
    for (int i = CaptionAt(caption) + 1; i + 3 <= panel_.LabelIndex && !At(i).Bold; i += 4) {
      numbers.push_back(At(i).Number);  // 0 for a row without a link
    }
    return numbers;
  }
  // Rows count from 1 and the value is the row's fourth label: with a caption at label 10, row 2
  // is labels 15 to 18 and its value is 18.
  std::string Value(const std::string& caption, int row) const { return At(CaptionAt(caption) + 4 * row).Caption; }

  SnapshotPanel panel_;
};

TEST_F(HomeRunsViewTest, PlayerBlocksRankTheStatSetsLinesAndSkipPlayersOfAHiddenLeague) {
  const struct {
    int player, homeRuns, slams, allowed;
  } lines[] = {{1, 12, 1, 0}, {3, 30, 0, 0}, {5, 12, 2, 0}, {7, 40, 3, 0}, {2, 0, 0, 9}, {4, 0, 0, 0}, {8, 0, 0, 20}};
  for (const auto& l : lines) {
    // The home runs are split over the two Batting parts, 12 as 6 and 6, so the expected totals
    // come out only if the view adds both.
    Player(l.player).Batting(2, 1).HR = static_cast<std::uint8_t>(l.homeRuns / 2);
    Player(l.player).Batting(2, 2).HR = static_cast<std::uint8_t>(l.homeRuns - l.homeRuns / 2);
    Player(l.player).BattingExtra[2].GrandSlams = static_cast<std::uint8_t>(l.slams);
    Player(l.player).Against(2, 2).HR = static_cast<std::uint8_t>(l.allowed);
  }
  // A traded player's line across both leagues has no league to show it.
  Player(AddPlayer("Both", store::kComboBothLeaguesTeam)).Batting(2, 1).HR = 60;
  Player(1).Batting(1, 1).HR = 50;  // the real season's line is not the replay's
  Paint(2, 1);                      // Ridge (league 2, players 7 and 8) hidden
  // Players 5 and 1 both have 12, and the higher player number comes first.
  EXPECT_EQ(Rows("Home Run Leaders"), (std::vector<int>{3, 5, 1}));
  EXPECT_EQ(Value("Home Run Leaders", 1), " 30 ");
  EXPECT_EQ(Value("Home Run Leaders", 3), " 12 ");
  EXPECT_EQ(Rows("Grand Slams - Player"), (std::vector<int>{5, 1}));
  // Pitcher 4 allowed none and pitcher 8 plays for hidden Ridge, which leaves pitcher 2.
  EXPECT_EQ(Rows("HR's Allowed - Pitcher"), (std::vector<int>{2}));
  EXPECT_EQ(At(CaptionAt("Home Run Leaders") + 1).Kind, LinkKind::PlayerCard);
  EXPECT_EQ(panel_.ImageIndex, 7);
  // Block 1 is a little wider than the other player blocks.
  EXPECT_DOUBLE_EQ(At(CaptionAt("Home Run Leaders")).Width, 0.315 * 7000 - 14);
  EXPECT_DOUBLE_EQ(At(CaptionAt("Grand Slams - Player")).Width, 0.315 * 7000 - 21);
}

TEST_F(HomeRunsViewTest, TheHitterBlockStopsAt35Rows) {
  // The forty new batters hit 1 to 40, so the best 35 run from 40 down to 6.
  for (int i = 0; i < 40; ++i) Player(AddPlayer("Many", 1)).Batting(2, 1).HR = static_cast<std::uint8_t>(i + 1);
  Paint();
  EXPECT_EQ(Rows("Home Run Leaders").size(), 35u);
  EXPECT_EQ(Value("Home Run Leaders", 35), " 6 ");
}

TEST_F(HomeRunsViewTest, TeamBlocksCountDownWithTiesInTeamNumberOrderAndNeverListAbove500) {
  const struct {
    int homeRuns, allowed, slams;
  } figures[] = {{150, 501, 101}, {90, 80, 4}, {150, 80, 4}, {501, 0, 100}};  // teams 1, 2, 205, 45
  // The figures are matched to kTeams by index, so their order must follow it.
  for (std::size_t i = 0; i < std::size(kTeams); ++i) {
    store::TeamRecord& t = store::Teams(kTeams[i]);
    store::TeamBatting(t, 1, 2).HR = static_cast<std::int16_t>(figures[i].homeRuns);
    store::TeamOpponentBatting(t, 2, 2).HR = static_cast<std::int16_t>(figures[i].allowed);
    t.BattingTotals[2].GrandSlams = static_cast<std::int16_t>(figures[i].slams);
  }
  store::TeamBatting(store::Teams(45), 1, 1).HR = 300;  // the real season's figure
  Paint();
  // Teams 1 and 205 tie at 150 and the lower number goes first; Ridge's 501 is left out.
  EXPECT_EQ(Rows("Home Runs - Team"), (std::vector<int>{1, 205, 2}));
  EXPECT_EQ(Value("Home Runs - Team", 1), " 150 ");
  // Harbor's 501 is over the limit and Ridge's 0 gives no row, which leaves the tie at 80.
  EXPECT_EQ(Rows("  Home Runs Allowed - Team"), (std::vector<int>{2, 205}));
  // Grand slams stop at a lower figure: Ridge's 100 is listed, Harbor's 101 is not.
  EXPECT_EQ(Rows("Grand Slams - Team"), (std::vector<int>{45, 2, 205}));
  const int first = CaptionAt("Home Runs - Team") + 1;
  EXPECT_EQ(At(first).Kind, LinkKind::TeamRoster);
  EXPECT_EQ(At(first + 1).Caption, " City1");
  EXPECT_EQ(At(first + 3).Kind, LinkKind::TeamRoster);
}

TEST_F(HomeRunsViewTest, ParkRowsHoldBothSidesHomeRunsOfAShownTeamsPlayersAndCannotBeClicked) {
  Player(BatterOf(0)).BattingHome.HR = 6;      // Harbor's batter at home
  Player(BatterOf(0) + 1).AgainstHome.HR = 5;  // visitors off Harbor's pitcher
  Player(BatterOf(1)).BattingHome.HR = 4;
  Player(BatterOf(3)).BattingHome.HR = 20;  // Ridge, hidden
  // A player of team 0 has no home park to add to, so his 30 must not appear.
  Player(AddPlayer("Free", 0)).BattingHome.HR = 30;
  Paint(2, 1);
  // Park rows have no link and so read as 0; the two zeros stand for two rows, Harbor's and
  // Cove's.
  EXPECT_EQ(Rows("HRs Allowed - Park"), (std::vector<int>{0, 0}));
  const int first = CaptionAt("HRs Allowed - Park") + 1;
  EXPECT_EQ(At(first + 1).Caption, "   Park1");
  // 6 by Harbor's batter and 5 off its pitcher make 11 for the park.
  EXPECT_EQ(At(first + 3).Caption, " 11 ");
  EXPECT_EQ(At(first + 7).Caption, " 4 ");
  for (int i = first; i < first + 8; ++i) EXPECT_EQ(At(i).Kind, LinkKind::None) << i;
  EXPECT_FALSE(panel_.Pictures[3].Visible);
}

TEST_F(HomeRunsViewTest, TheRealSeasonFillsThePlayerBlocksButNoTeamOrParkBlock) {
  Player(1).Batting(1, 1).HR = 7;
  // The team has a figure for this season too, so its block stays empty because of the stat set
  // and not for want of data.
  store::TeamBatting(store::Teams(1), 1, 1).HR = 7;
  Paint(1);
  EXPECT_EQ(Rows("Home Run Leaders"), std::vector<int>{1});
  for (const char* caption : {"Home Runs - Team", "HRs Allowed - Park", "  Home Runs Allowed - Team",
                              "Grand Slams - Team"}) {
    EXPECT_EQ(At(CaptionAt(caption) + 1).Caption, " No Games Played") << caption;
  }
}

}  // namespace
}  // namespace zephra::shell
