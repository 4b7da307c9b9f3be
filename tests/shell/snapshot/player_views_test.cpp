/*
 * Checks the batting, pitching and leaders views by filling player statistics, painting one view
 * and reading the labels back. Bat and Pitch write a player's numbers, and Paint builds the sort
 * tables from them, resets the panel, runs the view and finishes the panel. The reading helpers
 * find a block by its bold caption and step through its rows by a fixed number of labels.
 * Statistics must therefore be set before Paint, and an expected position depends on how many
 * labels a row has.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/news/news_tables.h"
#include "shell/snapshot/players/batting_pitching_views.h"
#include "shell/snapshot/players/leader_blocks.h"
#include "shell/snapshot/players/leaders_view.h"
#include "shell/snapshot/panel_model.h"
#include "shell/state.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/stats/teams/combo_tables.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

using View = void (*)(SnapshotPanel&, int, int);

// Two leagues: Harbor (1) and the extra team Extra (205) in the first,
// Ridge (45) in the second. Dunn was traded from Harbor to Ridge: his two
// team lines are folded into a combined line of both leagues (777); Eng's
// combined line (701) stays in the first league.
class PlayerViewsTest : public test::StoreTest {
 protected:
  // These numbers follow the order of the players in SetUp, where AddPlayer counts up from 1.
  // kDunn is the combined line, not one of the two team lines.
  static constexpr int kAdams = 1, kBaker = 2, kCole = 3, kDunnHarbor = 4, kDunnRidge = 5, kDunn = 6, kEng = 7;

  void SetUp() override {
    StoreTest::SetUp();
    ResetShellState();
    store::Folders().PhotoFolder = folder_.Path();
    const struct {
      int number;
      const char* abbreviation;
      std::int32_t back;
    } teams[] = {{1, "HAR", 0x0000FF}, {45, "RID", 0x00FF00}, {205, "EXT", 0xFF0000}};
    for (const auto& t : teams) {
      store::TeamRecord& team = store::Teams(t.number);
      team.InLeague = 1;
      team.Abbreviation = t.abbreviation;
      team.Wins = 10;
      team.Losses = 8;  // 18 games: 56 plate appearances or 54 outs qualify
      // Three different back colours, so a coloured row shows which team it was taken from.
      team.HomeBackColor = t.back;
      team.HomeForeColor = 0x111111;
    }
    const struct {
      const char* last;
      int team;
    } players[] = {{"Adams", 1},  {"Baker", 45},  {"Cole", 205}, {"Dunn", 1},
                   {"Dunn", 45}, {"Dunn", 777}, {"Eng", 701}};
    for (const auto& p : players) AddPlayer(p.last, p.team);
    store::ComboTables& combos = store::Combos();
    // Both combination tables are indexed by player number: seven players and the unused entry 0
    // make 8.
    combos.ComboPartMarks.assign(8, 0);
    // Marks the two team lines as parts of a combined line, so that the views pass over them and
    // Dunn is not listed three times.
    combos.ComboPartMarks[kDunnHarbor] = combos.ComboPartMarks[kDunnRidge] = 1;
    combos.ComboTeamTexts.assign(8, "");
    combos.ComboTeamTexts[kDunn] = "HAR-RID";
    combos.ComboTeamTexts[kEng] = "HAR-EXT";
    panel_.NewsWidth = panel_.Width = 7000;
    panel_.Height = 7000;
    panel_.Top = 240;
  }

  static int AddPlayer(const std::string& last, int team) {
    store::LeaguePlayerTables& all = store::PlayerTables();
    // Both tables grow before the count does, so the new number is valid in either one. Numbers
    // start at 1.
    all.Players.emplace_back();
    all.Players2.emplace_back();
    const int n = ++all.LeaguePlayerCount;
    store::PlayerRecord& p = all.LeaguePlayers(n);
    p.LastName = last;
    p.FirstName = "Al";
    p.Team = team;
    p.Season = 2020;
    p.League = 1;
    return n;
  }
  static store::PlayerRecord& Player(int n) { return store::PlayerTables().LeaguePlayers(n); }
  // Writes the first of the two batting splits and leaves the second alone; the views add both.
  // Home runs go back to 0 when not given, and games are set to 18, so a test that wants other
  // games sets them after this call.
  static void Bat(int n, int atBats, int hits, int homeRuns = 0, int set = 2) {
    store::PlayerRecord& p = Player(n);
    p.Batting(set, 1).AB = static_cast<std::int16_t>(atBats);
    p.Batting(set, 1).H = static_cast<std::int16_t>(hits);
    p.Batting(set, 1).HR = static_cast<std::uint8_t>(homeRuns);
    p.BattingExtra[set].G = 18;
  }
  // Fills the replay season alone. Hits, walks and strikeouts allowed are kept in Against and stay
  // as they were.
  static void Pitch(int n, int outs, int earnedRuns) {
    store::PitchingStatLine& line = Player(n).Pitching[2];
    line.G = 5;
    line.Outs = static_cast<std::int16_t>(outs);
    line.ER = static_cast<std::int16_t>(earnedRuns);
  }

  // The news tables built for `builtFor` as a league load builds them, then
  // one paint of `view` for the panel's stat set.
  void Paint(View view, int statSet = 2, int leagueChoice = 0, int builtFor = 0) {
    // A builtFor of 0 means the tables are built for the season being painted; another value
    // imitates a left half that shows a different season.
    BuildPlayerSortTables({builtFor == 0 ? statSet : builtFor, 0, store::LeagueTeamTables().SeasonLengthFactor});
    panel_.Leagues = LeagueFilter(leagueChoice);
    // Clears the labels of an earlier paint, as several tests paint the same panel more than once.
    ResetPanel(panel_);
    view(panel_, statSet, leagueChoice);
    FinishPanel(panel_);
  }
  int CaptionAt(const std::string& caption) const {
    for (int i = 1; i <= panel_.LabelIndex; ++i) {
      // Non-bold labels are skipped, so a row with the same text is not taken for the caption.
      if (panel_.Labels[static_cast<std::size_t>(i)].Caption == caption && panel_.Labels[i].Bold) return i;
    }
    ADD_FAILURE() << caption;
    return 0;
  }
  const PanelLabel& At(int i) const { return panel_.Labels[static_cast<std::size_t>(i)]; }
  // The players of a block's rows, `cells` labels a row from `first` on.
  std::vector<int> Rows(int first, int cells) const {
    std::vector<int> players;
    // Stops at the first label without a player link, which is the next block's caption, or at the
    // last label used.
    for (int i = first; i <= panel_.LabelIndex && At(i).Kind == LinkKind::PlayerCard; i += cells) {
      players.push_back(At(i).Number);
    }
    return players;
  }
  // A table starts with its title and 15 column headers, 16 labels; a row is rank, name, team and
  // 15 values, 18 labels.
  std::vector<int> TableRows(const std::string& title) const { return Rows(CaptionAt(title) + 16, 18); }
  // A list has a single caption label, and its rows are rank, name, team and value.
  std::vector<int> ListRows(const std::string& caption) const { return Rows(CaptionAt(caption) + 1, 4); }
  // The caption of a table row's column (1..15).
  std::string Cell(const std::string& title, int row, int column) const {
    // Row 2, column 1 is 16 + 18 + 2 + 1 = 37 labels after the title.
    return At(CaptionAt(title) + 16 + 18 * (row - 1) + 2 + column).Caption;
  }

  SnapshotPanel panel_;
};

TEST_F(PlayerViewsTest, TheRealSeasonQualifiesBatters3Point1TimesItsGamesStretchedByTheSeasonLength) {
  store::EraTable(1, 2020).SeasonGames = 60;
  store::LeagueTeamTables().SeasonLengthFactor = 2.7;  // the line: 3.1 x 60 x 2.7 = 502.2
  // 503 at-bats are just above the line and 502 just below it, so Cole is left out in spite of the
  // better average.
  Bat(kAdams, 503, 150, 0, 1);
  Bat(kCole, 502, 160, 0, 1);
  // Set after Bat, which has just put 18 there.
  Player(kAdams).BattingExtra[1].G = 75;
  Paint(DisplaySnapShotBatting, 1);
  EXPECT_EQ(TableRows("Batting Leaders"), std::vector<int>{kAdams});
  EXPECT_EQ(Cell("Batting Leaders", 1, 1), ".298 ");
  EXPECT_EQ(Cell("Batting Leaders", 1, 2), "75 ");
}

TEST_F(PlayerViewsTest, ViewsRankByTablesOfTheirOwnStatSetWhateverTheLeftHalfShows) {
  // The real-standings toggle builds the news tables from the real season.
  Bat(kAdams, 60, 20, 2);
  // In the replay Baker leads in home runs with 8 to 2, and Adams in average with .333 to .250.
  // The real season below would turn the first list round and drop Baker from the table.
  Bat(kBaker, 60, 15, 8);
  Bat(kAdams, 600, 200, 30, 1);
  Bat(kBaker, 10, 1, 5, 1);  // not qualified in the real season
  for (View view : {DisplaySnapShotBatting, DisplayOpeningLeaders}) {
    // Paints the replay for both leagues from tables built for the real season.
    Paint(view, 2, 0, 1);
    EXPECT_EQ(ListRows("Home Runs"), (std::vector<int>{kBaker, kAdams}));
    EXPECT_NE(At(CaptionAt("Home Runs") + 4).Caption.find("8 "), std::string::npos);
    EXPECT_EQ(TableRows("Batting Leaders"), (std::vector<int>{kAdams, kBaker}));
  }
}

TEST_F(PlayerViewsTest, EqualCountsAndEqualEarnedRunAveragesListTheHigherPlayerNumberFirst) {
  struct Case {
    View view;
    const char* caption;
    void (*set)(store::PlayerRecord&);
  };
  const Case cases[] = {
      {DisplaySnapShotBatting, "Home Runs", [](store::PlayerRecord& p) { p.Batting(2, 2).HR = 7; }},
      {DisplaySnapShotBatting, "Runs Batted In", [](store::PlayerRecord& p) { p.Batting(2, 2).RBI = 7; }},
      {DisplayOpeningLeaders, "Runs Batted In", [](store::PlayerRecord& p) { p.Batting(2, 2).RBI = 7; }},
      {DisplaySnapShotPitching, "Wins", [](store::PlayerRecord& p) { p.Pitching[2].W = 7; }},
      {DisplaySnapShotPitching, "Saves", [](store::PlayerRecord& p) { p.Pitching[2].Sv = 7; }},
      {DisplayOpeningLeaders, "Strikeouts", [](store::PlayerRecord& p) { p.Against(2, 1).K = 7; }},
  };
  for (const Case& c : cases) {
    // Three equal players from three teams, with 60 at-bats and 60 outs each, enough to qualify
    // for both tables.
    for (const int n : {kAdams, kBaker, kCole}) {
      Bat(n, 60, 10);
      Pitch(n, 60, 10);
      c.set(Player(n));
    }
    Paint(c.view);
    EXPECT_EQ(ListRows(c.caption), (std::vector<int>{kCole, kBaker, kAdams})) << c.caption;
    // Tied players still get ranks that count on, 1 and then 2.
    EXPECT_EQ(At(CaptionAt(c.caption) + 1).Caption, " 1") << c.caption;
    EXPECT_EQ(At(CaptionAt(c.caption) + 5).Caption, " 2") << c.caption;
  }
  Paint(DisplaySnapShotPitching);
  EXPECT_EQ(TableRows("Pitching Leaders"), (std::vector<int>{kCole, kBaker, kAdams}));
  // 10 earned runs in 60 outs: 10 x 27 / 60 = 4.50.
  EXPECT_EQ(Cell("Pitching Leaders", 1, 1), "4.50 ");
}

TEST_F(PlayerViewsTest, InningsShowWholeInningsAPointAndTheOutsBeyond) {
  // The digit after the point counts outs, not tenths: 172 outs are 57 full innings and 1 out, 602
  // are 200 and 2.
  const std::pair<int, const char*> cases[] = {{0, "0.0"}, {1, "0.1"}, {2, "0.2"}, {172, "57.1"}, {602, "200.2"},
                                               {3, "1.0"}};
  for (const auto& [outs, text] : cases) EXPECT_EQ(InningsText(outs), text) << outs;
  Pitch(kAdams, 172, 20);
  Paint(DisplayOpeningLeaders);
  // The leaders view puts a blank before the value as well, unlike the pitching view checked
  // further down.
  EXPECT_EQ(Cell("Pitching Leaders", 1, 8), " 57.1 ");
  EXPECT_EQ(Cell("Pitching Leaders", 1, 2), " 0 ");
  // One team game: three outs qualify.
  store::Teams(205).Wins = 1;
  store::Teams(205).Losses = 0;
  Pitch(kAdams, 602, 20);
  Pitch(kCole, 3, 0);
  // Two hits and a walk in one inning give a WHIP of 3.000, and 2 hits in 3 at-bats an average of
  // .667. Adams has nothing in Against, so his WHIP is .000.
  Player(kCole).Against(2, 1) = {.AB = 3, .H = 2, .BB = 1};
  Paint(DisplaySnapShotPitching);
  EXPECT_EQ(TableRows("Pitching Leaders"), (std::vector<int>{kCole, kAdams}));
  EXPECT_EQ(Cell("Pitching Leaders", 1, 8), "1.0 ");
  EXPECT_EQ(Cell("Pitching Leaders", 2, 8), "200.2 ");
  EXPECT_EQ(Cell("Pitching Leaders", 1, 14), "3.000 ");
  EXPECT_EQ(Cell("Pitching Leaders", 1, 15), ".667 ");
  EXPECT_EQ(Cell("Pitching Leaders", 2, 14), ".000 ");
}

TEST_F(PlayerViewsTest, AnEarnedRunAverageAbove999ShowsAs999AndRanksByItsOwnValue) {
  PlayerLine line;
  // One out and 40 earned runs make 40 x 27 = 1080, more than the column shows. Without outs the
  // average reads 0.00, but the WHIP stays empty.
  line.Outs = 1;
  line.ER = 40;
  EXPECT_EQ(EraText(line), "999.00");
  line.Outs = 0;
  EXPECT_EQ(EraText(line), "0.00");
  EXPECT_EQ(WhipText(line), "");
  store::Teams(205).Wins = 1;
  store::Teams(205).Losses = 0;
  store::Teams(1).Wins = 1;
  store::Teams(1).Losses = 0;
  // 150 runs in 3 outs are 1350 and Adams's 120 are 1080. Ranked by the shown 999.00 they would be
  // tied and Cole, with the higher number, would come first.
  Pitch(kCole, 3, 150);
  Pitch(kAdams, 3, 120);  // the same shown ERA, a lower one behind it
  Paint(DisplaySnapShotPitching);
  EXPECT_EQ(TableRows("Pitching Leaders"), (std::vector<int>{kAdams, kCole}));
  EXPECT_EQ(Cell("Pitching Leaders", 1, 1), "999.00 ");
  EXPECT_EQ(Cell("Pitching Leaders", 2, 1), "999.00 ");
}

TEST_F(PlayerViewsTest, TheNoHitterLineNamesNoneOrTheFirstThreeAndAClickHint) {
  Paint(DisplaySnapShotPitching);
  const int caption = CaptionAt("No-Hitters");
  // The click handler looks for this caption in front of the clicked label, but not among the
  // panel's first few labels, so the position matters here.
  EXPECT_GT(caption, 10) << "a click on the names shows the list";
  EXPECT_EQ(At(caption + 1).Caption, " None");
  EXPECT_EQ(caption + 1, panel_.LabelIndex);
  // The line is placed from the bottom of the panel, not below the block before it, so it does not
  // move with the number of rows.
  EXPECT_DOUBLE_EQ(At(caption).Top, panel_.Height - kPanelLabelHeight - 120);
  EXPECT_DOUBLE_EQ(At(caption + 1).Left, At(caption).Left + At(caption).Width);
  EXPECT_TRUE(At(caption + 1).Bold);
  EXPECT_EQ(At(caption + 1).Kind, LinkKind::None);
  // Four players have one, so the line has to stop after three and show the hint; Eng is the one
  // left out. A number in brackets appears for more than one no-hitter.
  for (const int n : {kAdams, kBaker, kCole, kEng}) store::PlayerTables().LeaguePlayers2(n).NoHitters = 1;
  store::PlayerTables().LeaguePlayers2(kBaker).NoHitters = 2;
  Paint(DisplaySnapShotPitching);
  EXPECT_EQ(At(CaptionAt("No-Hitters") + 1).Caption, " Adams-HAR, Baker-RID(2), Cole-EXT ...<click>");
  Paint(DisplaySnapShotBatting);
  for (int i = 1; i <= panel_.LabelIndex; ++i) EXPECT_NE(At(i).Caption, "No-Hitters");
}

TEST_F(PlayerViewsTest, WithFewerThanThreeQualifiedBattersTheOpsListTakesOthersInTableOrder) {
  // 30 for 60, all singles: .500 on base plus .500 slugging.
  Bat(kBaker, 60, 30);  // qualified: OPS 1.000
  Bat(kAdams, 10, 5, 1);
  Bat(kCole, 4, 1);
  Paint(DisplayOpeningLeaders);
  // Adams has the higher OPS but stays behind Baker, because qualified batters come first and the
  // others merely fill the three places.
  EXPECT_EQ(ListRows("OPS"), (std::vector<int>{kBaker, kAdams, kCole}));
  const int ops = CaptionAt("OPS");
  EXPECT_EQ(At(ops + 4).Caption, "1.000 ");
  EXPECT_EQ(At(ops + 8).Caption, "1.300 ");  // .500 + .800, though not qualified
  EXPECT_EQ(At(ops + 12).Caption, ".500 ");
  EXPECT_EQ(TableRows("Batting Leaders"), std::vector<int>{kBaker});
}

TEST_F(PlayerViewsTest, CombinedLinesShowTheirTeamTextWithoutColoursAnd701OnlyWithTheFirstLeague) {
  // Highlighted leaders and a favourite Harbor are both switched on, so a row that took its
  // colours from either would fail the white and black checks below.
  store::Setup().HighlightLeagueLeaders = 1;
  store::League().LeagueRules.FavoriteTeamFlags[1] = 1;
  Bat(kDunn, 80, 40, 9);
  Bat(kEng, 70, 30, 8);
  Bat(kBaker, 60, 10, 1);
  // With 5 home runs this line would stand between Eng and Baker if it were not passed over.
  Bat(kDunnHarbor, 60, 30, 5);  // folded into the combined line
  struct Case {
    int league;
    std::vector<int> homeRuns;
  };
  // League 1 drops Baker and league 2 drops Eng, while Dunn's 777 line appears under every choice.
  const Case cases[] = {{0, {kDunn, kEng, kBaker}}, {1, {kDunn, kEng}}, {2, {kDunn, kBaker}}};
  for (const Case& c : cases) {
    Paint(DisplaySnapShotBatting, 2, c.league);
    EXPECT_EQ(ListRows("Home Runs"), c.homeRuns) << c.league;
    // Dunn's 40 for 80 is .500, ahead of Eng's 30 for 70.
    EXPECT_EQ(TableRows("Batting Leaders").front(), kDunn) << c.league;
    const int home = CaptionAt("Home Runs");
    EXPECT_EQ(At(home + 3).Caption, "HAR-RID ");
    for (int i = home + 1; i <= home + 4; ++i) {
      EXPECT_EQ(At(i).BackColor, kPanelWhite) << i;
      EXPECT_EQ(At(i).ForeColor, kPanelBlack) << i;
    }
    const int first = CaptionAt("Batting Leaders") + 16;
    EXPECT_EQ(At(first + 2).Caption, "HAR-RID ");
    for (int i = first; i < first + 18; ++i) EXPECT_EQ(At(i).BackColor, kPanelWhite) << i;
  }
  Paint(DisplaySnapShotBatting, 2, 0);
  // The third row begins 9 labels after the caption, and its team text is the third label there.
  EXPECT_EQ(At(CaptionAt("Home Runs") + 11).Caption, "RID ");
  EXPECT_EQ(At(CaptionAt("Home Runs") + 9).BackColor, kPanelWhite) << "not the leader, not a favourite";
}

TEST_F(PlayerViewsTest, AFormerTeamsPlayerLeadingAListIsBlackOnWhiteThoughLeadersAreHighlighted) {
  // 101 keeps a former Harbor player's statistics: it is no team, and its
  // slot in the team table has no colours (black on black).
  store::Setup().HighlightLeagueLeaders = 1;
  const int former = AddPlayer("Fox", 101);
  Bat(former, 60, 40, 12);
  Player(former).Batting(2, 1).RBI = 30;
  // A second player keeps the lists from having Fox alone, so he really leads them.
  Bat(kAdams, 60, 10, 1);
  Player(kAdams).Batting(2, 1).RBI = 2;
  struct Case {
    View view;
    const char* caption;
  };
  const Case cases[] = {
      {DisplayOpeningLeaders, "Home Runs"},
      {DisplayOpeningLeaders, "Runs Batted In"},
      {DisplaySnapShotBatting, "Home Runs"},
  };
  for (const Case& c : cases) {
    Paint(c.view);
    const int first = CaptionAt(c.caption) + 1;
    // Stops here if Fox does not lead, since the colours checked next would be another player's.
    ASSERT_EQ(At(first).Number, former) << c.caption;
    EXPECT_EQ(At(first + 2).Caption, " FA ") << c.caption;
    for (int i = first; i < first + 4; ++i) {
      // Colours taken from slot 101 would give black text on black.
      EXPECT_EQ(At(i).BackColor, kPanelWhite) << c.caption << " " << i;
      EXPECT_EQ(At(i).ForeColor, kPanelBlack) << c.caption << " " << i;
    }
  }
}

TEST_F(PlayerViewsTest, ATopTableRowShowsFifteenStatisticsLinkedToThePlayerInFavouriteColours) {
  store::League().LeagueRules.FavoriteTeamFlags[205] = 1;
  store::PlayerRecord& p = Player(kCole);
  Bat(kCole, 100, 30, 4);
  // The second split is added to the first: 120 at-bats, 36 hits and 5 home runs. On base is (36 +
  // 8 + 2) / (120 + 8 + 2 + 1) = .351; 58 total bases in 120 at-bats are .483.
  p.Batting(2, 2) = {.AB = 20, .HR = 1, .Triples = 2, .Doubles = 3, .H = 6, .BB = 8, .K = 9, .RBI = 10, .HBP = 2,
                     .SF = 1};
  p.BattingExtra[2].R = 11;
  p.BattingExtra[2].SB = 12;
  p.FirstName = "Cy";
  Paint(DisplaySnapShotBatting);
  const std::vector<std::string> expected = {".300 ", "18 ", "120 ", "11 ", "36 ", "3 ",     "2 ",    "5 ",
                                             "10 ",   "8 ",  "9 ",   "12 ", ".351  ", ".483 ", ".834 "};
  // Columns count from 1 and the expected texts from 0. The on-base text ends in two blanks, the
  // others in one.
  for (int column = 1; column <= 15; ++column) {
    EXPECT_EQ(Cell("Batting Leaders", 1, column), expected[column - 1]) << column;
  }
  const int first = CaptionAt("Batting Leaders") + 16;
  EXPECT_EQ(At(first).Caption, "1");
  EXPECT_EQ(At(first + 1).Caption, "   Cy Cole");
  EXPECT_EQ(At(first + 2).Caption, "EXT ");
  // The whole row, rank and values included, is linked and coloured, so a click anywhere on it
  // leads to the player.
  for (int i = first; i < first + 18; ++i) {
    EXPECT_EQ(At(i).Kind, LinkKind::PlayerCard) << i;
    EXPECT_EQ(At(i).Number, kCole) << i;
    EXPECT_EQ(At(i).BackColor, 0xFF0000) << i;
  }
  // The first value sits under the first column header.
  EXPECT_NEAR(At(first + 3).Left, At(CaptionAt("Batting Leaders") + 1).Left, 1e-6);
  EXPECT_EQ(At(CaptionAt("Batting Leaders") + 13).Caption, "OB% ");
  EXPECT_EQ(panel_.ImageIndex, 4);
}

TEST_F(PlayerViewsTest, TheLeadersViewFillsItsEightFramedBlocksWithAtMost470Labels) {
  // Twelve more qualified players than the tables' ten rows can hold, so the row limit is what
  // ends them.
  for (int i = 0; i < 12; ++i) {
    const int n = AddPlayer("Extra" + std::to_string(i), i % 2 == 0 ? 1 : 45);
    Bat(n, 60, 20 + i, 1 + i);
    Player(n).Batting(2, 1).RBI = static_cast<std::int16_t>(2 + i);
    Pitch(n, 60, 5 + i);
    Player(n).Pitching[2].W = Player(n).Pitching[2].Sv = 1;
    Player(n).Against(2, 1).K = 3;
  }
  Paint(DisplayOpeningLeaders);
  // Two tables of 16 + 10 x 18 = 196 labels and six lists of 1 + 3 x 4 = 13 make 392 + 78 = 470.
  EXPECT_EQ(panel_.LabelIndex, 470);
  EXPECT_EQ(TableRows("Batting Leaders").size(), 10u);
  EXPECT_EQ(TableRows("Pitching Leaders").size(), 10u);
  int frames = 0;
  for (const PanelFrame& f : panel_.Frames) frames += f.Visible ? 1 : 0;
  EXPECT_EQ(frames, 8);
  EXPECT_EQ(panel_.ImageIndex, 8);
  // The three lists share one top, the pitchers' table starts below them all.
  const int home = CaptionAt("Home Runs");
  EXPECT_DOUBLE_EQ(At(CaptionAt("OPS")).Top, At(home).Top);
  // The label before the Home Runs caption is the last one of the batting table, so the gap is
  // measured from the table's bottom row.
  EXPECT_DOUBLE_EQ(At(home).Top, At(home - 1).Top + 2.3 * kPanelLabelHeight);
  // Label 12 after the caption is the last value of the list's third row.
  EXPECT_DOUBLE_EQ(At(CaptionAt("Pitching Leaders")).Top, At(home + 12).Top + 2.3 * kPanelLabelHeight);
  EXPECT_DOUBLE_EQ(At(CaptionAt("Runs Batted In")).Left, 0.345 * panel_.Width);
}

TEST_F(PlayerViewsTest, ABlockWithoutEntriesShowsItsFramedCaptionAloneAndNoEarlierPhoto) {
  store::Setup().PlayerPhotosOn = 1;
  Bat(kAdams, 60, 20, 3);
  Paint(DisplaySnapShotBatting);
  EXPECT_TRUE(panel_.Pictures[1].Visible);
  EXPECT_EQ(panel_.Pictures[1].Generic, GenericPhoto::BatterRight);
  EXPECT_TRUE(panel_.Pictures[2].Visible);
  // Without at-bats Adams leaves the table and the lists, so the pictures of the first paint have
  // to be hidden again.
  Bat(kAdams, 0, 0, 0);
  Paint(DisplaySnapShotBatting);
  EXPECT_TRUE(TableRows("Batting Leaders").empty());
  EXPECT_FALSE(panel_.Pictures[1].Visible);
  EXPECT_FALSE(panel_.Pictures[2].Visible);
  // The lists stand 2.3 heights below the header row.
  EXPECT_DOUBLE_EQ(At(CaptionAt("Home Runs")).Top, panel_.Top + 2.3 * kPanelLabelHeight);
  // An empty list takes up its caption label alone, so the next caption follows directly.
  EXPECT_EQ(CaptionAt("Runs Batted In"), CaptionAt("Home Runs") + 1);
  int frames = 0;
  for (const PanelFrame& f : panel_.Frames) frames += f.Visible ? 1 : 0;
  // The batting table and three lists keep their frames even when empty.
  EXPECT_EQ(frames, 4);
  // A load that leaves the news tables empty leaves the views empty too.
  Bat(kAdams, 60, 20, 3);
  Paint(DisplaySnapShotBatting);
  // Makes sure there is a row to lose; without it the empty views below would prove nothing.
  ASSERT_EQ(TableRows("Batting Leaders").size(), 1u);
  // Paint would build the tables again, so the panel is reset and the view called by hand from
  // here on.
  ClearPlayerSortTables();
  ResetPanel(panel_);
  DisplaySnapShotBatting(panel_, 2, 0);
  EXPECT_TRUE(TableRows("Batting Leaders").empty());
  EXPECT_TRUE(ListRows("Home Runs").empty());
}

}  // namespace
}  // namespace zephra::shell
