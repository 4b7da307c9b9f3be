/*
 * Looks report columns up by name in catalogues of functions and compares the text each one
 * returns for a player filled in by hand. Statistics come in two sets, 1 for the real season and 2
 * for the replay, and Cell reads the replay unless told otherwise. The input is built anew at each
 * lookup from p_, p2_ and view_, so a test may change the player between two lookups. The plus
 * columns also need league rates and park factors, which their own fixture puts into the store.
 */
#include <gtest/gtest.h>

#include <string>

#include "database_test.h"
#include "reports/database/cells/stat_cells.h"
#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_tables.h"
#include "store/formulas/fielding_values.h"

namespace zephra::reports {
namespace {

// The casts narrow to small field types, so the values for G, Sv and SvOpp have to stay within 0
// to 255.
store::PitchingStatLine Pitched(int g, int sv, int svOpp, int er, int outs) {
  store::PitchingStatLine l;
  l.G = static_cast<std::uint8_t>(g);
  l.Sv = static_cast<std::uint8_t>(sv);
  l.SvOpp = static_cast<std::uint8_t>(svOpp);
  l.ER = static_cast<std::int16_t>(er);
  l.Outs = static_cast<std::int16_t>(outs);
  return l;
}

class DatabaseCellsTest : public DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    AddFieldingCells(cells_);
    AddRatingCells(cells_);
    AddHomeRoadCells(cells_);
    AddRealReplayCells(cells_);
    AddPlusCells(cells_);
    AddPlayoffBattingCells(playoffBatting_);
    AddPlayoffPitchingCells(playoffPitching_);
  }

  std::string From(const CellCatalogue& cells, const std::string& key, int statSet) {
    const auto it = cells.find(key);
    EXPECT_NE(it, cells.end()) << key;
    // An unknown name fails the test, and the question mark is returned so that nothing is called
    // through end().
    if (it == cells.end()) return "?";
    return it->second(CellInput{p_, p2_, statSet, 1, &view_});
  }
  std::string Cell(const std::string& key, int statSet = 2) { return From(cells_, key, statSet); }

  CellCatalogue cells_;
  CellCatalogue playoffBatting_;
  CellCatalogue playoffPitching_;
  store::PlayerRecord p_;
  store::PlayerRecord2 p2_;
};

TEST_F(DatabaseCellsTest, FieldingTotalsSumEveryPosition) {
  p_.Fielding(6, 2) = {.G = 100, .PO = 150, .A = 300, .E = 15};
  p_.Fielding(4, 2) = {.G = 20, .PO = 50, .A = 100, .E = 5};
  EXPECT_EQ(Cell("GAMES/TOTAL"), "120");
  // Chances are putouts, assists and errors: 465 at shortstop and 155 at second base. The
  // percentage is (620 - 20) / 620 = .968.
  EXPECT_EQ(Cell("CHANCES/TOTAL"), "620");
  EXPECT_EQ(Cell("FIELDING PCT/TOTAL"), ".968");
  EXPECT_EQ(Cell("CHANCES/SS"), "465");
  // The other set stays apart.
  EXPECT_EQ(Cell("CHANCES/TOTAL", 1), "0");
  EXPECT_EQ(Cell("FIELDING PCT/TOTAL", 1), ".000");
  for (const char* key : {"PUTOUTS/TOTAL", "ASSISTS/TOTAL", "ERRORS/TOTAL", "DOUBLE PLAYS/TOTAL", "TRIPLE PLAYS/TOTAL",
                          "GREAT PLAYS/TOTAL", "GAMES/1B"})
    EXPECT_EQ(Cell(key, 1), "0") << key;
  EXPECT_EQ(Cell("FIELDING PCT/1B", 1), ".000");
}

TEST_F(DatabaseCellsTest, RangeShowsInfieldBytesAndDerivedOutfieldValues) {
  p_.Season = 2000;
  for (int position = 1; position <= 9; ++position) p_.Range[position] = static_cast<std::uint8_t>(40 + position);
  EXPECT_EQ(Cell("RANGE/P"), "41");
  EXPECT_EQ(Cell("RANGE/SS"), "46");
  // Never in centre field: the formula still derives a value from his range.
  const std::string cf = Cell("RANGE/CF");
  EXPECT_EQ(cf, std::to_string(store::FieldingValuesOf(p_).Value[8]));
  EXPECT_FALSE(cf.empty());
}

TEST_F(DatabaseCellsTest, RoadIsTheSeasonLessHomeInTheReplayOnly) {
  // The season is the sum of the two lines of set 2: 400 at-bats and 114 hits. Less 210 and 60 at
  // home, that leaves 190 and 54 on the road, and 54 / 190 = .284.
  p_.Batting(2, 2) = {.AB = 300, .H = 90};
  p_.Batting(2, 1) = {.AB = 100, .H = 24};
  p_.BattingHome = {.AB = 210, .H = 60};
  EXPECT_EQ(Cell("AT BATS ON ROAD"), "190");
  EXPECT_EQ(Cell("HITS ON ROAD"), "54");
  EXPECT_EQ(Cell("BATTING AVERAGE ON ROAD"), ".284");
  EXPECT_EQ(Cell("AT BATS AT HOME"), "210");
  for (const char* key : {"AT BATS ON ROAD", "HITS AT HOME", "BATTING AVERAGE ON ROAD"}) EXPECT_EQ(Cell(key, 1), "") << key;
  // No at-bats at home: rates are .000, nothing divided.
  p_.BattingHome = {};
  EXPECT_EQ(Cell("SLUGGING PCT AT HOME"), ".000");
  EXPECT_EQ(Cell("OPPONENT ON BASE PCT ALLOWED ON ROAD"), ".000");
}

