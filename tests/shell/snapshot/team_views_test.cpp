/*
 * Checks the four team views (statistics, batting, pitching, fielding) by painting them and
 * reading back the labels. A test fills the team records, and Paint then rebuilds the sort keys,
 * clears the panel, sets the league filter and runs the view, in that order, so records may change
 * between two paints. In the records the index 1 means the real season and 2 the replay, the same
 * numbers as a view's stat set. The helpers find a title by its caption and read the rows up to
 * the next bold label; a row's other cells are reached by their distance from the city label.
 */
#include "shell/snapshot/teams/team_views.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_helpers.h"
#include "season/schedule_builder/in_league_team_count.h"
#include "season/schedule_builder/scheduler.h"
#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "shell/news/team_grid.h"
#include "shell/snapshot/panel_model.h"
#include "shell/snapshot/teams/team_view_keys.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/draws/scripted_display_draws.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

using View = void (*)(SnapshotPanel&, int, int);

// Two leagues: Harbor (1), Bay (2) and the extra team Summit (205) in the
// first, Ridge (45) in the second.
class TeamViewsTest : public test::StoreTest {
 protected:
  // The figures are chosen for a leader, a tie and a tail. Summit bats 140/400 = .350, Harbor and
  // Bay .300, Ridge .200. Over 160 innings the earned run averages are 2.25 for Summit, 3.375 for
  // Harbor and Bay, and 5.625 for Ridge.
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LogoFolder = folder_.Path();
    AddTeam(1, "Harbor", 600, 180, 60);
    AddTeam(2, "Bay", 300, 90, 60);
    AddTeam(45, "Ridge", 500, 100, 100);
    AddTeam(205, "Summit", 400, 140, 40);
    panel_.NewsWidth = panel_.Width = 6000;
    panel_.Top = 100;
    panel_.ListTop = 9000;
  }
  // A team of 18 replay games batting `hits` in `atBats` (one split) and
  // giving up `earnedRuns` in 160 innings.
  static store::TeamRecord& AddTeam(int team, const std::string& city, int atBats, int hits, int earnedRuns) {
    store::TeamRecord& t = store::Teams(team);
    t.InLeague = 1;
    t.City = city;
    t.Wins = 10;
    t.Losses = 8;
    store::TeamBatting(t, 1, 2).AB = static_cast<std::int16_t>(atBats);
    store::TeamBatting(t, 1, 2).H = static_cast<std::int16_t>(hits);
    t.PitchingTotals[2].Outs = 480;
    t.PitchingTotals[2].ER = static_cast<std::int16_t>(earnedRuns);
    t.PitchingTotals[2].StarterReliefStamp = 99;
    t.FieldingTotals[2].PO = 400;
    return t;
  }
  // `draw` answers the side lists' draw; without one the generator draws.
  void Paint(View view, int statSet, int leagueChoice = 0, std::optional<int> draw = {}) {
    BuildTeamViewKeys();
    ResetPanel(panel_);
    panel_.Leagues = LeagueFilter(leagueChoice);
    test::ScriptedDisplayDraws draws(test::ScriptedDisplayDraws::Mode::Lenient);
    if (draw) draws.Int(2, *draw);
    view(panel_, statSet, leagueChoice);
  }
  // Finds the first label with exactly this text, padding included. A missing label records a
  // failure and gives 0, so the test runs on with label 0 instead of stopping.
  int At(const std::string& caption) {
    for (int i = 1; i <= panel_.LabelIndex; ++i) {
      if (panel_.Label(i).Caption == caption) return i;
    }
    ADD_FAILURE() << "no label " << caption;
    return 0;
  }
  // For captions expected to be absent, where At would report a failure.
  bool Has(const std::string& caption) {
    for (int i = 1; i <= panel_.LabelIndex; ++i) {
      if (panel_.Label(i).Caption == caption) return true;
    }
    return false;
  }
  // The teams listed under a title, in order, up to the next title.
  std::vector<int> Listed(const std::string& title) {
    std::vector<int> teams;
    int last = -1;
    for (int i = At(title) + 1; i <= panel_.LabelIndex && !panel_.Label(i).Bold; ++i) {
      const PanelLabel& label = panel_.Label(i);
      if (label.Kind == LinkKind::TeamRoster && label.Number != last) teams.push_back(label.Number);
      last = label.Kind == LinkKind::TeamRoster ? label.Number : -1;
    }
    return teams;
  }
  // The city label of a team's row under a title.
  int CityAt(const std::string& title, const std::string& city) {
    for (int i = At(title) + 1; i <= panel_.LabelIndex && !panel_.Label(i).Bold; ++i) {
      if (platform::TrimmedText(panel_.Label(i).Caption) == city) return i;
    }
    ADD_FAILURE() << city << " not under " << title;
    return 0;
  }
  // Frames carry no name, so a block's frame is recognised by sharing its top left corner with the
  // title label.
  bool Framed(const std::string& title) {
    const PanelLabel& head = panel_.Label(At(title));
    for (const PanelFrame& f : panel_.Frames) {
      if (f.Visible && f.Left == head.Left && f.Top == head.Top) return true;
    }
    return false;
  }
  SnapshotPanel panel_;
};

