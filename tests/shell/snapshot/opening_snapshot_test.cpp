/*
 * Fills the in-memory store with a small league, paints the opening snapshot into a panel and
 * reads back the captions, links and frames it left there. Paint builds the news grids first and
 * displays second, since the lists are drawn from those grids. Store, shell and voting state are
 * global, so a test changes records before it paints and the fixture resets the shell state before
 * filling the league. The last tests skip the painting and call the award and category functions
 * directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reports/league/all_star_voting.h"
#include "reports/report_lines.h"
#include "shell/news/news_tables.h"
#include "shell/news/team_grid.h"
#include "shell/snapshot/players/opening_snapshot.h"
#include "shell/snapshot/players/panel_ballot.h"
#include "shell/snapshot/panel_model.h"
#include "shell/snapshot/teams/team_view_keys.h"
#include "shell/state.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "support/draws/scripted_display_draws.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

class OpeningSnapshotTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ResetShellState();
    store::Folders().PhotoFolder = folder_.Path();
    store::Folders().LogoFolder = folder_.Path();
    const char* cities[] = {"Harbor", "Bay", "Ridge"};
    // Teams 1 and 2 belong to the first league and 45 to the second, which the tests of a single
    // league rely on.
    const int teams[] = {1, 2, 45};
    for (int i = 0; i < 3; ++i) {
      store::TeamRecord& t = store::Teams(teams[i]);
      t.InLeague = 1;
      t.City = cities[i];
      t.Abbreviation = std::string(cities[i]).substr(0, 3);
      t.Wins = 10;
      t.Losses = 8;
      // 60 earned runs in 480 outs give 60 x 27 / 480 = 3.375, shown as 3.38. The three teams
      // share this line, so their order in a list comes from the tie rule alone.
      t.PitchingTotals[2].Outs = 480;
      t.PitchingTotals[2].ER = 60;
    }
    store::Teams(3).InLeague = 1;  // Cole's: the tables leave out players of teams outside the league
    // Players and Players2 run in parallel and both need an entry for each player number, because
    // BuildGrids reads both tables for players 1 to 4.
    store::PlayerTables().Players.resize(4);
    store::PlayerTables().Players2.resize(4);
    store::PlayerTables().LeaguePlayerCount = 4;
    const char* names[] = {"Adams", "Baker", "Cole", "Dunn"};
    for (int n = 1; n <= 4; ++n) {
      store::PlayerRecord& p = Player(n);
      p.LastName = names[n - 1];
      p.FirstName = "Al";
      // Adams, Baker and Cole play for teams 1, 2 and 3; Dunn alone is in the second league.
      p.Team = n == 4 ? 45 : n;
      p.Season = 2023;
      p.Batting(2, 1).AB = 30;  // the batter tables take only players who batted
    }
    panel_.NewsWidth = 6000;
    panel_.Width = 6000;
    panel_.Top = 100;
  }
  static store::PlayerRecord& Player(int n) { return store::PlayerTables().LeaguePlayers(n); }
  // Starts again from empty grids, so a second Paint in the same test does not add the four
  // players twice.
  void BuildGrids() {
    NewsTables& news = News();
    news.BatterGrid = EmptyBatterGrid();
    news.PitcherGrid = EmptyPitcherGrid();
    for (int n = 1; n <= 4; ++n) {
      // 18 is the ten wins and eight losses given to the teams. The last value picks the season
      // the rows are taken from, which may differ from the one being painted.
      const PlayerRowInput in{n, 18, 1, newsStatSet_};
      AddBatterRow(news.BatterGrid, Player(n), in);
      AddPitcherRow(news.PitcherGrid, Player(n), store::PlayerTables().LeaguePlayers2(n), in);
    }
    // The grids are filled by hand here, so the build count is raised by hand too; whoever
    // compares counts then sees new tables.
    ++news.PlayerTablesBuild;
    news.TeamGrid = BuildTeamGrid(2, false);
    BuildTeamViewKeys();
  }
  void Paint(int statSet, int leagueChoice = 0) {
    BuildGrids();
    panel_.Leagues = LeagueFilter(leagueChoice);
    // The display draws some of its categories at random. The scripted draws are not passed on,
    // they only have to exist while the snapshot is painted; lenient mode lets it draw without a
    // script.
    test::ScriptedDisplayDraws draws(test::ScriptedDisplayDraws::Mode::Lenient);
    DisplayOpeningSnapshot(panel_, statSet, leagueChoice);
  }
  // The label index of a header.
  int HeaderAt(const std::string& caption) {
    for (int i = 1; i <= panel_.LabelIndex; ++i) {
      // Bold tells a header from a row that happens to carry the same text.
      if (panel_.Label(i).Caption == caption && panel_.Label(i).Bold) return i;
    }
    // The test goes on after this failure with index 0, so later expectations that count from the
    // header fail as well.
    ADD_FAILURE() << caption;
    return 0;
  }
  bool FrameAt(const PanelLabel& header) {
    for (const PanelFrame& f : panel_.Frames) {
      // The positions are compared exactly: a frame counts as the header's when it starts at the
      // very same corner.
      if (f.Visible && f.Left == header.Left && f.Top == header.Top) return true;
    }
    return false;
  }
  SnapshotPanel panel_;
  // The stat set of the news tables: the real season while the left half
  // shows the real standings.
  int newsStatSet_ = 2;
};

TEST_F(OpeningSnapshotTest, EqualCountsListTheHigherPlayerNumberFirstAndEqualTeamRatesTheLowerTeam) {
  Player(1).Batting(2, 1).HR = 10;
  Player(2).Batting(2, 1).HR = 10;
  Player(3).Batting(2, 1).HR = 4;
  Paint(2);
  const int homeRuns = HeaderAt("Home Runs");
  // A player row takes four labels, with the name second and the value fourth, so the names stand
  // at 2, 6 and 10 after the header.
  EXPECT_EQ(panel_.Label(homeRuns + 2).Caption, "   Baker");
  EXPECT_EQ(panel_.Label(homeRuns + 6).Caption, "   Adams");
  EXPECT_EQ(panel_.Label(homeRuns + 10).Caption, "   Cole");
  EXPECT_EQ(panel_.Label(homeRuns + 4).Caption, "10 ");
  EXPECT_EQ(panel_.Label(homeRuns + 2).Kind, LinkKind::PlayerCard);
  EXPECT_EQ(panel_.Label(homeRuns + 2).Number, 2);
  const int era = HeaderAt("Team Pitching");
  // Team rows take three labels, hence 2 and 5 for the names. A name is three blanks and the city
  // filled up to 15 characters.
  EXPECT_EQ(panel_.Label(era + 2).Caption, "   Harbor         ");
  EXPECT_EQ(panel_.Label(era + 3).Caption, "3.38 ");
  EXPECT_EQ(panel_.Label(era + 2).Kind, LinkKind::TeamRoster);
  EXPECT_EQ(panel_.Label(era + 5).Caption, "   Bay            ");
}

TEST_F(OpeningSnapshotTest, TheRealStandingsOnTheLeftLeaveTheListsRankedByTheReplay) {
  store::PlayerRecord& adams = Player(1);  // the real season's slugger
  adams.Batting(1, 1).AB = 600;
  adams.Batting(1, 1).H = 200;
  adams.Batting(1, 1).HR = 30;
  adams.Batting(2, 1).AB = 10;
  adams.Batting(2, 1).H = 5;
  // Five hits in ten at-bats would be .500, but ten at-bats are too few for a team with 18 games.
  // Baker's 20 for 60 qualifies and leads with .333.
  adams.Batting(2, 1).HR = 2;
  store::PlayerRecord& baker = Player(2);  // the replay's
  baker.Batting(1, 1).AB = 10;
  baker.Batting(1, 1).HR = 1;
  baker.Batting(2, 1).AB = 60;
  baker.Batting(2, 1).H = 20;
  baker.Batting(2, 1).HR = 9;
  // The grids now hold the real season while Paint(2) asks for the replay. Lists ranked straight
  // from the grids would put Adams first with 30 home runs.
  newsStatSet_ = 1;
  Paint(2);
  struct Case {
    const char* header;
    int label;
    const char* caption;
  };
  const Case cases[] = {
      {"Home Runs", 2, "   Baker"}, {"Home Runs", 4, "9 "},       {"Home Runs", 6, "   Adams"},
      {"Home Runs", 8, "2 "},       {"Batting Leaders", 2, "   Baker"}, {"Batting Leaders", 4, ".333 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(panel_.Label(HeaderAt(c.header) + c.label).Caption, c.caption) << c.header << " " << c.label;
  }
}

TEST_F(OpeningSnapshotTest, OneLeagueChosenListsNoPlayerOrTeamOfTheOther) {
  // Dunn gets the most home runs, so he would head the list if the second league were let in.
  for (int n = 1; n <= 4; ++n) Player(n).Batting(2, 1).HR = static_cast<std::uint8_t>(n);
  Paint(2, 1);
  for (int i = 1; i <= panel_.LabelIndex; ++i) {
    EXPECT_NE(panel_.Label(i).Caption, "   Dunn") << i;
    // Column 3 is where a team row's city begins, after its three blanks; a caption without the
    // word passes too.
    EXPECT_NE(panel_.Label(i).Caption.find("Ridge"), 3u) << i;
  }
}

TEST_F(OpeningSnapshotTest, BeforeAnyReplayGameTheTeamListsAndAllStarsSayNoGamesPlayedUnframed) {
  Paint(1);
  for (const char* header : {"Team Batting", "Team Pitching", "Team Fielding", "All-Stars"}) {
    const int at = HeaderAt(header);
    EXPECT_EQ(panel_.Label(at + 1).Caption, " No Games Played") << header;
    EXPECT_FALSE(FrameAt(panel_.Label(at))) << header;
  }
  // The All-Stars block comes last, so its message is also the panel's last label.
  EXPECT_EQ(panel_.Label(panel_.LabelIndex).Caption, " No Games Played");
  // The batting table keeps its frame, which also shows that FrameAt does find one when it is
  // there.
  EXPECT_TRUE(FrameAt(panel_.Label(HeaderAt("Batting Leaders"))));
}

TEST_F(OpeningSnapshotTest, ADesignatedHitterLeagueShowsTenPositionsEachAloneWithoutACandidate) {
  store::League().LeagueRules.UseDHByLeague[1] = 1;
  for (int n = 1; n <= 3; ++n) Player(n).Team = 45;  // nobody of league 1
  const auto report = reports::ReportFilePath();
  // Remembered first, so that a report already lying there does not fail the check after the
  // paint.
  const bool reportBefore = std::filesystem::exists(report);
  Paint(2, 1);
  const int at = HeaderAt("All-Stars");
  const std::vector<std::string> expected = {" P", " C", " 1B", " 2B", " 3B", " SS", " LF", " CF", " RF", " DH", "MVP"};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Without candidates a position takes a single label, so the ten positions and MVP fill the
    // eleven labels right after the header.
    EXPECT_EQ(panel_.Label(at + 1 + static_cast<int>(i)).Caption, expected[i]) << i;
  }
  EXPECT_EQ(panel_.Label(at + 1).Kind, LinkKind::None);
  EXPECT_TRUE(FrameAt(panel_.Label(at)));
  EXPECT_FALSE(reports::AllStarVotes().AllStarBallotOnly);
  if (!reportBefore) {
    EXPECT_FALSE(std::filesystem::exists(report));
  }
}

TEST_F(OpeningSnapshotTest, TheBallotIsCountedAgainOnlyAfterAPlayerChanges) {
  Player(1).Fielding(2, 2).G = 10;  // a catcher
  Player(1).BattingExtra[2].G = 10;
  Player(1).Batting(2, 1).AB = 50;
  Player(1).Batting(2, 1).H = 20;
  Player(1).Batting(2, 1).HR = 5;
  Paint(2);
  reports::AllStarVotingState& votes = reports::AllStarVotes();
  // A copy is needed, since votes refers to the live state that the next steps overwrite.
  const auto counted = votes.AllStarBallot;
  ASSERT_NE(counted(1, 2), 0) << "a catcher is on the ballot";
  // Another window's count in the same state, then a repaint with nothing written.
  votes.AllStarBallot(1, 2) = 0;
  // Clears the scores but keeps the length, so the table can still be indexed by player number
  // below.
  votes.AwardScores.assign(votes.AwardScores.size(), 0);
  Paint(2);
  EXPECT_EQ(votes.AllStarBallot(1, 2), counted(1, 2)) << "the kept ballot is put back";
  EXPECT_NE(votes.AwardScores[static_cast<std::size_t>(counted(1, 2))], 0);
  // A player written anew counts the votes again: nobody of league 1 is left.
  for (int n = 1; n <= 3; ++n) Player(n).Team = 45;
  store::Folders().LeagueFolder = folder_.Path();
  // The loop above changed the records in memory only; writing one of the three is the change that
  // calls for a new count.
  store::WritePlayer(1, Player(1));
  Paint(2, 1);
  EXPECT_EQ(votes.AllStarBallot(1, 2), 0);
}

TEST_F(OpeningSnapshotTest, TheMostValuablePlayerIsTheFirstBestPositionPlayer) {
  reports::AllStarVotingState& votes = reports::AllStarVotes();
  // Scores are indexed by player number. The pitcher's 99 and the designated hitter's 200 are
  // passed over, and of the two 50s second base comes before left field.
  votes.AwardScores = {0, 99, 50, 50, 200};
  votes.AllStarBallot(1, 1) = 1;   // a pitcher
  votes.AllStarBallot(1, 4) = 2;   // second base
  votes.AllStarBallot(1, 7) = 3;   // left field, the same score
  votes.AllStarBallot(1, 10) = 4;  // a designated hitter
  EXPECT_EQ(MostValuablePlayer(), 2);
  // With both fielders at 0 there is no winner, and 0 stands for nobody.
  votes.AwardScores = {0, 99, 0, 0, 200};
  EXPECT_EQ(MostValuablePlayer(), 0);
}

TEST_F(OpeningSnapshotTest, AManagerOfTheYearNeedsMoreWinsThanLosses) {
  EXPECT_EQ(ManagerOfTheYearTeam(panel_), 1);  // 10-8 each: the lowest number
  for (const int team : {1, 2, 45}) store::Teams(team).Wins = 8;
  store::Teams(2).Losses = 8;
  EXPECT_EQ(ManagerOfTheYearTeam(panel_), 0);
  struct Case {
    int rs, ra;
    double expected;
  };
  // Runs scored squared over the sum of both squares: 3 and 4 give 9 / (9 + 16). No runs at all
  // give 0 instead of a division by zero.
  const Case cases[] = {{40, 0, 1}, {0, 40, 0}, {0, 0, 0}, {3, 4, 9.0 / 25}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ExpectedPercentage(c.rs, c.ra), c.expected) << c.rs << " " << c.ra;
}

TEST_F(OpeningSnapshotTest, TheDrawnCategoriesFollowTheirDraws) {
  struct Case {
    // Pairs of the range asked for and the value handed back, in the order of the draws.
    std::vector<std::pair<int, int>> draws;
    bool batting;
    int column;
  };
  const Case cases[] = {
      {{{14, 3}, {14, 12}, {10, 4}, {3, 2}}, true, 15},   // "Slugging%"
      {{{14, 12}, {10, 10}}, true, 18},                   // "Sacrifice Hits"
      {{{9, 8}, {10, 7}, {2, 2}}, false, 18},             // "Winning Streak"
      {{{9, 5}, {10, 3}, {2, 2}, {2, 2}}, false, 11},     // "WHIP"
      {{{9, 1}, {10, 3}, {2, 1}, {2, 1}, {3, 1}}, false, 18},
  };
  store::Teams(1).Season = 2023;
  for (const Case& c : cases) {
    test::ScriptedDisplayDraws draws;
    for (const auto& [n, value] : c.draws) draws.Int(n, value);
    EXPECT_EQ(c.batting ? DrawBattingCategory() : DrawPitchingCategory(), c.column) << c.column;
    // Fails when the category was settled with fewer draws than scripted, even if the column is
    // right.
    draws.ExpectAllUsed();
  }
}

}  // namespace
}  // namespace zephra::shell