TEST_F(DatabaseCellsTest, RealAndReplayColumnsReadTheirOwnSet) {
  struct Case {
    int outs;
    const char* innings;
  };
  // The digit after the point counts thirds of an inning: 562 = 3 x 187 + 1 gives 187.1, and 564
  // is a full 188.0.
  for (const Case c : {Case{562, "187.1"}, Case{563, "187.2"}, Case{564, "188.0"}}) {
    p_.Pitching[1] = Pitched(30, 0, 0, 0, c.outs);
    EXPECT_EQ(Cell("REAL PITCHING IP"), c.innings) << c.outs;
  }
  // Replay empty: every replay cell is empty, zero counts too.
  for (const char* key : {"REPLAY PITCHING IP", "REPLAY PITCHING ERA", "REPLAY AB", "REPLAY AVG", "REPLAY HR"})
    EXPECT_EQ(Cell(key, 1), "") << key;
  p_.Pitching[2] = Pitched(2, 0, 0, 0, 0);
  // With two games the replay line is no longer empty, so the innings show as 0.0. WHIP would
  // divide by no innings and stays blank. In the same way three strikeouts show below, but the
  // average over no at-bats does not.
  EXPECT_EQ(Cell("REPLAY PITCHING IP"), "0.0");
  EXPECT_EQ(Cell("REPLAY PITCHING WHIP"), "");
  p_.Batting(2, 2) = {.AB = 0, .K = 3};
  EXPECT_EQ(Cell("REPLAY K"), "3");
  EXPECT_EQ(Cell("REPLAY AVG"), "");
}

TEST_F(DatabaseCellsTest, ReplayHeadingMovesUnderWideHeadings) {
  // Length alone does not set the indent: " AVG" and "WHIP" both have four characters but get four
  // and five blanks.
  EXPECT_EQ(ReplayHeadingMark(" AVG"), "    Rp");
  EXPECT_EQ(ReplayHeadingMark("IP"), "     Rp");
  EXPECT_EQ(ReplayHeadingMark("  G"), "  Rp");
  EXPECT_EQ(ReplayHeadingMark("WHIP"), "     Rp");
}

TEST_F(DatabaseCellsTest, PlayoffCellsReadThePlayoffRecord) {
  view_.PlayoffStats.resize(1);
  store::PlayoffStatsRecord& r = view_.PlayoffStats[0];
  r.PlayoffBatting[1] = {.AB = 200, .HR = 10};
  r.PlayoffBatting[2] = {.AB = 300, .HR = 30};
  r.PlayoffPitching = Pitched(0, 4, 6, 7, 20);
  EXPECT_EQ(From(playoffBatting_, "HOME RUN%", 2), "0.8");
  // 6 chances less 4 saves leave 2, and 4 / 6 = .667. The earned run average is 27 x 7 / 20 outs =
  // 9.45, and 20 outs are 6.2 innings.
  EXPECT_EQ(From(playoffPitching_, "BLOWN SAVES", 2), "2");
  EXPECT_EQ(From(playoffPitching_, "SAVE%", 2), ".667");
  EXPECT_EQ(From(playoffPitching_, "EARNED RUN AVERAGE", 2), "9.45");
  EXPECT_EQ(From(playoffPitching_, "INNINGS PITCHED", 2), "6.2");
  // A player the playoff records do not hold shows zeros.
  r = {};
  EXPECT_EQ(From(playoffBatting_, "HOME RUN%", 2), "0.0");
  EXPECT_EQ(From(playoffBatting_, "BATTING AVERAGE", 2), ".000");
  EXPECT_EQ(From(playoffPitching_, "EARNED RUN AVERAGE", 2), "0.00");
  EXPECT_EQ(From(playoffPitching_, "WINS", 2), "0");
}