// Draw is set for the batting and pitching views, whose side lists come in two sets: 1 selects the
// first and 2 the second.
struct ViewCase {
  const char* Name;
  View Paint;
  std::optional<int> Draw;
  std::vector<std::string> Unframed;  // titles over " No Games Played" (after any headings)
  std::vector<std::string> Framed;
};

// Stat set 1 is empty here because the fixture fills the replay alone. The side lists get their
// frame even without rows, whereas the main tables do not.
TEST_F(TeamViewsTest, BeforeTheReplayEveryTitleSaysNoGamesPlayedAndOnlyTheSideListsAreFramed) {
  const std::vector<ViewCase> cases = {
      {"statistics", DisplaySnapShotTeamStatistics, {}, {"Batting", "Runs/Game", "Team ERA", "Fielding"}, {}},
      {"fielding", DisplaySnapShotTeamFielding, {}, {"   Team Fielding"}, {"Great Plays", "Double Plays", "Errors"}},
      {"batting A", DisplaySnapShotTeamBatting, 1, {"  Team Batting"}, {"Home Runs", "Stolen Bases", "Runs/Game"}},
      {"batting B", DisplaySnapShotTeamBatting, 2, {"  Team Batting"}, {"On Base%", "Slugging%", "On Base + Slugging"}},
      {"pitching A",
       DisplaySnapShotTeamPitching,
       1,
       {"   Team Pitching"},
       {"Strikeouts", "Home Runs Allowed", "Base On Balls"}},
      {"pitching B",
       DisplaySnapShotTeamPitching,
       2,
       {"   Team Pitching"},
       {"Opponent Average", "Starters ERA", "Bullpen ERA"}},
  };
  for (const ViewCase& c : cases) {
    Paint(c.Paint, 1, 0, c.Draw);
    for (const auto& title : c.Unframed) {
      // Main tables may have column headings, non-bold labels on black, between the title and the
      // message; the loop below steps over them.
      int next = At(title) + 1;
      while (!panel_.Label(next).Bold && panel_.Label(next).BackColor == kPanelBlack) ++next;  // headings
      EXPECT_EQ(panel_.Label(next).Caption, " No Games Played") << c.Name << " " << title;
      EXPECT_FALSE(Framed(title)) << c.Name << " " << title;
    }
    for (const auto& title : c.Framed) {
      EXPECT_EQ(panel_.Label(At(title) + 1).Caption, " No Games Played") << c.Name << " " << title;
      EXPECT_TRUE(Framed(title)) << c.Name << " " << title;
    }
    // Without rows there is no team to open, so none of the labels may carry a link.
    for (int i = 1; i <= panel_.LabelIndex; ++i) EXPECT_EQ(panel_.Label(i).Kind, LinkKind::None) << c.Name;
  }
}

// The view is asked for the real season, which is empty, and under the rule shows the replay's
// ranking instead of the no-games message.
TEST_F(TeamViewsTest, RulesThatHideTheRealSeasonListTheReplay) {
  store::League().LeagueRules.HideRealStats = 1;
  Paint(DisplaySnapShotTeamStatistics, 1);
  EXPECT_EQ(Listed("Batting"), (std::vector<int>{205, 2, 1, 45}));
}

