/*
 * Checks which players a listing shows and what each row holds. Players are built in memory and
 * placed in the shared player tables; choosing a layout or calling DisplayData then applies the
 * layout's filters, the typed filters and the display boxes, and fills both the grid and
 * FoundPlayers. Most tests compare the listed names through Names, which chooses a layout first,
 * or ListedNames, which reads the listing as it stands. Others cover the games divisor, the limit
 * for large leagues and the reuse of player values between listings.
 */
#include "reports/database/display_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database_test.h"
#include "reports/database/database_layouts.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "ratings/league_player_ratings.h"
#include "store/setup/folders_state.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::reports {
namespace {

class DisplayDataTest : public DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // Two teams with 90 + 72 = 162 games each, the figure the games divisor test relies on.
    for (const int t : {1, 2}) {
      store::TeamRecord& team = store::Teams(t);
      team.InLeague = 1;
      team.Abbreviation = t == 1 ? "NYA" : "BOS";
      team.Wins = 90;
      team.Losses = 72;
    }
    // Selects the two teams and the codes of partial lines (101, 102) and combined lines (701,
    // 702, 777). Code 99, the free agents, is left out because the free agent box brings them in.
    auto& flags = store::Combos().TeamSelectFlags;
    for (const int code : {1, 2, 101, 102, 701, 702, 777}) flags[code] = 1;
    store::PlayerTables() = {};
    view_.WindowWidth = view_.DesignWidth = 100;
  }

  // A batter of team 1 with real and replay at-bats.
  static store::PlayerRecord Batter(const std::string& last, int team = 1) {
    store::PlayerRecord p;
    p.LastName = last;
    p.FirstName = "Joe";
    p.Bats = "R";
    p.Throws = "R";
    p.Team = static_cast<std::int16_t>(team);
    p.League = 1;
    p.Season = 2000;
    p.DisplayWithBatters = 1;
    // Set 1 is the real season and set 2 the replay. Their values differ, 100 against 200 at-bats,
    // so a cell tells which set it was filled from.
    for (const int set : {1, 2}) {
      p.Batting(set, 2).AB = static_cast<std::int16_t>(100 * set);
      p.BattingExtra[set].G = static_cast<std::int16_t>(40 * set);
    }
    // The large league test depends on this value: regular players keep 300 at-bats while the
    // little used ones are lowered to 50.
    p.SeasonBatting.AB = 300;
    return p;
  }
  // Starts from a batter and swaps the two display flags, so the batting lines stay in the record.
  // The 150 outs are 50 innings in both sets.
  static store::PlayerRecord Pitcher(const std::string& last, int games, int starts) {
    store::PlayerRecord p = Batter(last);
    p.DisplayWithBatters = 0;
    p.DisplayWithPitchers = 1;
    for (const int set : {1, 2}) {
      p.Pitching[set].G = static_cast<std::uint8_t>(games);
      p.Pitching[set].GS = static_cast<std::uint8_t>(starts);
      p.Pitching[set].Outs = 150;
    }
    return p;
  }

  // Fills the tables without a file. Both player vectors must have the same length and agree with
  // the count. Player numbers start at 1, so players[0] is player 1.
  void League(const std::vector<store::PlayerRecord>& players) {
    store::LeaguePlayerTables& t = store::PlayerTables();
    t.Players = players;
    t.Players2.assign(players.size(), store::PlayerRecord2{});
    t.LeaguePlayerCount = static_cast<int>(players.size());
  }

  int Layout(const std::string& name) {
    for (int n = 0; n < kDatabaseLayouts; ++n)
      if (LayoutName(store::Setup(), n) == name) return n;
    ADD_FAILURE() << name;
    return 0;
  }

  // Lists `layout` as its choice does and returns the names listed.
  std::vector<std::string> Names(const std::string& layout) {
    // Choosing the layout also does the listing. It copies the layout's stored filters over the
    // filter lists of the view, so a test that needs a minimum must store it in the setup first.
    // The search text, the years, the Stats list and the boxes are left as the test set them.
    ChooseLayout(view_, store::Setup(), Layout(layout));
    return ListedNames();
  }
  // In listing order (`FoundPlayers`), which the grid's sort leaves alone.
  std::vector<std::string> ListedNames() const {
    std::vector<std::string> names;
    const store::GridTable& grid = view_.DataGrid;
    // Row 0 is the heading. Each found player is looked up by the player number in the last
    // column, because the grid may be sorted in another order.
    for (const int player : view_.FoundPlayers)
      for (int r = 1; r < grid.Rows(); ++r)
        if (grid.Cell(r, grid.Cols() - 1) == std::to_string(player)) names.push_back(grid.Cell(r, 1));
    // Equal counts show that the grid and FoundPlayers hold the same players, with no row left
    // over and no player without a row.
    EXPECT_EQ(static_cast<int>(names.size()), grid.Rows() - 1);
    return names;
  }

};

