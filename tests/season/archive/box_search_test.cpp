#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season/archive/box_search.h"
#include "season/archive/box_search_fixture.h"

namespace zephra::season {
namespace {

using postgame::BoxScoreRecord;

class BoxSearchTest : public test::PlayedGamesFixture {
 protected:
  // Column `col` of every result row (the Total row included).
  static std::vector<std::string> Column(const BoxSearchResult& r, int col) {
    std::vector<std::string> cells;
    for (int row = 1; row < r.Grid.Rows(); ++row) cells.push_back(r.Grid.Cell(row, col));
    return cells;
  }

  // A pitcher of the visitors with `outs`, as the box writer keeps him.
  static void Pitcher(BoxScoreRecord& r, int e, int number, int outs, int k = 0, bool started = false) {
    const int entry = Entry(r, 1, e, number);
    r.Game.Pitching[entry].G = 1;
    r.Game.Pitching[entry].GS = started ? 1 : 0;
    r.Game.Pitching[entry].Outs = static_cast<std::uint8_t>(outs);
    r.Game.Against(entry, 2).K = static_cast<std::uint8_t>(k);
  }

  // A batter of `side` with `ab` at-bats, split over both halves.
  static void Batter(BoxScoreRecord& r, int side, int e, int number, int ab, int hr = 0) {
    const int entry = Entry(r, side, e, number);
    r.Game.Batting(entry, 1).AB = 1;
    r.Game.Batting(entry, 2).AB = static_cast<std::uint8_t>(ab - 1);
    r.Game.Batting(entry, 2).HR = static_cast<std::uint8_t>(hr);
  }
};

TEST_F(BoxSearchTest, GameScoreOfAStarterAndOfAReliever) {
  BoxScoreRecord r;
  const int k = Entry(r, 1, 1, 101);
  r.Game.Pitching[k].Outs = 21;
  r.Game.Pitching[k].R = 2;
  r.Game.Pitching[k].ER = 1;
  r.Game.Against(k, 1).K = 2;
  r.Game.Against(k, 2).K = 3;
  r.Game.Against(k, 1).H = 4;
  r.Game.Against(k, 2).BB = 1;
  EXPECT_EQ(GameScore(r, k), 0) << "he did not start";
  r.Game.Pitching[k].GS = 1;
  EXPECT_EQ(GameScore(r, k), 67);
}

// IP asks for 3 x v outs: 6 for 18, 6.2 for 19; Max IP for at most that
// many and at least one.
TEST_F(BoxSearchTest, InningsMinimumAndMaximumCountOuts) {
  Play({}, [](BoxScoreRecord& r) {
    Pitcher(r, 1, 117, 17);
    Pitcher(r, 2, 118, 18);
    Pitcher(r, 3, 119, 19);
    Entry(r, 1, 4, 120);  // a batter, no outs
  });
  struct Case {
    const char* Ip;
    const char* MaxIp;
    std::vector<std::string> Listed;
  };
  const std::vector<Case> cases{
      {"6", "", {"P118", "P119"}},
      {"6.2", "", {"P119"}},
      {"", "6", {"P117", "P118"}},
      {"", "0.1", {}},
  };
  for (const Case& c : cases) {
    BoxSearchCriteria criteria;
    criteria.IPText = c.Ip;
    criteria.MaxIpText = c.MaxIp;
    EXPECT_EQ(Column(RunBoxSearch(criteria), 2), c.Listed) << c.Ip << " / " << c.MaxIp;
  }
}

TEST_F(BoxSearchTest, OneOrMoreKeepsInningsAsAFilter) {
  Play({}, [](BoxScoreRecord& r) {
    Pitcher(r, 1, 101, 5, 4);    // a reliever with 4 K in 5 outs
    Pitcher(r, 2, 102, 18, 1);   // six innings, one strikeout
    Pitcher(r, 3, 103, 21, 6);   // both
    Batter(r, 1, 4, 104, 4);
  });
  BoxSearchCriteria c;
  c.MeetOne = true;
  c.IPText = "6";
  c.PITCHKText = "4";
  EXPECT_EQ(Column(RunBoxSearch(c), 2), (std::vector<std::string>{"P102", "P103"}));
  c.MeetOne = false;
  EXPECT_EQ(Column(RunBoxSearch(c), 2), (std::vector<std::string>{"P103"}));
}

TEST_F(BoxSearchTest, RefusesWithoutACriterionOrAGame) {
  BoxSearchCriteria c;
  c.FirstText = "First101";
  c.GameLogRegularCheck = false;
  Play({}, [](BoxScoreRecord& r) { Batter(r, 1, 1, 101, 4); });
  BoxSearchResult r = RunBoxSearch(c);
  EXPECT_EQ(r.Refusal, "You Must Select At Least One Search Item!");
  EXPECT_EQ(r.Grid.Rows(), 1);
  store::League().GameScores.clear();
  c.HRText = "1";
  EXPECT_EQ(RunBoxSearch(c).Refusal, "No games available!");
}

TEST_F(BoxSearchTest, StatusCountsTheRows) {
  const int game = Play({}, [](BoxScoreRecord& r) {
    for (int e = 1; e <= 12; ++e) Batter(r, 1, e, 100 + e, e);
  });
  ASSERT_EQ(game, 1);
  const std::vector<std::pair<const char*, const char*>> cases{
      {"13", "No Matches Found"}, {"12", "1 Match Found"}, {"1", "12 Matches Found"}};
  for (const auto& [ab, status] : cases) {
    BoxSearchCriteria c;
    c.ABText = ab;
    const BoxSearchResult r = RunBoxSearch(c);
    EXPECT_EQ(r.StatusText, status) << ab;
    EXPECT_TRUE(r.Refusal.empty());
  }
}

// A whole match line in each view: the date, his name, both sides with
// their runs and his figures.
TEST_F(BoxSearchTest, MatchLinesOfTheThreeViews) {
  Play({.VisitorRuns = 5, .HomeRuns = 3, .Month = 6, .Day = 5}, [](BoxScoreRecord& r) {
    Pitcher(r, 1, 101, 19, 7, true);
    Pitcher(r, 2, 102, 18);
    Pitcher(r, 3, 103, 31);
    r.Game.Against(postgame::BoxEntry(1, 1), 1).H = 2;
    r.Game.Pitching[postgame::BoxEntry(1, 1)].BF = 24;
    r.Game.EntryPitches[postgame::BoxEntry(1, 1)] = 97;
    const int k = Entry(r, 1, 4, 104);
    r.Game.Batting(k, 1) = {.AB = 2, .HR = 1, .H = 1, .RBI = 2};
    r.Game.Batting(k, 2) = {.AB = 2, .Doubles = 1, .H = 1, .BB = 1, .SF = 1};
    r.Game.BattingExtra[k] = {.R = 1, .SB = 2, .CS = 1};
    r.Game.Fielding(k, 6) = {.PO = 2, .A = 3, .E = 1, .DP = 1};
    r.Game.Fielding(k, 8) = {.PO = 1, .A = 1, .Great = 1};
  });
  BoxSearchCriteria c;
  c.View = 1;
  c.MaxIpText = "20";
  BoxSearchResult r = RunBoxSearch(c);
  ASSERT_EQ(r.Grid.Cols(), 17);
  EXPECT_EQ(Column(r, 5), (std::vector<std::string>{" 6.1", " 6.0", " 10.1"}));
  EXPECT_EQ(Column(r, 16), (std::vector<std::string>{"76", "-", "-"})) << "game score only for the starter";
  std::vector<std::string> first;
  for (int col = 0; col < 16; ++col) first.push_back(r.Grid.Cell(1, col));
  EXPECT_EQ(first, (std::vector<std::string>{"1", "Jun 5", "P101", "Rivertown 5", "Lakeside 3", " 6.1", "24", "97", "2",
                                             "0", "0", "0", "0", "0", "7", "0"}));

  c = {};
  c.HText = "2";
  r = RunBoxSearch(c);
  ASSERT_EQ(r.Grid.Rows(), 2);
  ASSERT_EQ(r.Grid.Cols(), 19);
  std::vector<std::string> batting;
  for (int col = 5; col < 19; ++col) batting.push_back(r.Grid.Cell(1, col));
  EXPECT_EQ(batting, (std::vector<std::string>{"4", "2", "1", "0", "1", "1", "2", "1", "0", "0", "0", "1", "2", "1"}));

  // Position "SS" narrows the minimums, never the columns; OFA counts the
  // outfield whatever the position.
  c = {};
  c.View = 2;
  c.Position = 6;
  c.AText = "4";
  EXPECT_EQ(RunBoxSearch(c).StatusText, "No Matches Found");
  c.AText = "3";
  c.OfAtext = "1";
  r = RunBoxSearch(c);
  ASSERT_EQ(r.Grid.Rows(), 2);
  std::vector<std::string> fielding;
  for (int col = 5; col < 13; ++col) fielding.push_back(r.Grid.Cell(1, col));
  EXPECT_EQ(fielding, (std::vector<std::string>{"8", "3", "4", "1", "1", "1", "0", "1"}));
}

// A game-wide condition lists the game once, through the side that met it,
// with the conditions in its details.
TEST_F(BoxSearchTest, GameLineDetailsNameTheConditionsMet) {
  Play({.VisitorRuns = 2, .HomeRuns = 12}, [](BoxScoreRecord& r) {
    Batter(r, 1, 1, 101, 4, 1);
    Batter(r, 2, 1, 121, 4, 2);
    Batter(r, 2, 2, 122, 4, 1);
  });
  BoxSearchCriteria c;
  c.OneTeamRunsText[0] = "10";
  c.OneTeamHRText[1] = "3";
  const BoxSearchResult r = RunBoxSearch(c);
  ASSERT_TRUE(r.GameLines);
  ASSERT_EQ(r.Grid.Cols(), 5);
  ASSERT_EQ(r.Grid.Rows(), 2);
  EXPECT_EQ(r.Grid.Cell(0, 4), "Details");
  EXPECT_EQ(r.Grid.Cell(1, 2), "Lakeside 12");
  EXPECT_EQ(r.Grid.Cell(1, 3), "Rivertown 2");
  EXPECT_EQ(r.Grid.Cell(1, 4), "ABC 12 runs,  Tot 4 HR");
  // One or more: the game qualifies through the visitors (4 home runs in
  // all), and once.
  c.MeetOne = true;
  const BoxSearchResult one = RunBoxSearch(c);
  ASSERT_EQ(one.Grid.Rows(), 2);
  EXPECT_EQ(one.Grid.Cell(1, 2), "Rivertown 2");
  EXPECT_EQ(one.Grid.Cell(1, 4), "Tot 4 HR");
}

TEST_F(BoxSearchTest, InjuriesAndRainDelaysFromTheShortText) {
  Play({.VisitorRuns = 12}, [](BoxScoreRecord& r) {
    Batter(r, 1, 1, 101, 4);
    r.Header.LineCount = 3;
    r.Lines[1] = "Rivertown 12 Lakeside 0";
    r.Lines[2] = "Injury P101 pulled a hamstring";
    r.Lines[3] = "Rain delay of 40 minutes";
  });
  Play({}, [](BoxScoreRecord& r) { Batter(r, 1, 1, 101, 4); });
  BoxSearchCriteria c;
  c.InjuryCheck = true;
  c.RainDelayCheck = true;
  c.OneTeamRunsText[0] = "10";
  const BoxSearchResult r = RunBoxSearch(c);
  ASSERT_EQ(r.Grid.Rows(), 2) << "the game without them is not listed";
  EXPECT_EQ(r.Grid.Cell(1, 4), "Injury: P101 pulled a hamstring, Rain Delay RIV 12 runs");
}

TEST_F(BoxSearchTest, HeadingClickSortsUnlessATeamBoxKeepsTheOrder) {
  for (int hr : {1, 3, 2}) {
    Play({.VisitorRuns = 1}, [hr](BoxScoreRecord& r) {
      Batter(r, 1, 1, 101, 4, hr);
      Batter(r, 2, 1, 121, 4);
    });
  }
  struct Case {
    TeamBox BoxSearchCriteria::*Field;
    std::vector<std::string> Order;
  };
  // Newest game first as searched; sorted on the Opponent column the
  // scores order the rows.
  const std::vector<Case> cases{
      {&BoxSearchCriteria::OneTeamRunsText, {"3", "2", "1"}},
      {&BoxSearchCriteria::OneTeamHRText, {"2", "3", "1"}},
  };
  for (const Case& k : cases) {
    BoxSearchCriteria c;
    (c.*k.Field)[0] = "1";
    BoxSearchResult r = RunBoxSearch(c);
    ASSERT_EQ(Column(r, 0), (std::vector<std::string>{"3", "2", "1"}));
    for (int row = 1; row < r.Grid.Rows(); ++row) r.Grid.Cell(row, 3) = std::to_string(row % 3);
    SortBoxSearch(c, r.Grid, 3);
    EXPECT_EQ(Column(r, 0), k.Order);
  }
}

// Both season boxes ticked list both kinds of game.
TEST_F(BoxSearchTest, SeasonBoxesChooseTheKindOfGame) {
  Play({}, [](BoxScoreRecord& r) { Batter(r, 1, 1, 101, 4); });
  Play({.Playoff = true}, [](BoxScoreRecord& r) { Batter(r, 1, 1, 101, 4); });
  struct Case {
    bool Regular, Playoffs;
    std::vector<std::string> Games;
  };
  for (const Case& k : std::vector<Case>{{true, false, {"1"}}, {false, true, {"2"}}, {true, true, {"2", "1"}}}) {
    BoxSearchCriteria c;
    c.ABText = "1";
    c.GameLogRegularCheck = k.Regular;
    c.GameLogPlayoffCheck = k.Playoffs;
    EXPECT_EQ(Column(RunBoxSearch(c), 0), k.Games) << k.Regular << k.Playoffs;
  }
}

// League 1 holds teams 201..220 too; a team chosen from the list is that
// team alone, as opponent too.
TEST_F(BoxSearchTest, TeamAndOpponentLists) {
  Play({.Visitor = kHill, .Home = kLake}, [](BoxScoreRecord& r) {
    Batter(r, 1, 1, 101, 4);
    Batter(r, 2, 1, 121, 4);
  });
  struct Case {
    int Team, Opponent;
    std::vector<std::string> Players;
  };
  const std::vector<int> list{kHill, kLake, kRiver};
  for (const Case& k : std::vector<Case>{{1, 0, {"P101"}}, {2, 0, {"P121"}}, {0, 4, {"P101"}}, {3, 4, {"P101"}}, {4, 4, {}}, {5, 0, {}}}) {
    BoxSearchCriteria c;
    c.ABText = "1";
    c.SearchTeams = list;
    c.Team = k.Team;
    c.Opponent = k.Opponent;
    EXPECT_EQ(Column(RunBoxSearch(c), 2), k.Players) << k.Team << "/" << k.Opponent;
  }
}

// A game whose box is missing yields nothing, never the box read before.
TEST_F(BoxSearchTest, AGameWithoutItsBoxYieldsNoLine) {
  Play({}, [](BoxScoreRecord& r) { Batter(r, 1, 1, 101, 4); });
  Play({.WriteBox = false});
  BoxSearchCriteria c;
  c.ABText = "1";
  c.OldestFirst = true;
  const BoxSearchResult r = RunBoxSearch(c);
  EXPECT_EQ(Column(r, 0), (std::vector<std::string>{"1"}));
  EXPECT_EQ(r.StatusText, "1 Match Found");
}

TEST_F(BoxSearchTest, TheNameFilterAndTheTotalRow) {
  Play({}, [](BoxScoreRecord& r) {
    Pitcher(r, 1, 101, 19);
    Pitcher(r, 2, 102, 27);
  });
  Play({}, [](BoxScoreRecord& r) { Pitcher(r, 1, 101, 8); });
  BoxSearchCriteria c;
  c.View = 1;
  c.IPText = "1";
  c.FirstText = "first101";
  c.LastText = "LAST101";
  BoxSearchResult r = RunBoxSearch(c);
  EXPECT_EQ(r.StatusText, "2 Matches Found");
  EXPECT_EQ(Column(r, 1), (std::vector<std::string>{"Jun 1", "Jun 1", "Total"}));
  EXPECT_EQ(Column(r, 0), (std::vector<std::string>{"2", "1", ""}));
  // 8 and 19 outs are 27, nine whole innings.
  EXPECT_EQ(Column(r, 5), (std::vector<std::string>{" 2.2", " 6.1", " 9.0"}));
  SortBoxSearch(c, r.Grid, 5);
  EXPECT_EQ(Column(r, 5), (std::vector<std::string>{" 6.1", " 2.2", " 9.0"})) << "the Total row stays last";
  c.FirstText = "first101 ";
  EXPECT_EQ(RunBoxSearch(c).StatusText, "No Matches Found") << "a blank after the name";
  c.FirstText = "Fir";
  EXPECT_EQ(RunBoxSearch(c).StatusText, "No Matches Found");
}

TEST_F(BoxSearchTest, DatesAndGameLength) {
  Play({.Month = 3, .Day = 5, .Innings = 9}, [](BoxScoreRecord& r) { Batter(r, 1, 1, 101, 4); });
  Play({.Month = 7, .Day = 1, .Innings = 11}, [](BoxScoreRecord& r) { Batter(r, 1, 1, 101, 4); });
  Play({.Month = 9, .Day = 30, .Innings = 7}, [](BoxScoreRecord& r) { Batter(r, 1, 1, 101, 4); });
  struct Case {
    int FirstMonth, FirstDay, LastMonth, LastDay;
    bool ExtraOnly, NoExtra;
    int MinimumLength;
    std::vector<std::string> Games;
  };
  const std::vector<Case> cases{
      {0, 0, 11, 30, false, false, -1, {"3", "2", "1"}},
      {2, 4, 2, 3, false, false, -1, {}},
      {2, 4, 6, 0, false, false, -1, {"2", "1"}},
      {0, 0, 11, 30, true, false, -1, {"2"}},
      {0, 0, 11, 30, false, true, -1, {"3", "1"}},
      {0, 0, 11, 30, false, false, 9, {"2", "1"}},
  };
  for (const Case& k : cases) {
    BoxSearchCriteria c;
    c.ABText = "1";
    c.FirstMonth = k.FirstMonth, c.FirstDay = k.FirstDay, c.LastMonth = k.LastMonth, c.LastDay = k.LastDay;
    c.ExtraInningGamesCheck = k.ExtraOnly;
    c.ExcludeExtraInningsCheck = k.NoExtra;
    c.MinimumGameLength = k.MinimumLength;
    EXPECT_EQ(Column(RunBoxSearch(c), 0), k.Games);
  }
}

// Pitching maxima ask for a pitcher who recorded an out; any text there
// takes part, "0" asking for none.
TEST_F(BoxSearchTest, PitchingMaximaTakePartForPitchers) {
  Play({}, [](BoxScoreRecord& r) {
    Pitcher(r, 1, 101, 27);
    r.Game.Against(postgame::BoxEntry(1, 1), 1).H = 3;
    Pitcher(r, 2, 102, 3);
    Entry(r, 1, 3, 103);
  });
  BoxSearchCriteria c;
  c.PitchHMax = "0";
  EXPECT_EQ(Column(RunBoxSearch(c), 2), (std::vector<std::string>{"P102", "P103"}));
  c.PitchHMax = "x";
  EXPECT_EQ(Column(RunBoxSearch(c), 2), (std::vector<std::string>{"P102", "P103"}));
  c.PitchHMax = "3";
  EXPECT_EQ(Column(RunBoxSearch(c), 2), (std::vector<std::string>{"P101", "P102", "P103"}));
}

// The list stops at 2000 rows and says how many matched in all.
TEST_F(BoxSearchTest, ALongListSaysItWasCut) {
  for (int g = 0; g < 41; ++g) {
    Play({}, [](BoxScoreRecord& r) {
      for (int e = 1; e <= 25; ++e) {
        Batter(r, 1, e, 100 + e, 4);
        Batter(r, 2, e, 130 + e, 4);
      }
    });
  }
  BoxSearchCriteria c;
  c.ABText = "4";
  const BoxSearchResult r = RunBoxSearch(c);
  EXPECT_EQ(r.Grid.Rows(), 2001);
  EXPECT_EQ(r.Matches, 2050);
  EXPECT_EQ(r.StatusText, "2050 Matches Found (first 2000 shown)");
}

TEST_F(BoxSearchTest, ReportFitsEachColumn) {
  Play({.VisitorRuns = 5, .HomeRuns = 3}, [](BoxScoreRecord& r) { Batter(r, 1, 1, 101, 4, 1); });
  BoxSearchCriteria c;
  c.HRText = "1";
  const std::vector<std::string> lines = BoxSearchReport(RunBoxSearch(c).Grid);
  ASSERT_EQ(lines.size(), 2u);
  // Date 7, Player and Team and Opp 15, RBI 4, the others 3.
  EXPECT_EQ(lines[0], "Date   Player         Team           Opp             AB  H 2B 3B HR  R RBI BB  KHBP SH SF SB CS");
  EXPECT_EQ(lines[1], "Jun 1  P101           Rivertown 5    Lakeside 3       4  0  0  0  1  0   0  0  0  0  0  0  0  0");

  // 51 rows, the headings included, widen every column from the second by
  // one; 101 rows by two.
  for (const auto& [games, width] : std::vector<std::pair<int, std::size_t>>{{1, 16}, {3, 17}}) {
    store::League().GameScores.clear();
    postgame::ForgetPlayedGameBoxes();
    for (int g = 0; g < games; ++g) {
      Play({}, [](BoxScoreRecord& r) {
        for (int e = 1; e <= 25; ++e) {
          Batter(r, 1, e, 100 + e, 4, 1);
          Batter(r, 2, e, 130 + e, 4, 1);
        }
      });
    }
    const std::vector<std::string> wide = BoxSearchReport(RunBoxSearch(c).Grid);
    ASSERT_EQ(wide.size(), static_cast<std::size_t>(games * 50 + 1));
    EXPECT_EQ(wide[0].find("Team"), 7 + width) << games;
  }
}

}  // namespace
}  // namespace zephra::season