TEST_F(TeamViewsTest, EqualAveragesPutTheHigherTeamFirstAndEqualEarnedRunAveragesTheLower) {
  // Harbor and Bay both bat .300 and both allow 3.38 a game.
  const struct {
    View Paint;
    const char* Title;
    std::vector<int> Order;
  } cases[] = {
      {DisplaySnapShotTeamStatistics, "Batting", {205, 2, 1, 45}},
      {DisplaySnapShotTeamBatting, "  Team Batting", {205, 2, 1, 45}},
      {DisplaySnapShotTeamStatistics, "Team ERA", {205, 1, 2, 45}},
      {DisplaySnapShotTeamPitching, "   Team Pitching", {205, 1, 2, 45}},
  };
  for (const auto& c : cases) {
    Paint(c.Paint, 2);
    EXPECT_EQ(Listed(c.Title), c.Order) << c.Title;
  }
  // Painted again because the last case left the pitching view in the panel.
  Paint(DisplaySnapShotTeamStatistics, 2);
  const int city = CityAt("Batting", "Summit");
  EXPECT_EQ(panel_.Label(city - 1).Caption, "1");
  EXPECT_EQ(panel_.Label(city).Caption, "  Summit         ");
  EXPECT_EQ(panel_.Label(city + 1).Caption, ".350 ");
  // 40 earned runs x 27 / 480 outs = 2.25.
  EXPECT_EQ(panel_.Label(CityAt("Team ERA", "Summit") + 1).Caption, "2.25 ");
}

// In the real season Ridge bats .500 and Summit .100, the reverse of the replay. The shared news
// grid is built from those figures, so a view that ranked from it instead of its own keys would
// list Ridge first.
TEST_F(TeamViewsTest, TheRealStandingsOfTheLeftHalfDoNotReorderTheReplay) {
  // The real season ranks the other way round.
  store::TeamBatting(store::Teams(205), 1, 1).AB = 400;
  store::TeamBatting(store::Teams(205), 1, 1).H = 40;
  store::TeamBatting(store::Teams(45), 1, 1).AB = 400;
  store::TeamBatting(store::Teams(45), 1, 1).H = 200;
  store::TeamBatting(store::Teams(45), 1, 1).BB = 100;
  NewsView().ShowRealStandings = true;
  NewsView().DisplayStatSet = 1;
  News().TeamGrid = BuildTeamGrid(1, true);
  Paint(DisplaySnapShotTeamBatting, 2, 0, 2);
  EXPECT_EQ(Listed("  Team Batting"), (std::vector<int>{205, 2, 1, 45}));
  EXPECT_EQ(Listed("On Base%").front(), 205);
  // Summit has no replay walks, so its on-base figure equals its average, 140/400.
  EXPECT_EQ(panel_.Label(CityAt("On Base%", "Summit") + 2).Caption, ".350 ");
}

TEST_F(TeamViewsTest, ALeagueOfThirtySixListsThirtyFivePerBlockAndNoSideListsUnderTheTables) {
  // With the four clubs of the fixture this makes 38, more than any block holds. The pitching and
  // fielding tables stop at 30, the other blocks at 35, and no room is left for the side lists.
  for (int team = 3; team <= 36; ++team) AddTeam(team, "Town " + std::to_string(team), 500, 100 + team, 50 + team);
  const struct {
    View Paint;
    const char* Title;
    std::size_t Count;
  } cases[] = {
      {DisplaySnapShotTeamStatistics, "Batting", 35},        {DisplaySnapShotTeamStatistics, "Runs/Game", 35},
      {DisplaySnapShotTeamStatistics, "Team ERA", 35},       {DisplaySnapShotTeamStatistics, "Fielding", 35},
      {DisplaySnapShotTeamBatting, "  Team Batting", 35},    {DisplaySnapShotTeamPitching, "   Team Pitching", 30},
      {DisplaySnapShotTeamFielding, "   Team Fielding", 30},
  };
  for (const auto& c : cases) {
    Paint(c.Paint, 2);
    EXPECT_EQ(Listed(c.Title).size(), c.Count) << c.Title;
    EXPECT_TRUE(Framed(c.Title)) << c.Title;
    for (const char* side : {"Home Runs", "Strikeouts", "Great Plays"}) EXPECT_FALSE(Has(side)) << c.Title;
  }
}