using Rows = std::vector<std::string>;

TEST_F(DisplayDataTest, RowHoldsNumberNameTeamStatisticsAndPlayerNumber) {
  store::PlayerRecord lefty = Batter("Adams");
  lefty.Bats = "L";
  store::PlayerRecord switcher = Batter("Baker", 2);
  switcher.Bats = "S";
  // The player with team code 0 is not listed but still takes number 2. The second row therefore
  // belongs to player 3, and row number and player number differ.
  League({lefty, Batter("Gone", 0), switcher});
  // A star marks a left-handed batter and a # a switch hitter; a right-handed batter gets no mark.
  EXPECT_EQ(Names("Basic Batting"), (Rows{"Adams,Joe*", "Baker,Joe#"}));
  const store::GridTable& g = view_.DataGrid;
  EXPECT_EQ(g.Cell(2, 0), "2");
  EXPECT_EQ(g.Cell(2, 2), "BOS");
  EXPECT_EQ(g.Cell(0, 2), "Team");
  EXPECT_EQ(g.Cell(1, 4), "100");  // at-bats of the real set
  EXPECT_EQ(g.Cell(2, g.Cols() - 1), "3");
  // The player number is there for looking up the row, so its column is hidden by a width of 0.
  EXPECT_EQ(g.ColWidth(g.Cols() - 1), 0);
  EXPECT_EQ(view_.FoundPlayers, (std::vector<int>{1, 3}));
  EXPECT_EQ(view_.HeaderDataGrid.ColWidth(1), 2090);  // 1900 x 1.1
}

TEST_F(DisplayDataTest, FreeAgentShowsFormerTeamOrFA) {
  store::PlayerRecord former = Batter("Cole", 99);
  former.OriginalTeam = "CHN";
  former.PreviousTeam = "BOS";  // traded from, another fact
  store::PlayerRecord none = Batter("Dunn", 99);
  store::PlayerRecord colon = Batter("Earl", 99);
  // A lone colon counts as no former team, the same as an empty field.
  colon.OriginalTeam = ":";
  League({former, none, colon});
  // Free agents stay out of the listing until their box is ticked.
  EXPECT_TRUE(Names("Basic Batting").empty());
  view_.Boxes.FreeAgents = true;
  EXPECT_EQ(Names("Basic Batting").size(), 3u);
  // The name comes from the original team, not from the previous one, and the star marks the free
  // agent.
  EXPECT_EQ(view_.DataGrid.Cell(1, 2), "CHN*");
  EXPECT_EQ(view_.DataGrid.Cell(2, 2), "FA*");
  EXPECT_EQ(view_.DataGrid.Cell(3, 2), "FA*");
}