namespace zephra::season {
namespace {

// An old season's game posted in the current box layout is searched; one
// of the older layout is not read.
TEST_F(BoxSearchTest, TheLayoutMarkerDecidesWhetherABoxIsRead) {
  for (const int team : {1, 11, 41, 51}) store::Teams(team).Season = 1927;
  Play({}, [](BoxScoreRecord& r) { Batter(r, 1, 1, 101, 4); });
  Play({}, [](BoxScoreRecord& r) { Batter(r, 1, 1, 102, 4); });
  for (store::GameScoreRecord& score : store::League().GameScores) score.Game.Year = 1927;
  store::League().GameScores[1].Game.ResultFormatYear = 1999;
  BoxSearchCriteria c;
  c.ABText = "1";
  EXPECT_EQ(Column(RunBoxSearch(c), 2), (std::vector<std::string>{"P101"}));
}

}  // namespace
}  // namespace zephra::season

namespace zephra::season {
namespace {

// "Max R": on the One Team row any text asks for at most that many runs of
// the side ("0" or a word for none); on the Both Teams row a number above
// 0 bounds the game's runs, and in ONE a game above it does not qualify
// through that box.
TEST_F(BoxSearchTest, MaximumRunsOfASideAndOfTheGame) {
  Play({.VisitorRuns = 0, .HomeRuns = 4}, [](BoxScoreRecord& r) {
    Batter(r, 1, 1, 101, 4);
    Batter(r, 2, 1, 121, 4);
  });
  Play({.VisitorRuns = 6, .HomeRuns = 5}, [](BoxScoreRecord& r) {
    Batter(r, 1, 1, 102, 4);
    Batter(r, 2, 1, 122, 4);
  });
  struct Case {
    const char* OneTeam;
    const char* BothTeams;
    bool MeetOne;
    std::vector<std::string> Teams;
  };
  const std::vector<Case> cases{
      {"0", "", false, {"Rivertown 0"}},
      {"none", "", false, {"Rivertown 0"}},
      {"5", "", false, {"Lakeside 5", "Rivertown 0"}},
      {"", "4", false, {"Rivertown 0"}},
      {"", "10", true, {"Rivertown 0"}},
  };
  for (const Case& k : cases) {
    BoxSearchCriteria c;
    c.MaxRunsBothTeamsText = {k.OneTeam, k.BothTeams};
    c.MeetOne = k.MeetOne;
    EXPECT_EQ(Column(RunBoxSearch(c), 2), k.Teams) << k.OneTeam << "/" << k.BothTeams << "/" << k.MeetOne;
  }
}

}  // namespace
}  // namespace zephra::season
