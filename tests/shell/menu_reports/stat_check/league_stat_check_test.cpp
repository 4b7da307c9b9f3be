/*
 * Builds a league small enough to total by hand, runs the statistics check over it and looks for
 * exact report lines. The player file is the input: Edit changes it, Run has LeagueStatCheck read
 * it again, and SumStatCheckTotals gives the sums without the text. Set 1 is the real season and
 * set 2 the replay, so in ".250 .300" the real value comes first. The check also refills the
 * shared league player table, and it does nothing unless the developer folder made in SetUp
 * exists.
 */
#include "shell/menu_reports/stat_check/league_stat_check.h"

#include <algorithm>
#include <functional>

#include "shell/menu_reports/menu_report_test.h"
#include "game/catcher_pickoff_count.h"
#include "platform/files/folders.h"
#include "shell/menu_reports/stat_check/stat_check_totals.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"

namespace zephra::shell {
namespace {

// The menu reports' league with its statistics cleared, then: player 1 a
// left-handed batter of team 1 with 25 hits in 100 real at-bats and 30 in
// 100 replayed; player 11 a pitcher of team 41 with a real and a replay
// line; player 21 on the extra team 201; players 22 and 23 a free agent
// and a team 150 player with large lines of both sets.
class LeagueStatCheckTest : public test::MenuReportTest {
 protected:
  void SetUp() override {
    MenuReportTest::SetUp();
    for (int n = 1; n <= 20; ++n)
      Edit(n, [](store::PlayerRecord& p) {
        // Copied out before the reset below wipes the record, then put back, so that the player
        // keeps his place in the league.
        const std::int16_t team = p.Team;
        const std::int16_t id = p.PlayerId;
        const store::FixedText<15> name = p.LastName;
        p = store::PlayerRecord{};
        p.Team = team;
        p.PlayerId = id;
        p.LastName = name;
        p.Bats = "R";
      });
    Edit(1, [](store::PlayerRecord& p) {
      p.Bats = "L";
      // Split 1 is against left-handers, split 2 against right-handers. Real: 10 of 40 and 15 of
      // 60 make 25 of 100, .250. Replay: 15 of 50 twice makes 30 of 100, .300.
      Line(p, 1, 1, 40, 10);
      Line(p, 1, 2, 60, 15);
      Line(p, 2, 1, 50, 15);
      Line(p, 2, 2, 50, 15);
      // A separate count of real at-bats that Line does not touch; keep it in step with the two
      // splits.
      p.SeasonBatting.AB = 100;
    });
    Edit(11, [](store::PlayerRecord& p) {
      p.Pitching[1].G = 10;
      p.Pitching[1].GS = 10;
      p.Pitching[1].W = 6;
      p.Pitching[1].L = 4;
      p.Pitching[1].Outs = 180;
      p.Pitching[2].G = 2;
      p.Pitching[2].GS = 2;
      p.Pitching[2].W = 1;
      p.Pitching[2].L = 1;
    });
    for (int n = 21; n <= 23; ++n) {
      store::PlayerRecord p;
      p.LastName = "Extra" + std::to_string(n);
      p.Team = static_cast<std::int16_t>(n == 21 ? 201 : n == 22 ? 99 : 150);
      p.PlayerId = static_cast<std::int16_t>(n);
      p.Bats = "R";
      if (n > 21) {
        // 400 hits in 500 at-bats and 50 wins are so far from the other lines that counting either
        // player would change the totals plainly.
        Line(p, 1, 2, 500, 400);
        Line(p, 2, 2, 500, 400);
        p.Pitching[1].W = 50;
        p.Pitching[2].W = 50;
        p.BattingExtra[2].G = 300;
      }
      // Writing past record 20 lengthens the file to 23 records, and the check takes its number of
      // players from the file's size.
      store::WritePlayer(n, p);
    }
    std::filesystem::create_directories(platform::DeveloperRoot());
    // The count belongs to the running program and not to the league, so a value left by another
    // test would show up here.
    game::CatcherPickoffCount() = 0;
  }