TEST_F(DisplayDataTest, PitchingLayoutsTellStartersFromRelievers) {
  store::PlayerRecord lefty = Pitcher("Lefty", 30, 0);
  // Throws left but bats right, so the star after the name shows which of the two hands a layout
  // marks.
  lefty.Throws = "L";
  lefty.Bats = "R";
  League({Pitcher("Starter", 30, 30), lefty, Pitcher("Swing", 30, 10), Batter("Hitter")});
  // A pitcher who started all 30 games is no reliever, and one with no starts is no starter. With
  // 10 starts in 30 games Swing belongs to both lists.
  EXPECT_EQ(Names("Relief Pitching"), (Rows{"Lefty,Joe*", "Swing,Joe"}));
  EXPECT_EQ(Names("Starting Pitching"), (Rows{"Starter,Joe", "Swing,Joe"}));
  // Layouts past 30 mark the batting hand.
  EXPECT_EQ(Names("Pitches"), (Rows{"Starter,Joe", "Lefty,Joe", "Swing,Joe"}));
}

TEST_F(DisplayDataTest, FieldingMinimumListsOnlyThatPosition) {
  store::PlayerRecord regular = Batter("Short");
  regular.Fielding(6, 1).G = 25;
  store::PlayerRecord backup = Batter("Backup");
  backup.Fielding(6, 1).G = 24;
  backup.Fielding(4, 1).G = 80;
  League({regular, backup});
  UserLayout(70, "Infield", {1, 2});
  // Choice 37 is shortstop with at least 25 games. Short has exactly 25 and stays; Backup has 24
  // there, and his 80 games at second base do not help him.
  store::Setup().DatabaseFieldingMinChoices[70] = 37;
  EXPECT_EQ(Names("Infield"), (Rows{"Short,Joe"}));
  // Each fielding layout lists the players of its own position.
  EXPECT_EQ(Names("Fielding: SS"), (Rows{"Short,Joe", "Backup,Joe"}));
  EXPECT_EQ(Names("Fielding: 2B"), (Rows{"Backup,Joe"}));
}

TEST_F(DisplayDataTest, RoadLayoutSwitchesToReplay) {
  League({Batter("Road")});
  view_.Zlist = 0;
  Names("Batting on Road");
  EXPECT_EQ(view_.Zlist, 1);
  // The set is the Stats list entry plus one.
  EXPECT_EQ(view_.StatSet, 2);
}

TEST_F(DisplayDataTest, ValuesComeFromTheServiceWhileColumnsShowReplay) {
  view_.ValuePlayer = [](int player) {
    return ratings::PlayerValues{75, 12, player * 1.25};
  };
  League({Batter("Rated")});
  view_.Boxes.Rating = view_.Boxes.Value = view_.Boxes.War = true;
  view_.Zlist = 1;
  Names("Basic Batting");
  const store::GridTable& g = view_.DataGrid;
  // The rating of 75 prints as a tenth, 7.5, and the value of 12 as 120. The last figure is 1.25
  // for player 1 and must round up to 1.3; rounding halves to the even digit would give 1.2.
  EXPECT_EQ(g.Cell(1, 3), "7.5");
  EXPECT_EQ(g.Cell(1, 4), "120");
  EXPECT_EQ(g.Cell(1, 5), "1.3");
  // Three box columns move the statistics right: games are in column 6 and at-bats in column 7.
  EXPECT_EQ(g.Cell(1, 7), "200");  // replay at-bats
  EXPECT_EQ(view_.StatSet, 2);
}

TEST_F(DisplayDataTest, LargeLeagueListsOnlyOnRefreshAndCapsTheRows) {
  struct Case {
    int players;
    bool refresh;
    int rows;
    bool capped;
  };
  // A league of 4000 is listed at once. One of 6000 stays empty until a refresh is asked for, and
  // is then cut short with the notice set.
  for (const Case c : {Case{4000, false, 4000, false}, Case{6000, false, 0, false}, Case{6000, true, 4999, true}}) {
    std::vector<store::PlayerRecord> players(static_cast<std::size_t>(c.players), Batter("Many"));
    // Players past the 5000th are little used; one more is dropped with them.
    for (std::size_t i = 4999; i < players.size(); ++i) players[i].SeasonBatting.AB = 50;
    League(players);
    // Resetting the view also clears the widths given in SetUp, which is why they are set again.
    view_ = {};
    view_.WindowWidth = view_.DesignWidth = 100;
    view_.CurrentLayout = 0;
    view_.RefreshRequested = c.refresh;
    DisplayData(view_, store::Setup());
    EXPECT_EQ(view_.DataGrid.Rows() - 1, c.rows) << c.players << " " << c.refresh;
    EXPECT_EQ(static_cast<int>(view_.FoundPlayers.size()), c.rows) << c.players;
    EXPECT_EQ(view_.NotAllPlayersDisplayed, c.capped) << c.players;
    // The request is used up by one listing, so a large league needs a new one each time.
    EXPECT_FALSE(view_.RefreshRequested);
  }
  EXPECT_STREQ(kNotAllPlayersCaption, " Not all players displayed. Maximum 5000.");
}