// Bay still has its batting figures; the missing wins and losses alone remove it. It uses up no
// rank either, so Harbor moves up to 2. With the second league chosen, Ridge is the one team left
// in both the table and the side list.
TEST_F(TeamViewsTest, ATeamWithoutReplayGamesOrOfTheOtherLeagueIsLeftOut) {
  store::Teams(2).Wins = store::Teams(2).Losses = 0;
  Paint(DisplaySnapShotTeamStatistics, 2, 1);
  EXPECT_EQ(Listed("Batting"), (std::vector<int>{205, 1}));
  EXPECT_EQ(panel_.Label(CityAt("Batting", "Harbor") - 1).Caption, "2");
  Paint(DisplaySnapShotTeamFielding, 2, 2);
  EXPECT_EQ(Listed("   Team Fielding"), (std::vector<int>{45}));
  EXPECT_EQ(Listed("Errors"), (std::vector<int>{45}));
}

// Ten home runs for each of the eight clubs make the order depend on the tie rule, lower number
// first, and give the list more candidates than it can hold.
TEST_F(TeamViewsTest, SideListsHoldFiveTeamsAfterALoadAndThreeOnceTheSchedulerCountedTwentyFive) {
  for (int team = 3; team <= 6; ++team) AddTeam(team, "Town " + std::to_string(team), 500, 100 + team, 50);
  for (const int team : {1, 2, 3, 4, 5, 6, 45, 205}) store::TeamBatting(store::Teams(team), 1, 2).HR = 10;
  Paint(DisplaySnapShotTeamBatting, 2);
  EXPECT_EQ(Listed("Home Runs").size(), 5u);
  EXPECT_EQ(Listed("Home Runs"), (std::vector<int>{1, 2, 3, 4, 5}));
  // Written through the returned reference. The league still has eight clubs, so the shorter lists
  // follow from this counter and not from the teams present.
  season::InLeagueTeamCount() = 25;
  Paint(DisplaySnapShotTeamPitching, 2, 0, 2);
  EXPECT_EQ(Listed("Opponent Average").size(), 3u);
  EXPECT_EQ(Listed("Bullpen ERA").size(), 3u);
}

// Opening the scheduler is what fills the counter the batting and pitching side lists depend on;
// here it finds the fixture's four clubs.
TEST_F(TeamViewsTest, TheSchedulerCountsTheLeaguesTeamsWhenItOpens) {
  season::SchedulerState state;
  season::SchedulerPreferences prefs;
  season::ActivateScheduler(state, season::GatherSchedulingTeams(), prefs, false);
  EXPECT_EQ(season::InLeagueTeamCount(), 4);
}

// Harbor scores 448/100 = 4.48 and Bay 453/100 = 4.53. The side list compares them as 4.5 each and
// puts the lower number first, and it leaves out Ridge, which has no runs. The block of the
// statistics view has Bay ahead of Harbor and does list Ridge.
TEST_F(TeamViewsTest, RunsAGameRankOnWholeTenthsThenTeamNumber) {
  // 4.48 and 4.53 a game round to the same tenth; Ridge scored none.
  store::Teams(1).Wins = store::Teams(1).Losses = 50;
  store::Teams(1).BattingTotals[2].R = 448;
  store::Teams(2).Wins = store::Teams(2).Losses = 50;
  store::Teams(2).BattingTotals[2].R = 453;
  store::Teams(205).BattingTotals[2].R = 100;
  Paint(DisplaySnapShotTeamBatting, 2, 0, 1);
  EXPECT_EQ(Listed("Runs/Game"), (std::vector<int>{205, 1, 2}));
  EXPECT_EQ(panel_.Label(CityAt("Runs/Game", "Harbor") + 2).Caption, "4.5 ");
  EXPECT_EQ(panel_.Label(CityAt("Runs/Game", "Bay") + 2).Caption, "4.5 ");
  // In the side list a blank label stands between city and value, so the value is two labels on;
  // in the statistics block it is the next label.
  EXPECT_EQ(panel_.Label(CityAt("Runs/Game", "Bay") + 1).Caption, " ");
  Paint(DisplaySnapShotTeamStatistics, 2);
  EXPECT_EQ(Listed("Runs/Game"), (std::vector<int>{205, 2, 1, 45}));
  EXPECT_EQ(panel_.Label(CityAt("Runs/Game", "Bay") + 1).Caption, "4.5 ");
}