  static void Line(store::PlayerRecord& p, int set, int split, int ab, int h) {
    p.Batting(set, split).AB = static_cast<std::int16_t>(ab);
    p.Batting(set, split).H = static_cast<std::int16_t>(h);
  }
  // Goes through the file and not the player table, because the check reads its players from the
  // file.
  static void Edit(int n, const std::function<void(store::PlayerRecord&)>& change) {
    store::PlayerRecord p = store::ReadPlayer(n);
    change(p);
    store::WritePlayer(n, p);
  }
  static std::filesystem::path ReportFile() { return store::Folders().LeagueFolder / "ZVQ.txt"; }

  // If no report opens, shown_ still holds the lines of the one before, so a test that expects
  // none has to look at shown_.shown.
  std::vector<std::string> Run() {
    LeagueStatCheck();
    return shown_.lines;
  }
  // Compares whole lines, trailing blanks included.
  static long Count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
  }
  static bool HasPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    // A search from the end that may start only at position 0, so it matches the beginning of a
    // line and nothing further in.
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }
};

TEST_F(LeagueStatCheckTest, WithoutTheDeveloperFolderNothingHappens) {
  std::filesystem::remove_all(platform::DeveloperRoot());
  // Set to 0 so that a table filled by the call would be noticed.
  store::PlayerTables().LeaguePlayerCount = 0;
  LeagueStatCheck();
  EXPECT_EQ(shown_.shown, 0);
  EXPECT_FALSE(std::filesystem::exists(ReportFile()));
  EXPECT_EQ(store::PlayerTables().LeaguePlayerCount, 0);
}

TEST_F(LeagueStatCheckTest, RecordCountTakesATenthOfARecordAsOneMore) {
  struct Case {
    unsigned long long bytes;
    int records;
  };
  // A record has 1200 bytes. 12120 bytes are ten records and 120 bytes, exactly a tenth, and count
  // as 11; with 12119 the rest is 119 bytes and the count stays 10.
  for (const Case& c : {Case{12120, 11}, Case{12119, 10}, Case{12000, 10}, Case{0, 0}, Case{120, 1}})
    EXPECT_EQ(StatCheckRecordCount(c.bytes), c.records) << c.bytes;
  // The pass reads that many records into the league player table.
  const std::filesystem::path players = store::Folders().LeagueFolder / store::kPlayerFile;
  for (const Case& c : {Case{12120, 11}, Case{12119, 10}}) {
    // Cuts the file of 23 records short, leaving 120 bytes of the eleventh, which is still read as
    // a player.
    std::filesystem::resize_file(players, c.bytes);
    SumStatCheckTotals();
    EXPECT_EQ(store::PlayerTables().LeaguePlayerCount, c.records) << c.bytes;
  }
}