TEST_F(DisplayDataTest, ComboSearchWaitsForRefreshAndKeepsThePreviousRows) {
  League({Batter("Adams"), Batter("Baker", 2)});
  // Typed in small letters to show that the team filter ignores case.
  view_.AbbrevText = "nya";
  EXPECT_EQ(Names("Basic Batting"), (Rows{"Adams,Joe"}));
  view_.Boxes.ComboSearch = true;
  view_.AbbrevText = "BOS";
  DisplayData(view_, store::Setup());
  // With the combo box ticked and no refresh, the call leaves the old rows alone, even though the
  // typed team has changed.
  EXPECT_EQ(ListedNames(), (Rows{"Adams,Joe"}));
  view_.RefreshRequested = true;
  DisplayData(view_, store::Setup());
  // BOS is still typed, yet the player of NYA is listed too: in a combo search the typed team does
  // not narrow the list.
  EXPECT_EQ(ListedNames(), (Rows{"Adams,Joe", "Baker,Joe"}));
}

TEST_F(DisplayDataTest, TypedFiltersAndRecordTests) {
  store::PlayerRecord old = Batter("Oldtimer");
  old.Season = 1870;
  store::PlayerRecord combined = Batter("Traded", 702);
  store::PlayerRecord part = Batter("Partial", 101);
  store::PlayerRecord noRole = Batter("Norole");
  noRole.DisplayWithBatters = 0;
  store::PlayerRecord excluded = Batter("Excluded");
  excluded.ExcludedFromLeaders = 1;
  League({old, combined, part, noRole, excluded, Batter("Smith")});
  view_.Zlist = 1;
  // A season before 1880 counts as 1880; a line with no role lists as a
  // batter; combined lines of both leagues list like the others.
  EXPECT_EQ(Names("Basic Batting"), (Rows{"Oldtimer,Joe", "Traded,Joe", "Partial,Joe", "Norole,Joe", "Smith,Joe"}));
  // Listing corrects the stored records as well as the rows: the season is raised from 1870 to
  // 1880 and the missing batter role is filled in.
  EXPECT_EQ(store::PlayerTables().LeaguePlayers(1).Season, 1880);
  EXPECT_EQ(store::PlayerTables().LeaguePlayers(4).DisplayWithBatters, 1);
  // Partial and combined lines have no real season of their own.
  view_.Zlist = 0;
  EXPECT_EQ(Names("Basic Batting"), (Rows{"Oldtimer,Joe", "Norole,Joe", "Smith,Joe"}));
  // Small letters again find the capitalised name.
  view_.SearchText = "sm";
  EXPECT_EQ(Names("Basic Batting"), (Rows{"Smith,Joe"}));
  view_.SearchText = "";
  // Drops Oldtimer, whose season is now 1880; the others played in 2000.
  view_.FirstYearText = "1990";
  view_.LastYearText = "3000";  // outside 1870..2100: no filter
  EXPECT_EQ(Names("Basic Batting"), (Rows{"Norole,Joe", "Smith,Joe"}));
}