// Ridge's home runs sit in the other split than Harbor's, so the list has to add both splits. For
// home runs allowed fewer is better and zero is a valid best value, which puts Summit first; the
// three clubs with five follow by number.
TEST_F(TeamViewsTest, ATeamWithoutAHomeRunIsNeverListedAndOneThatAllowedNoneHeadsTheList) {
  store::TeamBatting(store::Teams(1), 1, 2).HR = 12;
  store::TeamBatting(store::Teams(45), 2, 2).HR = 30;
  for (const int team : {1, 2, 45}) store::TeamOpponentBatting(store::Teams(team), 1, 2).HR = 5;
  Paint(DisplaySnapShotTeamBatting, 2, 0, 1);
  EXPECT_EQ(Listed("Home Runs"), (std::vector<int>{45, 1}));
  EXPECT_EQ(panel_.Label(CityAt("Home Runs", "Ridge") + 2).Caption, " 30 ");
  Paint(DisplaySnapShotTeamPitching, 2, 0, 1);
  EXPECT_EQ(Listed("Home Runs Allowed"), (std::vector<int>{205, 1, 2, 45}));
  EXPECT_EQ(panel_.Label(CityAt("Home Runs Allowed", "Summit") + 2).Caption, " 0 ");
}

// The cap of 99.00 belongs to the caption. Ranked by the capped figure Bay and Ridge would tie,
// but 101.25 against 112.50 keeps them apart. Harbor's four runs without an out are divided by one
// inning, 4 x 9 = 36.00, while its innings cell still shows 0.
TEST_F(TeamViewsTest, AnEarnedRunAverageAboveNinetyNineShowsCappedAndRanksUncapped) {
  store::Teams(45).PitchingTotals[2].ER = 2000;  // 112.50
  store::Teams(2).PitchingTotals[2].ER = 1800;   // 101.25
  store::Teams(1).PitchingTotals[2].Outs = 0;    // one inning counted
  store::Teams(1).PitchingTotals[2].ER = 4;
  Paint(DisplaySnapShotTeamPitching, 2);
  EXPECT_EQ(Listed("   Team Pitching"), (std::vector<int>{205, 1, 2, 45}));
  EXPECT_EQ(panel_.Label(CityAt("   Team Pitching", "Ridge") + 15).Caption, "99.00 ");
  EXPECT_EQ(panel_.Label(CityAt("   Team Pitching", "Bay") + 15).Caption, "99.00 ");
  const int harbor = CityAt("   Team Pitching", "Harbor");
  EXPECT_EQ(panel_.Label(harbor + 3).Caption, "0");  // innings
  EXPECT_EQ(panel_.Label(harbor + 15).Caption, "36.00 ");
}

// The batting table leaves its rank cell without a link, while the rest of the row up to the
// fifteenth cell after the city opens the roster. In the pitching table the rank cell is linked
// too.
TEST_F(TeamViewsTest, TheBattingRankCellOpensNothingAndThePitchingRankCellTheRoster) {
  Paint(DisplaySnapShotTeamBatting, 2);
  int city = CityAt("  Team Batting", "Summit");
  EXPECT_EQ(panel_.Label(city - 1).Caption, " 1");
  EXPECT_EQ(panel_.Label(city - 1).Kind, LinkKind::None);
  EXPECT_EQ(panel_.Label(city).Kind, LinkKind::TeamRoster);
  EXPECT_EQ(panel_.Label(city + 15).Kind, LinkKind::TeamRoster);
  EXPECT_EQ(panel_.Label(city + 15).Number, 205);
  EXPECT_EQ(panel_.Label(city + 12).Caption, ".350");
  Paint(DisplaySnapShotTeamPitching, 2);
  city = CityAt("   Team Pitching", "Summit");
  EXPECT_EQ(panel_.Label(city - 1).Kind, LinkKind::TeamRoster);
  EXPECT_EQ(panel_.Label(city - 1).Number, 205);
}