TEST_F(DatabaseCellsTest, RunningGameAndRatings) {
  p_.StolenVsCatcher[2] = 6;
  p_.CaughtStealingVsCatcher[2] = 4;
  // 6 stolen in 10 tries is 60 percent. The figures are in set 2, so set 1 shows 0.0, not an empty
  // cell.
  EXPECT_EQ(Cell("CATCHER SB%"), "60.0");
  EXPECT_EQ(Cell("CATCHER STOLEN BASE PCT"), "60.0");
  EXPECT_EQ(Cell("CATCHER SB%", 1), "0.0");
  struct Case {
    const char* key;
    void (*set)(store::PlayerRecord&);
    const char* text;
  };
  const Case cases[] = {
      {"SB JUMP", [](store::PlayerRecord& p) { p.SBJump = 105; }, "5"},
      {"SB JUMP", [](store::PlayerRecord& p) { p.SBJump = 99; }, ""},
      {"RELIEF RATING", [](store::PlayerRecord& p) { p.ReliefRating = 2; }, "++"},
      {"RELIEF RATING", [](store::PlayerRecord& p) { p.ReliefRating = 5; }, ""},
      {"SPECIALTY PITCH", [](store::PlayerRecord& p) { p.SpecialtyPitch = 50; }, "Fastball"},
      {"SPECIALTY PITCH", [](store::PlayerRecord& p) { p.SpecialtyPitch = 105; }, "Slider"},
      {"BATTER TYPE", [](store::PlayerRecord& p) { p.BatterGB = 101; p.BatterType = 1; }, "GB+/Pull"},
      {"BATTER TYPE", [](store::PlayerRecord& p) { p.BatterGB = 100; p.BatterType = 3; }, "Spray"},
      {"PITCHER TYPE", [](store::PlayerRecord& p) { p.PitcherType = 108; }, "Fly+++"},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh player, so a rating set by one does not show in the next.
    p_ = {};
    c.set(p_);
    EXPECT_EQ(Cell(c.key), c.text) << c.key;
  }
}

class PlusCellsTest : public DatabaseCellsTest {
 protected:
  void SetUp() override {
    DatabaseCellsTest::SetUp();
    // Both leagues get the same rates, so the results do not hang on which of the two tables is
    // read.
    for (const int league : {1, 3}) Era(store::EraTable(league, 1990));
    Factors(1, 100);
    p_.Season = 1990;
    p_.League = 3;
    p_.HomePark = 1;
  }
  static void Era(store::EraRecord& era) {
    era.HitsRate = 260;
    era.DoublesRate = 45;
    era.TriplesRate = 5;
    era.HomeRunRate = 28;
    era.WalkRate = 90;
    era.HitByPitchRate = 8;
    era.SacrificeHitRate = 10;
    era.SacrificeFlyRate = 8;
    era.StolenBaseRate = 20;
    era.DoublePlayRate = 22;
    era.LeagueAverage = 0.250;
    era.LeagueOnBase = 0.320;
    era.LeagueSlugging = 0.400;
    era.EarnedRunAverage = 4.00;
  }
  static void Factors(int park, std::uint8_t v) {
    for (int hand = 1; hand <= 2; ++hand) {
      store::Parks(park).HitFactors(1990, hand) = v;
      store::Parks(park).DoubleFactors(1990, hand) = v;
      store::Parks(park).TripleFactors(1990, hand) = v;
      store::Parks(park).HomeRunFactors(1990, hand) = v;
    }
  }
};

TEST_F(PlusCellsTest, BattingAverageAgainstTheLeagueAndThePark) {
  p_.Batting(1, 2) = {.AB = 500, .H = 150};  // .300, 1.2 x the league
  EXPECT_EQ(Cell("BATTING AVERAGE+", 1), "120");
  // Half of the factor's excess counts, (100 + 140) / 2 = 120, so the league's .250 becomes .300
  // and the player comes out as just average.
  Factors(1, 140);  // a park that adds a fifth to hits
  EXPECT_EQ(Cell("BATTING AVERAGE+", 1), "100");
  // No factor table for the park or the season: the cell stays empty.
  p_.HomePark = 0;
  EXPECT_EQ(Cell("BATTING AVERAGE+", 1), "");
  p_.HomePark = 1;
  p_.Season = 2060;
  EXPECT_EQ(Cell("BATTING AVERAGE+", 1), "");
}

TEST_F(PlusCellsTest, EarnedRunAverageAgainstTheLeague) {
  p_.Pitching[1] = Pitched(1, 0, 0, 0, 30);
  // No earned runs in ten innings leaves nothing to divide by, and the cell shows 999. Runs
  // without an out, further down, have no average at all and leave the cell empty.
  EXPECT_EQ(Cell("EARNED RUN AVERAGE+", 1), "999");
  p_.Pitching[1] = Pitched(9, 0, 0, 80, 270);  // 8.00 in a neutral park
  // The ratio is turned round, 100 x 4.00 / 8.00, because a lower average is better.
  EXPECT_EQ(Cell("EARNED RUN AVERAGE+", 1), "50");
  p_.Pitching[1] = Pitched(1, 0, 0, 5, 0);
  EXPECT_EQ(Cell("EARNED RUN AVERAGE+", 1), "");
  // The replay's league rates come from the opening screen; none yet.
  p_.Pitching[2] = Pitched(3, 0, 0, 10, 90);
  EXPECT_EQ(Cell("EARNED RUN AVERAGE+", 2), "");
  view_.ReplayRates[1].Era = 6.0;
  // 10 runs in 90 outs are 3.00, half of the league's 6.0.
  EXPECT_EQ(Cell("EARNED RUN AVERAGE+", 2), "200");
}

}  // namespace
}  // namespace zephra::reports