TEST_F(DisplayDataTest, GamesDivisor) {
  // League 1 and season 2000 are what Batter puts in its records, so the real-set cases find this
  // row.
  store::EraTable(1, 2000).SeasonGames = 154;
  struct Case {
    const char* what;
    int team, season, set;
    bool playoff;
    int divisor;
  };
  store::Managers(1).PlayoffWins = 4;
  store::Managers(1).PlayoffLosses = 3;
  // With the replay set the team's own record counts, 90 + 72 = 162. With the real set it is the
  // 154 games of the era table, or 162 for a season past its end. A playoff layout counts 4 + 3 =
  // 7 playoff games. A free agent has no team record in the replay and gets 1, which leaves his
  // totals unchanged when divided.
  const Case cases[] = {
      {"team, replay", 1, 2000, 2, false, 162},   {"team, real: the era's games", 1, 2000, 1, false, 154},
      {"partial line", 101, 2000, 2, false, 162}, {"free agent", 99, 2000, 2, false, 1},
      {"real, no era row", 99, 2000, 1, false, 154}, {"real, season past the table", 1, 2150, 1, false, 162},
      {"playoff layout", 1, 2000, 2, true, 7},    {"combined line", 777, 2000, 2, false, 162},
  };
  for (const Case& c : cases) {
    store::PlayerRecord p = Batter("X", c.team);
    p.Season = static_cast<std::int16_t>(c.season);
    EXPECT_EQ(PlayerGamesDivisor(p, c.set, c.playoff), c.divisor) << c.what;
  }
}

TEST_F(DisplayDataTest, BattingMinimums) {
  store::EraTable(1, 2000).SeasonGames = 162;
  store::PlayerRecord many = Batter("Many");
  many.Batting(1, 2).AB = 480;
  store::PlayerRecord few = Batter("Few");
  few.Batting(1, 2).AB = 150;
  // At-bats and walks make 150 + 40 = 190 for this player.
  few.Batting(1, 2).BB = 40;
  few.Batting(1, 2).HBP = 20;  // not counted
  League({many, few});
  struct Case {
    int choice;
    Rows listed;
  };
  const Case cases[] = {{0, {"Many,Joe", "Few,Joe"}}, {3, {"Many,Joe"}}, {1, {"Many,Joe", "Few,Joe"}},
                        {6, {"Many,Joe", "Few,Joe"}}, {7, {"Many,Joe"}},  {11, {}}};
  UserLayout(71, "Hitters", {2});
  for (const Case& c : cases) {
    // The choice goes into the setup because Names chooses the layout, which loads its stored
    // minimum into the view.
    store::Setup().DatabaseBatMinChoices[71] = static_cast<std::uint8_t>(c.choice);
    EXPECT_EQ(Names("Hitters"), c.listed) << kBatMinTexts[static_cast<std::size_t>(c.choice)];
  }
}

TEST_F(DisplayDataTest, ValuesAreAskedOncePerPlayerUntilAPlayerIsWritten) {
  static int calls;
  // The counter is static and keeps its value if the test is repeated in the same process, so it
  // starts again at 0.
  calls = 0;
  view_.ValuePlayer = [](int player) {
    ++calls;
    // The call count is mixed into the rating, so a kept value can be told from a new one. Player
    // 1 gets 10 + 1 = 11, shown as 1.1, on the first call and 10 + 3 = 13, shown as 1.3, when he
    // is asked again on the third.
    return ratings::PlayerValues{10 * player + calls, 0, 0};
  };
  // The steps below write and read player files, which need a league folder.
  store::Folders().LeagueFolder = folder_.Path();
  League({Batter("Adams"), Batter("Baker", 2)});
  view_.Boxes.Rating = true;
  struct Step {
    const char* what;
    void (*change)();
    int calls;
    const char* rating;  // of the first row
  };
  // The counts run on from step to step, and the last step reads what the one before it wrote, so
  // the order matters. Each change adds two calls: writing a single player drops the values of
  // both.
  const Step steps[] = {
      {"first listing", [] {}, 2, "1.1"},
      {"listed again", [] {}, 2, "1.1"},
      {"one player written", [] { store::WritePlayer(2, store::PlayerTables().LeaguePlayers(2)); }, 4, "1.3"},
      {"listed again after it", [] {}, 4, "1.3"},
      {"every player written", [] { store::WriteLeaguePlayers(); }, 6, "1.5"},
      {"players read anew", [] { store::ReadLeaguePlayers(); }, 8, "1.7"},
  };
  for (const Step& s : steps) {
    s.change();
    EXPECT_EQ(Names("Basic Batting").size(), 2u) << s.what;
    EXPECT_EQ(calls, s.calls) << s.what;
    EXPECT_EQ(view_.DataGrid.Cell(1, 3), s.rating) << s.what;
  }
}