TEST_F(LeagueStatCheckTest, NumberForms) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  // A "#" before the point prints nothing for a value below 1, while a "0" prints its digit: 0.96
  // gives .96, but 0.5 gives 0.50. The last digit is rounded, so 0.2745 becomes .275.
  for (const Case& c : {Case{0.2745, "#.000", ".275"}, Case{1, "#.000", "1.000"}, Case{0.05, ".##0", ".050"},
                        Case{0.96, "#.00", ".96"}, Case{0.5, "0.00", "0.50"}})
    EXPECT_EQ(store::FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST_F(LeagueStatCheckTest, ReportOpensWithItsHeadingAndTheBattingAverages) {
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(shown_.shown, 1);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Pinch AB/Team/Game  2024=.68 2015=1.05 1982=1.05 1950=.85 1930=.82 ");
  // Once in the league rates, once in the batting by hand.
  EXPECT_EQ(Count(lines, "Batting Avg .250 .300"), 2);
  EXPECT_EQ(Count(lines, "LH batters .250 .300"), 1);
  // The file still equals what was shown, so nothing was added to it after the display.
  EXPECT_EQ(reports::ReadReportFileLines(), lines);
}

TEST_F(LeagueStatCheckTest, FreeAgentsAndTeamsAbove80AddToNoTotal) {
  const StatCheckTotals totals = SumStatCheckTotals();
  // Player 1's at-bats alone; player 22 or 23 would add 500 to them.
  EXPECT_EQ(totals.Set[kRealSet].AB, 100);
  EXPECT_EQ(totals.Set[kReplaySet].H, 30);
  EXPECT_EQ(totals.Set[kRealSet].TeamGames, 10);
  EXPECT_EQ(store::PlayerTables().LeaguePlayerCount, 23);
  // The table is refreshed from the file, a batter's unset bunt bytes at 100.
  EXPECT_EQ(store::PlayerTables().LeaguePlayers(22).Team, 99);
  EXPECT_EQ(store::PlayerTables().LeaguePlayers(1).BuntSac, 100);
  EXPECT_EQ(store::PlayerTables().LeaguePlayers(22).BuntSac, 0);
}

TEST_F(LeagueStatCheckTest, LeagueHalvesFollowTheLeagueOfEachTeamNumber) {
  Edit(21, [](store::PlayerRecord& p) {
    // An extra team of league 2, so player 21 now counts beside player 11 in the second half.
    p.Team = 221;
    p.Pitching[1].G = 7;
    p.Pitching[1].W = 3;
  });
  const StatCheckTotals totals = SumStatCheckTotals();
  // 10 games of player 11 and 7 of player 21 make 17; their decisions are 6 + 4 and 3, together
  // 13. No pitcher of league 1 has a line, which leaves the first half at 0.
  EXPECT_EQ(totals.Set[kRealSet].SecondLeagueAppearances, 17);
  EXPECT_EQ(totals.Set[kRealSet].SecondLeagueDecisions, 13);
  EXPECT_EQ(totals.Set[kRealSet].FirstLeagueAppearances, 0);
}

TEST_F(LeagueStatCheckTest, WithoutReplayGamesTheRatesUseOneTeamGameAndTheReportOpens) {
  // Players 1 and 11 are the only counted players with a replay line, so clearing theirs leaves
  // the replay without games.
  for (int n : {1, 11})
    Edit(n, [](store::PlayerRecord& p) {
      p.Batting(2, 1) = {};
      p.Batting(2, 2) = {};
      p.Pitching[2] = {};
    });
  Edit(1, [](store::PlayerRecord& p) { p.BattingPinch.AB = 7; });
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(shown_.shown, 1);
  // Seven pinch at-bats divided by the one team game used in place of none.
  EXPECT_EQ(lines[1], "                  7.00  Tot Pinch AB: 7");
  // Pitches per batter faced cannot be formed: left out, and counted.
  EXPECT_FALSE(HasPrefix(lines, "Pitches/Batter: "));
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines.back().rfind("Lines not computed: ", 0) == 0) << lines.back();
  // Position 19 is the blank before the number; the check is only that some lines were counted,
  // not how many.
  EXPECT_GT(store::Val(lines.back().substr(19)), 0);
}

TEST_F(LeagueStatCheckTest, OutOfPositionLines) {
  std::vector<std::string> lines = Run();
  // At 0 the line with the asterisks is left out, while the starts line is written even then. The
  // edit below brings both out, with 4 games and 3 starts.
  EXPECT_FALSE(HasPrefix(lines, "Out Of Position Games:"));
  EXPECT_EQ(Count(lines, "Out Of Position Games Played By Pitcher: 0 "), 1);
  EXPECT_EQ(Count(lines, "Out Of Position Starts 0 "), 1);
  Edit(2, [](store::PlayerRecord& p) {
    p.Fielding(6, 2).G = 4;
    p.Fielding(6, 2).GS = 3;
    p.BattingExtra[2].G = 4;
  });
  lines = Run();
  EXPECT_EQ(Count(lines, "Out Of Position Games: 4   ********************************"), 1);
  EXPECT_EQ(Count(lines, "Out Of Position Starts 3 "), 1);
}

TEST_F(LeagueStatCheckTest, CompleteGameBands) {
  Edit(11, [](store::PlayerRecord& p) {
    // One complete game in 10 real starts is 0.10 and one in 5 replay starts is 0.20. The band is
    // chosen by the real rate, so the pitcher stands at 10% and the 0% band stays empty.
    p.Pitching[1].CG = 1;
    p.Pitching[2].GS = 5;
    p.Pitching[2].CG = 1;
  });
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(Count(lines, "   10% 0.10 0.20   1/ 1"), 1);
  EXPECT_EQ(Count(lines, "    0% 0.00 0.00   0/ 0"), 1);
}