// The fielding view takes the league's size from the division counts, here 20 + 4 = 24 and 21 + 4
// = 25, not from the scheduler's counter. At 25 its lists shrink from five to three teams,
// although eight clubs are present both times.
TEST_F(TeamViewsTest, FieldingListsHoldFiveTeamsBelowTwentyFiveAndNoAttemptsShowZeroPercent) {
  store::Teams(1).StolenBasesAllowed[2] = 3;
  store::Teams(1).CaughtStealing[2] = 1;
  for (int team = 3; team <= 6; ++team) AddTeam(team, "Town " + std::to_string(team), 500, 100, 50);
  // A club without great plays is not listed, so each one needs some for the limit to be what ends
  // the list.
  for (const int team : {1, 2, 3, 4, 5, 6, 45, 205}) store::Teams(team).FieldingTotals[2].GreatPlays = 2;
  const struct {
    int Teams;
    std::size_t Listed;
  } cases[] = {{24, 5}, {25, 3}};
  for (const auto& c : cases) {
    store::LeagueTeamTables().DivisionTeamCount = {};
    store::LeagueTeamTables().DivisionTeamCount[1] = c.Teams - 4;
    store::LeagueTeamTables().DivisionTeamCount[5] = 4;
    Paint(DisplaySnapShotTeamFielding, 2);
    for (const char* list : {"Great Plays", "Double Plays", "Errors"}) {
      EXPECT_EQ(Listed(list).size(), c.Listed) << c.Teams << " " << list;
    }
  }
  const int bay = CityAt("   Team Fielding", "Bay");
  EXPECT_EQ(panel_.Label(bay + 13).Caption, "0.0 ");
  // Three stolen bases in four attempts give 75.0. Bay faced no attempt and shows 0.0 instead of
  // dividing by zero.
  EXPECT_EQ(panel_.Label(CityAt("   Team Fielding", "Harbor") + 13).Caption, "75.0 ");
  EXPECT_EQ(panel_.Label(bay + 14).Caption, "1.000 ");
  EXPECT_EQ(panel_.Label(bay - 1).Caption.front(), ' ');
}

// The three lists treat zero and order differently. Double plays run from most to fewest and keep
// the clubs with none; errors run from fewest to most; great plays drop clubs without one, leaving
// Bay alone. Ties go to the lower team number in both lists that have them.
TEST_F(TeamViewsTest, EqualCountsListInTeamOrderAndNoDoublePlaysStillCounts) {
  store::Teams(205).DoublePlays[2] = 9;
  store::Teams(2).DoublePlays[2] = 9;
  store::Teams(45).FieldingTotals[2].E = 3;
  store::Teams(1).FieldingTotals[2].E = 3;
  store::Teams(2).FieldingTotals[2].E = 7;
  store::Teams(205).FieldingTotals[2].E = 1;
  store::Teams(2).FieldingTotals[2].GreatPlays = 4;
  Paint(DisplaySnapShotTeamFielding, 2);
  EXPECT_EQ(Listed("Double Plays"), (std::vector<int>{2, 205, 1, 45}));
  EXPECT_EQ(Listed("Errors"), (std::vector<int>{205, 1, 45, 2}));
  EXPECT_EQ(Listed("Great Plays"), (std::vector<int>{2}));
  EXPECT_EQ(panel_.Label(CityAt("Double Plays", "Harbor") + 2).Caption, " 0 ");
  EXPECT_EQ(panel_.Label(CityAt("Double Plays", "Harbor") + 1).Caption, "  ");
}