TEST_F(DisplayDataTest, HiddenRealStatisticsListTheReplaySet) {
  League({Batter("Adams")});
  struct Case {
    int hide;
    int zlist;
    int set;
    const char* atBats;
  };
  // With real statistics hidden, either Stats list entry ends in the replay set; otherwise the
  // entry decides.
  for (const Case c : {Case{0, 0, 1, "100"}, Case{0, 1, 2, "200"}, Case{1, 0, 2, "200"}, Case{1, 1, 2, "200"}}) {
    store::League().LeagueRules.HideRealStats = static_cast<std::uint8_t>(c.hide);
    view_.Zlist = c.zlist;
    Names("Basic Batting");
    EXPECT_EQ(view_.StatSet, c.set) << c.hide << " " << c.zlist;
    // The list entry itself is moved to Replay, so the view does not go on naming a set that is
    // not shown.
    EXPECT_EQ(view_.Zlist, c.set - 1) << c.hide << " " << c.zlist;
    EXPECT_EQ(view_.DataGrid.Cell(1, 4), c.atBats) << c.hide << " " << c.zlist;
  }
}

TEST_F(DisplayDataTest, PitchingMinimumsInFiftyInningSteps) {
  std::vector<store::PlayerRecord> arms;
  // Outs recorded: one out short of 50, 100, 150 and 200 innings, and each of them.
  for (const int outs : {149, 150, 299, 300, 449, 450, 599, 600}) {
    store::PlayerRecord p = Pitcher("P" + std::to_string(outs), 30, 10);
    // Just the real set is changed; the replay set keeps the 150 outs from Pitcher, so measuring
    // the wrong set would not match the lists below.
    p.Pitching[1].Outs = static_cast<std::int16_t>(outs);
    arms.push_back(p);
  }
  League(arms);
  UserLayout(72, "Arms", {2});
  // Choice 1 lists pitchers; these records are not flagged for display with batters.
  store::Setup().DatabaseBatterPitcherChoices[72] = 1;
  struct Case {
    int choice;
    Rows listed;
  };
  const Case cases[] = {
      {2, {"P150", "P299", "P300", "P449", "P450", "P599", "P600"}},
      {3, {"P300", "P449", "P450", "P599", "P600"}},
      {4, {"P450", "P599", "P600"}},
      {5, {"P600"}},
  };
  for (const Case& c : cases) {
    Rows expected;
    for (const std::string& n : c.listed) expected.push_back(n + ",Joe");
    // The layout's choice shown in the list, then the layout's choice alone
    // and the list alone: each measures the same innings.
    store::Setup().DatabasePitchMinChoices[72] = static_cast<std::uint8_t>(c.choice);
    EXPECT_EQ(Names("Arms"), expected) << "layout and list " << c.choice;
    view_.PitchMinList = 0;
    DisplayData(view_, store::Setup());
    EXPECT_EQ(ListedNames(), expected) << "layout alone " << c.choice;
    store::Setup().DatabasePitchMinChoices[72] = 0;
    view_.PitchMinList = c.choice;
    // Called directly because choosing the layout again would replace the list entry with the
    // stored 0.
    DisplayData(view_, store::Setup());
    EXPECT_EQ(ListedNames(), expected) << "list alone " << c.choice;
  }
}

}  // namespace
}  // namespace zephra::reports