TEST_F(LeagueStatCheckTest, CatcherPickoffsSinceTheProgramStarted) {
  // Set after SetUp, which puts the count back to 0.
  game::CatcherPickoffCount() = 3;
  EXPECT_EQ(Count(Run(), "Catcher Pickoffs(2016=67 ) 3 "), 1);
}

TEST_F(LeagueStatCheckTest, SplitBandsGoOnPastEmptyBands) {
  // Player 1 bats .250 against either hand, a ratio of 1.00, but 100 real at-bats are too few for
  // him to enter a band. Empty bands print a dash, and the heading checked last shows that the
  // report went on after them.
  const std::vector<std::string> lines = Run();
  for (const char* band : {".93 to .99       Real Spread:   -  Replay Spread:   -",
                           ".99 to 1.02      Real Spread:   -  Replay Spread:   -",
                           ".90 to .93       Real Spread:   -  Replay Spread:   -",
                           "1.00 to 1.06     Real Spread:   -  Replay Spread:   -"})
    EXPECT_EQ(Count(lines, band), 1) << band;
  EXPECT_EQ(Count(lines, "REVERSE Splits:Righty"), 1);
}

TEST_F(LeagueStatCheckTest, RegularBattersNeed300RealAtBats) {
  for (int atBats : {300, 299}) {
    // The splits add up to 300 at-bats in both rounds; only the season count differs, so that is
    // the count the limit reads.
    Edit(1, [atBats](store::PlayerRecord& p) {
      Line(p, 1, 1, 100, 40);
      Line(p, 1, 2, 200, 60);
      Line(p, 2, 1, 100, 30);
      Line(p, 2, 2, 100, 30);
      p.SeasonBatting.AB = static_cast<std::int16_t>(atBats);
    });
    const std::vector<std::string> lines = Run();
    const bool counted = atBats == 300;
    EXPECT_EQ(Count(lines, "Over 200 AB  LL .400 .300"), counted ? 1 : 0) << atBats;
    // A lefty hitting lefties better is a big split and a reverse one.
    EXPECT_EQ(Count(lines, "Player1        TST  100  0 "), counted ? 2 : 0) << atBats;
  }
}

TEST_F(LeagueStatCheckTest, ABandSumsTheBattersWhoseRatioLiesInIt) {
  Edit(1, [](store::PlayerRecord& p) {
    Line(p, 1, 1, 100, 30);
    // 62 of 200 is .310, and .300 / .310 is about .968, which lies between .93 and .99. The real
    // spread is 300 - 310 = -10 points, the replay's 0.
    Line(p, 1, 2, 200, 62);
    Line(p, 2, 1, 100, 30);
    Line(p, 2, 2, 100, 30);
    p.SeasonBatting.AB = 300;
  });
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(Count(lines, ".93 to .99       Real Spread: -10  Replay Spread:   0"), 1);
  EXPECT_EQ(Count(lines, ".99 to 1.02      Real Spread:   -  Replay Spread:   -"), 1);
}

TEST_F(LeagueStatCheckTest, GamesPlayedBucketsAndTheTopOne) {
  Edit(2, [](store::PlayerRecord& p) { p.BattingExtra[2].G = 162; });
  // The highest bucket has no upper end: 175 games count in it just like 162, which makes two
  // replay players and no real one.
  Edit(3, [](store::PlayerRecord& p) { p.BattingExtra[2].G = 175; });
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(Count(lines, "Games 160+  0  2"), 1);
  // Real band 0 has no average line; the report still reaches its end.
  EXPECT_EQ(Count(lines, "Real/Replay Averages   160+    0.0 0.0"), 1);
  EXPECT_EQ(Count(lines, "REVERSE Splits:Righty"), 1);
}

TEST_F(LeagueStatCheckTest, RunTwiceGivesTheSameReport) {
  // The totals have to start from nothing and the report file has to be replaced, or the second
  // run would differ.
  const std::vector<std::string> first = Run();
  EXPECT_EQ(Run(), first);
}

}  // namespace
}  // namespace zephra::shell
