/*
 * Checks the recomputing of a player's line for another park or league season, and the list built
 * from it. The first tests call RecomputeWhatIfLine on one example player and compare the actual
 * and recomputed lines. The listing tests fill the shared player tables and run DisplayWhatIf,
 * whose grid is then read, sorted or turned into report lines. Parks, eras and players are
 * store-wide state that the fixtures prepare, and a changed team entry is passed to
 * SelectWhatIfTeams before the next display.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "reports/database/what_if/what_if_filters.h"
#include "reports/database/what_if/what_if_line.h"
#include "reports/database/what_if/what_if_rows.h"
#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

constexpr int kSeason = 2000;
constexpr int kHome = 5;
constexpr int kOther = 6;

using Texts = std::array<std::string, 10>;

// The factor tables of a park at a season and hand: hits, doubles, triples, home runs.
void SetPark(int park, int hand, std::array<int, 4> values, int season = kSeason) {
  store::ParkRecord& p = store::Parks(park);
  p.HitFactors(season, hand) = static_cast<std::uint8_t>(values[0]);
  p.DoubleFactors(season, hand) = static_cast<std::uint8_t>(values[1]);
  p.TripleFactors(season, hand) = static_cast<std::uint8_t>(values[2]);
  p.HomeRunFactors(season, hand) = static_cast<std::uint8_t>(values[3]);
}

// Doubles, triples, home runs, hit batsmen and sacrifice flies are stored in eight bits, so an
// argument above 255 would wrap around.
store::BattingStatLine Line(int ab, int h, int d, int t, int hr, int bb, int k, int hbp, int sf) {
  store::BattingStatLine l;
  l.AB = static_cast<std::int16_t>(ab);
  l.H = static_cast<std::int16_t>(h);
  l.Doubles = static_cast<std::uint8_t>(d);
  l.Triples = static_cast<std::uint8_t>(t);
  l.HR = static_cast<std::uint8_t>(hr);
  l.BB = static_cast<std::int16_t>(bb);
  l.K = static_cast<std::int16_t>(k);
  l.HBP = static_cast<std::uint8_t>(hbp);
  l.SF = static_cast<std::uint8_t>(sf);
  return l;
}

class WhatIfTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    narration::LoadNameTables();
    // The parks of the worked example, left-handed batters' halves; the
    // right-handed halves differ, so a line moved by them shows it.
    SetPark(kHome, 1, {104, 100, 90, 110});
    SetPark(kOther, 1, {96, 108, 100, 130});
    SetPark(kHome, 2, {100, 100, 100, 100});
    SetPark(kOther, 2, {150, 150, 150, 150});
    // Both leagues get the same rates, so a change of league moves nothing until a test alters one
    // of them.
    for (const int league : {1, 2}) {
      store::EraRecord& era = store::EraTable(league, kSeason);
      era.SeasonGames = 162;
      era.HitsRate = 260;
      era.DoublesRate = 50;
      era.TriplesRate = 5;
      era.HomeRunRate = 30;
      era.WalkRate = 90;
      era.StrikeoutRate = 180;
    }
  }

  // The worked example's batter.
  static store::PlayerRecord Example(const char* bats = "L") {
    store::PlayerRecord p;
    p.LastName = "Hale";
    p.FirstName = "Tom";
    p.Bats = bats;
    p.Throws = "L";
    p.Season = kSeason;
    p.League = 1;
    p.HomePark = kHome;
    p.Team = 1;
    p.DisplayWithBatters = 1;
    // The second index is the pitcher's hand. The two lines hold 164 and 457 plate appearances,
    // 621 together, which are the weights when the hands are blended.
    p.Batting(1, 1) = Line(150, 40, 8, 1, 5, 12, 30, 1, 1);
    p.Batting(1, 2) = Line(400, 120, 25, 4, 20, 50, 70, 3, 4);
    return p;
  }

  static WhatIfChoice MoveTo(int park) {
    WhatIfChoice c;
    c.Park = park;
    return c;
  }
};

TEST_F(WhatIfTest, TheWorkedExampleOfALeftHandedBatter) {
  const WhatIfLines lines = RecomputeWhatIfLine(Example(), MoveTo(kOther));
  // The texts are seven counts, from at-bats to strikeouts, then average, on-base and slugging.
  // Hit batsmen and flies are not shown but count on base: (160 + 62 + 4) / (550 + 62 + 4 + 5) =
  // .364.
  EXPECT_EQ(lines.Actual.Texts(), (Texts{"550", "160", "33", "5", "25", "62", "100", ".291", ".364", ".505"}));
  // The line moves by less than the full ratio of the parks: 160 * 96 / 104 would leave 147 hits,
  // not 153. The rates do not come from the whole counts shown, since 153 + 34 + 2 * 5 + 3 * 27 =
  // 278 bases would give .505 and not .509. At-bats, walks and strikeouts stay as they were.
  EXPECT_EQ(lines.Recomputed.Texts(), (Texts{"550", "153", "34", "5", "27", "62", "100", ".278", ".353", ".509"}));
}

TEST_F(WhatIfTest, TheHomeParkChosenLeavesTheLineAsItWas) {
  for (const char* bats : {"L", "R", "S"}) {
    const WhatIfLines lines = RecomputeWhatIfLine(Example(bats), MoveTo(kHome));
    EXPECT_EQ(lines.Recomputed.Texts(), lines.Actual.Texts()) << bats;
  }
}

TEST_F(WhatIfTest, ASwitchHitterFacingOnlyLeftHandersMovesLikeALeftHandedBatter) {
  store::PlayerRecord lefty = Example("L");
  // Without a line against right-handers, all the weight falls on the first hand's factors and the
  // switch hitter has nothing to blend.
  lefty.Batting(1, 2) = {};
  store::PlayerRecord switcher = lefty;
  switcher.Bats = "S";
  EXPECT_EQ(RecomputeWhatIfLine(switcher, MoveTo(kOther)).Recomputed.Texts(),
            RecomputeWhatIfLine(lefty, MoveTo(kOther)).Recomputed.Texts());
  // With right-handers faced too, the blend takes the right-handed halves in.
  EXPECT_NE(RecomputeWhatIfLine(Example("S"), MoveTo(kOther)).Recomputed.Texts(),
            RecomputeWhatIfLine(Example("L"), MoveTo(kOther)).Recomputed.Texts());
}

TEST_F(WhatIfTest, HisOwnSeasonAndLeagueTickedLeavesTheParkFactorsAlone) {
  WhatIfChoice own = MoveTo(kOther);
  // His own era set against itself changes no rate, so ticking it adds nothing to the park move.
  own.UseYearLeague = true;
  own.Season = kSeason;
  own.League = 1;
  EXPECT_EQ(RecomputeWhatIfLine(Example(), own).Recomputed.Texts(),
            RecomputeWhatIfLine(Example(), MoveTo(kOther)).Recomputed.Texts());
}

TEST_F(WhatIfTest, AnotherLeagueSeasonScalesEachCountByItsRate) {
  store::EraRecord& other = store::EraTable(2, kSeason);
  other.HitsRate = 520;  // twice as many hits
  other.WalkRate = 45;   // half the walks
  // Staying in his home park leaves the era rates alone at work: 160 * 520 / 260 = 320 hits and 62
  // * 45 / 90 = 31 walks.
  WhatIfChoice choice = MoveTo(kHome);
  choice.UseYearLeague = true;
  choice.Season = kSeason;
  choice.League = 2;
  const WhatIfLines lines = RecomputeWhatIfLine(Example(), choice);
  EXPECT_EQ(lines.Recomputed.Counts[1], 320);
  EXPECT_EQ(lines.Recomputed.Counts[5], 31);
  EXPECT_EQ(lines.Recomputed.Counts[6], 100);  // strikeouts at the same rate
}

// Where a factor has nothing to divide by, the count stays as it was.
TEST_F(WhatIfTest, ZeroRatesAndAMissingHomeParkLeaveTheLine) {
  // The zeros stand on opposite sides: his own league lacks the hits rate and the chosen league
  // the walk rate. Either way the count is kept, neither divided by zero nor wiped out.
  store::EraTable(1, kSeason).HitsRate = 0;
  store::EraTable(2, kSeason).WalkRate = 0;
  WhatIfChoice choice = MoveTo(kHome);
  choice.UseYearLeague = true;
  choice.Season = kSeason;
  choice.League = 2;
  WhatIfLines lines = RecomputeWhatIfLine(Example(), choice);
  EXPECT_EQ(lines.Recomputed.Counts[1], 160);
  EXPECT_EQ(lines.Recomputed.Counts[5], 62);

  store::PlayerRecord homeless = Example();
  homeless.HomePark = 0;
  lines = RecomputeWhatIfLine(homeless, MoveTo(kOther));
  EXPECT_EQ(lines.Recomputed.Texts(), lines.Actual.Texts());
}

// A pitcher's batters are blended by plate appearances whatever his throws
// letter, so an unknown letter moves him like a known one.
TEST_F(WhatIfTest, APitcherOfAnyThrowsLetterGetsTheBlend) {
  store::PlayerRecord pitcher = Example();
  // The lines against the pitcher equal the example's batting lines, so his blend must match that
  // of a switch hitter with those lines, which the last check compares.
  pitcher.Against(1, 1) = pitcher.Batting(1, 1);
  pitcher.Against(1, 2) = pitcher.Batting(1, 2);
  WhatIfChoice choice = MoveTo(kOther);
  choice.Report = WhatIfReport::Pitching;
  const Texts lefty = RecomputeWhatIfLine(pitcher, choice).Recomputed.Texts();
  pitcher.Throws = "X";
  EXPECT_EQ(RecomputeWhatIfLine(pitcher, choice).Recomputed.Texts(), lefty);
  // Neither his batting hand nor his batting lines may matter to the pitching report.
  pitcher.Bats = "S";
  pitcher.Batting(1, 1) = pitcher.Batting(1, 2) = {};
  EXPECT_EQ(RecomputeWhatIfLine(pitcher, choice).Recomputed.Texts(), lefty);
  choice.Report = WhatIfReport::Batting;
  EXPECT_EQ(RecomputeWhatIfLine(Example("S"), choice).Recomputed.Texts(), lefty);
}

TEST_F(WhatIfTest, NoAtBatsShowsZeroRates) {
  store::PlayerRecord p = Example();
  p.Batting(1, 1) = p.Batting(1, 2) = {};
  const WhatIfLines lines = RecomputeWhatIfLine(p, MoveTo(kOther));
  EXPECT_EQ(lines.Recomputed.Texts()[7], ".000");
  EXPECT_EQ(lines.Recomputed.Texts()[9], ".000");
}

class WhatIfListingTest : public WhatIfTest {
 protected:
  void SetUp() override {
    WhatIfTest::SetUp();
    // Add appends to the player tables, so they must start empty. A BatMin of 0 lets batters with
    // few at-bats through.
    store::PlayerTables() = {};
    store::Teams(1).Abbreviation = "NYA";
    filters_.BatMin = 0;
    SelectWhatIfTeams(filters_);
  }
  static void Add(const store::PlayerRecord& p) {
    store::LeaguePlayerTables& t = store::PlayerTables();
    // The two record lists and the count have to grow together, since they describe the same
    // players.
    t.Players.push_back(p);
    t.Players2.emplace_back();
    t.LeaguePlayerCount = static_cast<int>(t.Players.size());
  }
  static store::PlayerRecord Named(const std::string& last, int team) {
    store::PlayerRecord p = Example();
    p.LastName = last;
    p.Team = static_cast<std::int16_t>(team);
    return p;
  }
  std::vector<std::string> Listed() {
    store::GridTable grid = WhatIfGrid(WhatIfReport::Batting);
    DisplayWhatIf(grid, MoveTo(kOther), filters_);
    std::vector<std::string> names;
    for (int row = 1; row < grid.Rows(); ++row) names.push_back(grid.Cell(row, 1));
    return names;
  }
  WhatIfFilters filters_;
};

TEST_F(WhatIfListingTest, ARowHoldsTheNameTeamAndBothLines) {
  Add(Example());
  store::GridTable grid;
  DisplayWhatIf(grid, MoveTo(kOther), filters_);
  ASSERT_EQ(grid.Rows(), 2);
  ASSERT_EQ(grid.Cols(), kWhatIfColumns);
  EXPECT_EQ(grid.Cell(0, 3), "       AB");
  EXPECT_EQ(grid.Cell(1, 0), "1");
  EXPECT_EQ(grid.Cell(1, 1), "Hale,Tom");
  EXPECT_EQ(grid.Cell(1, 2), "NYA");
  // Columns 3 to 12 hold the actual line, 13 is left blank, and 14 to 23 hold the recomputed line,
  // so the hits stand in 4 and 15.
  EXPECT_EQ(grid.Cell(1, 4), "160");
  EXPECT_EQ(grid.Cell(1, 13), "");
  EXPECT_EQ(grid.Cell(1, 15), "153");
  EXPECT_EQ(grid.Cell(1, 23), ".509");
}

TEST_F(WhatIfListingTest, ExtraTeamsNeverAndFreeAgentsOnlyByTheirEntry) {
  Add(Named("League", 1));
  Add(Named("Extra", 201));
  Add(Named("Partial", 101));
  Add(Named("Free", 99));
  Add(Named("Division", 41));
  struct Case {
    int Entry;
    std::vector<std::string> Names;
  };
  // Entry 0 lists the free agent, team 99, along with teams 1 and 41, while entry 15 lists him
  // alone. Teams 201 and 101 appear under none of the five entries tried.
  for (const Case& c : {Case{0, {"League,Tom", "Free,Tom", "Division,Tom"}}, Case{1, {"League,Tom"}},
                        Case{9, {"Division,Tom"}}, Case{7, {}}, Case{15, {"Free,Tom"}}}) {
    filters_.TeamList = c.Entry;
    SelectWhatIfTeams(filters_);
    EXPECT_EQ(Listed(), c.Names) << c.Entry;
  }
}

// The park and era tables end in 2050; a season outside them is not listed.
TEST_F(WhatIfListingTest, OnlySeasonsThatTheTablesHold) {
  // The years lie just outside and just inside each limit. Each also serves as the last name, so
  // the result tells which ones passed.
  for (const int season : {1875, 1876, 2050, 2051}) {
    store::PlayerRecord p = Named(std::to_string(season), 1);
    p.Season = static_cast<std::int16_t>(season);
    Add(p);
  }
  EXPECT_EQ(Listed(), (std::vector<std::string>{"1876,Tom", "2050,Tom"}));
}

TEST_F(WhatIfListingTest, PositionsMinimumsAndHands) {
  store::PlayerRecord fielder = Named("Short", 1);
  fielder.Fielding(6, 1).G = 100;
  fielder.Bats = "R";
  Add(fielder);
  store::PlayerRecord hitter = Named("Hitter", 1);  // played no position
  Add(hitter);
  store::PlayerRecord pitcher = Named("Arm", 1);
  pitcher.Fielding(1, 1).G = 30;
  pitcher.Pitching[1].Outs = 450;  // 150 innings
  pitcher.Batting(1, 1) = pitcher.Batting(1, 2) = {};
  pitcher.Batting(1, 2).AB = 40;
  Add(pitcher);
  struct Case {
    const char* What;
    WhatIfFilters Filters;
    std::vector<std::string> Names;
  };
  // Each case copies the fixture's filters and changes one field. The whole list is built before
  // the loop overwrites filters_, so no case inherits a change from another.
  const auto with = [this](auto change) {
    WhatIfFilters f = filters_;
    change(f);
    return f;
  };
  // Minimums are inclusive: 150 innings and 100 games pass their own entries. One inning a game
  // asks for 162 innings in a 162-game season, more than the pitcher's 150; 3.1 plate appearances
  // a game ask for about 502, fewer than the 621 of the other two. A batter without fielding games
  // counts as position 10. The fielding list has four entries for each position, so those of
  // position 6 follow the first 5 * 4.
  const std::vector<Case> cases = {
      {"SS", with([](WhatIfFilters& f) { f.Position = 6; }), {"Short,Tom"}},
      {"DH", with([](WhatIfFilters& f) { f.Position = 10; }), {"Hitter,Tom"}},
      {"400 AB", with([](WhatIfFilters& f) { f.BatMin = 9; }), {"Short,Tom", "Hitter,Tom"}},
      {"3.1 PA/Game", with([](WhatIfFilters& f) { f.BatMin = 5; }), {"Short,Tom", "Hitter,Tom"}},
      {"150 Innings", with([](WhatIfFilters& f) { f.PitchMin = 4; }), {"Arm,Tom"}},
      {"200 Innings", with([](WhatIfFilters& f) { f.PitchMin = 5; }), {}},
      {"1 Inning/G", with([](WhatIfFilters& f) { f.PitchMin = 1; }), {}},
      {"100 Games at SS", with([](WhatIfFilters& f) { f.FieldingMin = 5 * 4 + 3; }), {"Short,Tom"}},
      {"150 Games at SS", with([](WhatIfFilters& f) { f.FieldingMin = 5 * 4 + 4; }), {}},
      {"Right", with([](WhatIfFilters& f) { f.Bats = 2; }), {"Short,Tom"}},
  };
  EXPECT_EQ(WhatIfFieldingMinEntries()[5 * 4 + 3], "100 Games at SS");
  for (const Case& c : cases) {
    filters_ = c.Filters;
    EXPECT_EQ(Listed(), c.Names) << c.What;
  }
}

TEST_F(WhatIfListingTest, PrintMaxCountsPlayersAfterTheTitleLine) {
  struct Case {
    int Players, PrintMax, Lines;
  };
  // The lines are the title plus the smaller of players and limit: 30 players with a limit of 10
  // give 11. A limit of 0 prints everyone, and with no players the title still remains.
  for (const Case& c : {Case{30, 10, 11}, Case{4, 10, 5}, Case{4, 0, 5}, Case{0, 10, 1}}) {
    store::PlayerTables() = {};
    for (int n = 0; n < c.Players; ++n) Add(Named("P" + std::to_string(n), 1));
    store::GridTable grid;
    DisplayWhatIf(grid, MoveTo(kOther), filters_);
    EXPECT_EQ(WhatIfReportLines(grid, c.PrintMax).size(), static_cast<std::size_t>(c.Lines)) << c.Players;
  }
}

TEST_F(WhatIfListingTest, AReportLineTakesEachFieldsWidth) {
  Add(Example());
  store::GridTable grid;
  DisplayWhatIf(grid, MoveTo(kOther), filters_);
  const std::vector<std::string> lines = WhatIfReportLines(grid, 0);
  ASSERT_EQ(lines.size(), 2u);
  // The spaces are part of the expectation: hits, walks and strikeouts take four characters,
  // doubles, triples and home runs three, and the rates six.
  EXPECT_EQ(lines[1],
            " 1 Hale,Tom           NYA     550 160 33  5 25  62 100  .291  .364  .505    550 153 34  5 27  62 100  .278  "
            ".353  .509");
  EXPECT_EQ(lines[0].substr(0, 33), "   Batting                     AB");
}

TEST_F(WhatIfListingTest, TitleClicksAlternateAndRenumber) {
  for (const char* name : {"Bravo", "Alpha", "Charlie"}) Add(Named(name, 1));
  store::GridTable grid;
  DisplayWhatIf(grid, MoveTo(kOther), filters_);
  // The caller keeps the column and direction between clicks, and SortWhatIf updates both. A
  // second click on the same column turns ascending, 1, into descending, 2. The numbers in column
  // 0 are given out again after the sort, so they run 1, 2, 3 from the top either way.
  int column = 0, direction = 0;
  const auto order = [&grid] {
    std::string names;
    for (int row = 1; row < grid.Rows(); ++row) names += grid.Cell(row, 0) + grid.Cell(row, 1).substr(0, 1);
    return names;
  };
  SortWhatIf(grid, 1, column, direction);
  EXPECT_EQ(order(), "1A2B3C");
  EXPECT_EQ(direction, 1);
  SortWhatIf(grid, 1, column, direction);
  EXPECT_EQ(order(), "1C2B3A");
  EXPECT_EQ(direction, 2);
  EXPECT_EQ(column, 1);
}

}  // namespace
}  // namespace zephra::reports