// The table and its three lists are each given a different leader, so a logo carried over from one
// block to the next would show up. The three-way tie on errors goes to Harbor as the lowest
// number.
TEST_F(TeamViewsTest, EachFieldingListsLeaderShowsItsOwnLogo) {
  for (const char* city : {"Harbor", "Bay", "Ridge", "Summit"}) {
    // No team names a logo file, so the picture called after the city is used; 64 bytes are enough
    // for it to be accepted.
    std::ofstream(folder_.Path() / (std::string(city) + ".jpg")) << std::string(64, 'x');
  }
  store::Teams(2).FieldingTotals[2].GreatPlays = 4;
  store::Teams(45).DoublePlays[2] = 9;
  store::Teams(1).FieldingTotals[2].E = 3;
  store::Teams(2).FieldingTotals[2].E = 3;
  store::Teams(45).FieldingTotals[2].E = 3;
  store::Teams(205).FieldingTotals[2].E = 5;
  store::Teams(205).FieldingTotals[2].PO = 900;  // the table's best
  Paint(DisplaySnapShotTeamFielding, 2);
  std::vector<std::string> shown;
  for (int i = 1; i <= panel_.ImageIndex; ++i) {
    const PanelPicture& picture = panel_.Pictures[static_cast<std::size_t>(i)];
    if (picture.Visible) shown.push_back(picture.File);
  }
  // Stops the test here on a wrong count, because the loop below indexes four entries.
  ASSERT_EQ(shown.size(), 4u);
  const char* leaders[] = {"Summit", "Bay", "Ridge", "Harbor"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NE(shown[i].find(leaders[i]), std::string::npos) << shown[i];
}

// The view paints the replay, yet the figure comes from the entry with index 1. The 99 under the
// replay's index would appear if the column followed the stat set like its neighbours.
TEST_F(TeamViewsTest, PoorPlaysComeFromTheOneCounterKeptWithTheRealSeason) {
  store::Teams(1).PitchingTotals[1].PoorPlays = 7;
  store::Teams(1).PitchingTotals[2].PoorPlays = 99;
  Paint(DisplaySnapShotTeamFielding, 2);
  EXPECT_EQ(panel_.Label(CityAt("   Team Fielding", "Harbor") + 9).Caption, "7 ");
  EXPECT_EQ(panel_.Label(At("Poor ")).BackColor, kPanelBlack);
}

// Two separate reasons give a row its team's colours: leading the block, with highlighting on, and
// being a favourite. Summit leads both blocks, and Ridge is coloured though it is last in batting.
// Home runs equal to the team number make Summit the leader there as well.
TEST_F(TeamViewsTest, TheLeadersRowAndAFavouritesRowsTakeTheTeamsColours) {
  store::Setup().HighlightLeagueLeaders = 1;
  store::League().LeagueRules.FavoriteTeamFlags[45] = 1;
  for (const int team : {1, 2, 45, 205}) {
    store::Teams(team).HomeBackColor = 0x100 * team;
    store::Teams(team).HomeForeColor = 0x10 + team;
    store::TeamBatting(store::Teams(team), 1, 2).HR = static_cast<std::int16_t>(team);
  }
  Paint(DisplaySnapShotTeamBatting, 2, 0, 1);
  const struct {
    const char* Title;
    const char* City;
    int First, Last;  // the row's labels around its city label
    bool Coloured;
  } cases[] = {
      {"  Team Batting", "Summit", -1, 15, true}, {"  Team Batting", "Bay", -1, 15, false},
      {"  Team Batting", "Ridge", -1, 15, true},  {"Home Runs", "Summit", -1, 2, true},
      {"Home Runs", "Ridge", -1, 2, true},        {"Home Runs", "Harbor", -1, 2, false},
  };
  for (const auto& c : cases) {
    const int city = CityAt(c.Title, c.City);
    for (int i = city + c.First; i <= city + c.Last; ++i) {
      const PanelLabel& label = panel_.Label(i);
      // The rank cell of the batting table has no link and so no team number; the city label
      // beside it supplies the team whose colours are expected.
      const int team = label.Number == 0 ? panel_.Label(city).Number : label.Number;
      EXPECT_EQ(label.BackColor, c.Coloured ? store::Teams(team).HomeBackColor : kPanelWhite) << c.Title << c.City << i;
      EXPECT_EQ(label.ForeColor, c.Coloured ? store::Teams(team).HomeForeColor : kPanelBlack) << c.Title << c.City << i;
    }
  }
}

}  // namespace
}  // namespace zephra::shell
