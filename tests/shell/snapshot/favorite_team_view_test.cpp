/*
 * Builds a small league in the global store, paints the favorite team panel for one team and
 * checks its caption, streak line, batting and pitching tables and recent games. SetUp makes the
 * teams and players and leaves the schedule without played games; a test changes records with Bat,
 * Pitch or Play, or directly, and then calls Paint. Labels keep what the last Paint wrote, so a
 * changed record needs another Paint before it can be seen. Rows and Cell find table contents by
 * counting labels from a title, which ties them to the number of columns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narration/state.h"
#include "shell/news/news_tables.h"
#include "shell/snapshot/panel_model.h"
#include "shell/snapshot/teams/favorite_team_view.h"
#include "shell/state.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "store/team_load/played_games_cache.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

// Harbor (1) and Cove (2) share a division; Ridge (45) is elsewhere. Adams
// and Baker bat and pitch for Harbor, Cole for Cove.
class FavoriteTeamViewTest : public test::StoreTest {
 protected:
  // These numbers hold as long as SetUp adds the three in this order, because AddPlayer hands out
  // the next player number each time.
  static constexpr int kAdams = 1, kBaker = 2, kCole = 3;

  void SetUp() override {
    StoreTest::SetUp();
    ResetShellState();
    const struct {
      int number;
      const char* city;
      const char* abbreviation;
      int wins, losses;
    } teams[] = {{1, "Harbor", "HAR", 10, 8}, {2, "Cove", "COV", 12, 6}, {45, "Ridge", "RID", 17, 1}};
    for (const auto& t : teams) {
      store::TeamRecord& team = store::Teams(t.number);
      team.InLeague = 1;
      team.City = t.city;
      team.Nickname = "Hawks";
      team.Season = 2020;
      team.Abbreviation = t.abbreviation;
      team.Wins = static_cast<std::int16_t>(t.wins);
      team.Losses = static_cast<std::int16_t>(t.losses);
      team.HomeBackColor = 0x0000FF;
      team.HomeForeColor = 0x111111;
    }
    for (int n = 1; n <= 3; ++n) narration::Names().OrdinalTexts[n] = std::to_string(n) + (n == 1 ? "st" : "nd");
    AddPlayer("Adams", 1);
    AddPlayer("Baker", 1);
    AddPlayer("Cole", 2);
    Play({});
    panel_.NewsWidth = panel_.Width = 7000;
    panel_.Height = 7000;
    panel_.Top = 240;
  }

  // Both player lists grow by one before the count goes up, so the new number has a record behind
  // it when LeaguePlayers(n) is read. Returns that number.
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
    return n;
  }
  static store::PlayerRecord& Player(int n) { return store::PlayerTables().LeaguePlayers(n); }
  // Writes stat set 2 by default, the same set that Paint shows by default.
  static void Bat(int n, int atBats, int hits, int set = 2) {
    Player(n).Batting(set, 1).AB = static_cast<std::int16_t>(atBats);
    Player(n).Batting(set, 1).H = static_cast<std::int16_t>(hits);
  }
  // Takes outs, not innings: 28 outs are nine innings and one out.
  static void Pitch(int n, int outs, int earnedRuns) {
    Player(n).Pitching[2].G = 5;
    Player(n).Pitching[2].Outs = static_cast<std::int16_t>(outs);
    Player(n).Pitching[2].ER = static_cast<std::int16_t>(earnedRuns);
  }
  struct Game {
    int visitors, home, runsV, runsH, day;
  };
  // Replaces the whole list of played games. A game's number is its place in the argument, counted
  // from 1, and the list and its count must agree before NoteGameScoresCurrent is called. BoxFile
  // gets a name that the painted links must not carry; they are expected to be "BOX" and the game
  // number.
  static void Play(const std::vector<Game>& games) {
    store::LeagueTables& league = store::League();
    league.GameScores.clear();
    for (const Game& in : games) {
      store::GameScoreRecord score;
      score.Game.VisitorTeam = static_cast<std::uint8_t>(in.visitors);
      score.Game.HomeTeam = static_cast<std::uint8_t>(in.home);
      score.Game.Month = 5;
      score.Game.Day = static_cast<std::uint8_t>(in.day);
      score.Game.Runs = {static_cast<std::uint8_t>(in.runsV), static_cast<std::uint8_t>(in.runsH)};
      score.Game.BoxFile = "..\\evil";
      league.GameScores.push_back(score);
    }
    league.GameScoreCount = static_cast<int>(games.size());
    store::NoteGameScoresCurrent();
  }

  // The player sort tables are built first, for the same stat set the panel is then painted with,
  // so that the tables reflect the records as they stand now. The reset lets a test paint several
  // times and still count labels from 1.
  void Paint(int team = 1, int statSet = 2) {
    BuildPlayerSortTables({statSet, 0, 1});
    ResetPanel(panel_);
    panel_.SnapshotTeam = team;
    DisplaySnapShotFavoriteTeam(panel_, statSet, 0);
    FinishPanel(panel_);
  }
  int CaptionAt(const std::string& caption) const {
    for (int i = 1; i <= panel_.LabelIndex; ++i) {
      if (panel_.Labels[static_cast<std::size_t>(i)].Caption == caption) return i;
    }
    return 0;
  }
  const PanelLabel& At(int i) const { return panel_.Labels[static_cast<std::size_t>(i)]; }
  // The players of a table's rows: rows of 1 + `cells` labels after the
  // title and its headings.
  std::vector<int> Rows(const std::string& title, int cells) const {
    // With a title at label 20 and 11 cells, the headings are 21 to 31 and rows start at 32, 44
    // and so on. The walk ends at the first row start that is not a player link.
    std::vector<int> players;
    for (int i = CaptionAt(title) + cells + 1; i <= panel_.LabelIndex && At(i).Kind == LinkKind::PlayerCard;
         i += cells + 1) {
      players.push_back(At(i).Number);
    }
    return players;
  }
  // Rows count from 1 and columns from 0, where column 0 is the player's name. With a title at
  // label 20 and 11 cells, row 2 starts at 44 and its column 1 is label 45.
  const PanelLabel& Cell(const std::string& title, int cells, int row, int column) const {
    return At(CaptionAt(title) + cells + (cells + 1) * (row - 1) + 1 + column);
  }

  SnapshotPanel panel_;
};

TEST_F(FavoriteTeamViewTest, StreaksShowInTheLineFromThreeAndInTheCaptionFromFive) {
  const struct {
    int streak;
    bool line, caption;
    const char* words;
  } cases[] = {{2, false, false, ""},
               {4, true, false, " Game Winning Streak "},
               {5, true, true, " Game Winning Streak "},
               {-3, true, false, " Game Losing Streak "},
               {-5, true, true, " Game Losing Streak "}};
  for (const auto& c : cases) {
    // The sign tells the kind of streak, above 0 for wins and below 0 for losses, and the size is
    // compared without it.
    store::Teams(1).Streak = static_cast<std::int16_t>(c.streak);
    Paint();
    const std::string size = std::to_string(std::abs(c.streak));
    EXPECT_EQ(panel_.StreakLabel.Visible, c.line) << c.streak;
    if (c.line) {
      EXPECT_EQ(panel_.StreakLabel.Caption, "  " + size + c.words) << c.streak;
    }
    EXPECT_EQ(panel_.TeamLabel.Caption.find(size + " Game") != std::string::npos, c.caption) << c.streak;
    EXPECT_TRUE(panel_.TeamLabel.Visible);
  }
  // The last case, -5, is still on the panel. Harbor's 10-8 is behind Cove's 12-6, which gives 2nd
  // place.
  EXPECT_EQ(panel_.TeamLabel.Caption, "  2020 Hawks   10-8    2nd Place   5 Game Losing Streak ");
  EXPECT_DOUBLE_EQ(panel_.StreakLabel.Top, 7000 - kPanelLabelHeight - 80);
}

TEST_F(FavoriteTeamViewTest, AHittingStreakOfTheTeamsOwnPlayerReplacesAStreakLessThanHalfAsLong) {
  // The side loaded for play holds another team: it is not what is read.
  store::Sides().SideTeam[1] = 2;
  // Longer than Adams's streak, but Cole plays for Cove, so it must not reach Harbor's panel.
  Player(kCole).BattingExtra[2].HitStreak = 30;
  Player(kAdams).BattingExtra[2].HitStreak = 12;
  // Twice 5 is 10, less than 12, so the hitting streak takes the line; twice 6 is 12, not less, so
  // the team's streak stays. A losing streak of 5 gives way just like a winning one.
  for (const auto& [streak, shown] : {std::pair{5, true}, std::pair{6, false}, std::pair{-5, true}}) {
    store::Teams(1).Streak = static_cast<std::int16_t>(streak);
    Paint();
    EXPECT_EQ(panel_.StreakLabel.Caption == " Adams With A  12 Game Hitting Streak ", shown) << streak;
    EXPECT_TRUE(panel_.StreakLabel.Visible);
  }
  store::Teams(1).Streak = 0;
  // Nine games are too few for the line even when the team has no streak to compete with.
  Player(kAdams).BattingExtra[2].HitStreak = 9;
  Paint();
  EXPECT_FALSE(panel_.StreakLabel.Visible);
}

TEST_F(FavoriteTeamViewTest, TheCaptionLeavesTheYearOffANumberedNicknameAndThePlaceOffATeamWithoutGames) {
  // A nickname that starts with 3 counts as numbered and drops the 2020; the next case shows that
  // a leading 0 does not.
  store::Teams(1).Nickname = "3 Rivers";
  EXPECT_EQ(TeamCaption(1), "  3 Rivers   10-8    2nd Place");
  store::Teams(1).Nickname = "0 Stars";
  EXPECT_EQ(TeamCaption(1), "  2020 0 Stars   10-8    2nd Place");
  // Ridge's 17-1 is a better record than 20-8, so counting it would make Harbor 2nd here instead
  // of 1st.
  store::Teams(1).Wins = 20;  // better than Cove; Ridge's division does not count
  EXPECT_EQ(TeamCaption(1), "  2020 0 Stars   20-8    1st Place");
  store::Teams(1).Wins = store::Teams(1).Losses = 0;
  EXPECT_EQ(TeamCaption(1), "  2020 0 Stars   0-0  ");
}

TEST_F(FavoriteTeamViewTest, InningsAndEarnedRunAverages) {
  // Three outs make an inning and the rest follows the point, so 23 outs are 7.2. Whole innings
  // drop the point, except that no outs at all give "0.0".
  const std::pair<int, const char*> innings[] = {{0, "0.0"}, {1, "0.1"}, {2, "0.2"}, {3, "1"},
                                                 {23, "7.2"}, {27, "9"},  {28, "9.1"}};
  for (const auto& [outs, text] : innings) EXPECT_EQ(TeamInningsText(outs), text) << outs;
  store::Teams(1).Wins = 1;
  store::Teams(1).Losses = 0;  // one game: half an out qualifies
  Pitch(kAdams, 1, 40);  // 1080 uncapped
  // 3 earned runs x 27 / 28 outs is 2.89, so Baker ranks above Adams, whose average shows as
  // 999.00.
  Pitch(kBaker, 28, 3);
  Paint();
  ASSERT_EQ(Rows(" Pitching", 11), (std::vector<int>{kBaker, kAdams}));
  EXPECT_EQ(Cell(" Pitching", 11, 1, 1).Caption, "2.89 ");
  EXPECT_EQ(Cell(" Pitching", 11, 2, 1).Caption, "999.00 ");
  EXPECT_EQ(Cell(" Pitching", 11, 1, 7).Caption, "9.1 ");
  EXPECT_TRUE(Cell(" Pitching", 11, 1, 1).Bold);  // the lowest average
  EXPECT_FALSE(Cell(" Pitching", 11, 2, 1).Bold);
  EXPECT_FALSE(Cell(" Pitching", 11, 1, 2).Bold);  // no wins at all
}

TEST_F(FavoriteTeamViewTest, TheBattingTableHoldsTheTeamsQualifiedBattersWithTheFirstBestInBold) {
  Bat(kAdams, 9, 3);   // 18 games: 9 chances qualify
  Bat(kBaker, 8, 4);   // one short
  Bat(kCole, 50, 30);  // another team
  Player(kBaker).Batting(2, 1).BB = 0;
  // Equal games at positions 6 and 4: the name shows 2B, so the lower position number wins the
  // tie.
  Player(kAdams).Fielding(6, 1).G = 4;
  Player(kAdams).Fielding(4, 1).G = 4;
  Paint();
  ASSERT_EQ(Rows(" Batting", 15), std::vector<int>{kAdams});
  EXPECT_EQ(Cell(" Batting", 15, 1, 0).Caption, " Al Adams 2B");
  EXPECT_EQ(Cell(" Batting", 15, 1, 1).Caption, ".333 ");
  EXPECT_EQ(Cell(" Batting", 15, 1, 3).Caption, "9 ");
  EXPECT_EQ(Cell(" Batting", 15, 1, 5).Caption, " 3 ");
  EXPECT_TRUE(Cell(" Batting", 15, 1, 5).Bold);
  EXPECT_FALSE(Cell(" Batting", 15, 1, 8).Bold);  // no home runs
  Bat(kBaker, 9, 3);
  Paint();
  ASSERT_EQ(Rows(" Batting", 15).size(), 2u);
  EXPECT_TRUE(Cell(" Batting", 15, 1, 5).Bold);  // a tie: the higher row
  EXPECT_FALSE(Cell(" Batting", 15, 2, 5).Bold);
}

TEST_F(FavoriteTeamViewTest, RecentGamesListTheLatestTenPlayedGamesEachOpeningItsOwnBox) {
  // The third game is Ridge at Cove, without Harbor, and must be missing from the rows. Each day
  // equals the game's number, so May 7 is game 7.
  Play({{1, 2, 3, 3, 1}, {2, 1, 4, 4, 2}, {45, 2, 1, 0, 3}, {2, 1, 5, 2, 4}, {1, 45, 6, 1, 5}, {1, 2, 0, 9, 6},
        {2, 1, 1, 2, 7}});
  Paint();
  const int heading = CaptionAt("Recent Games");
  ASSERT_GT(heading, 0);
  // The latest game comes first and the visitors' runs stand first, so the home win of May 7 reads
  // " 1- 2". An "@" means Harbor was visiting. An even score counts for the home side: 4-4 at home
  // is a W, 3-3 away an L.
  const struct {
    const char *date, *result, *score, *opponent;
    int game;
  } rows[] = {{" May 7", "W", " 1- 2", "   COV", 7}, {" May 6", "L", " 0- 9", "@COV", 6},
              {" May 5", "W", " 6- 1", "@RID", 5},  {" May 4", "L", " 5- 2", "   COV", 4},
              {" May 2", "W", " 4- 4", "   COV", 2}, {" May 1", "L", " 3- 3", "@COV", 1}};
  for (std::size_t r = 0; r < std::size(rows); ++r) {
    // A row takes four labels, so the third row, r = 2, starts at heading + 9.
    const int first = heading + 1 + 4 * static_cast<int>(r);
    EXPECT_EQ(At(first).Caption, rows[r].date) << r;
    EXPECT_EQ(At(first + 1).Caption, rows[r].result) << r;
    EXPECT_EQ(At(first + 2).Caption, rows[r].score) << r;
    EXPECT_EQ(At(first + 3).Caption, rows[r].opponent) << r;
    EXPECT_EQ(At(first + 3).Kind, LinkKind::BoxScore) << r;
    EXPECT_EQ(At(first).BoxFile, "BOX" + std::to_string(rows[r].game)) << r;
  }
  // Six rows of four labels, with nothing painted after them.
  EXPECT_EQ(panel_.LabelIndex, heading + 24);
  // Stat set 1 leaves the recent games out, heading included.
  Paint(1, 1);
  EXPECT_EQ(CaptionAt("Recent Games"), 0);
}

TEST_F(FavoriteTeamViewTest, OnlyLeagueAndExtraTeamNumbersArePainted) {
  Paint(150);
  EXPECT_EQ(panel_.LabelIndex, 0);
  EXPECT_FALSE(panel_.TeamLabel.Visible);
  // The games are wins plus losses, 10 + 8, and a team out of the league has none.
  EXPECT_EQ(QualifyingGames(1), 18);
  store::Teams(1).InLeague = 0;
  EXPECT_EQ(QualifyingGames(1), 0);
}

}  // namespace
}  // namespace zephra::shell
