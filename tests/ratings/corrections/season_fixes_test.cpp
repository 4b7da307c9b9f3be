/*
 * Checks the corrections bound to a season, a club or a single named player. A test fills a
 * KeyedTables with invented names, and Fix() installs it and runs ApplySeasonPlayerFixes on the
 * player at the cursors; with no tables given, just the rules that need no listed key can act.
 * Club season and player season are separate fields that different rules test, so a test often has
 * to set both. The later fixture reuses this setup for ApplyKeyedPlayerFixes, whose table acts
 * only on clubs and players that pass a gate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ratings/corrections/catcher_passed_balls.h"
#include "ratings/corrections/correction_tables.h"
#include "ratings/corrections/split_shares.h"
#include "ratings/stat_corrections.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::ratings {
namespace {

using store::PlayerRecord;

// Side and slot are used for the cursors and for the record accessors, which keeps the corrected
// and the checked player the same.
constexpr int kSide = 1;
constexpr int kSlot = 3;
constexpr int kClub = 44;

class SeasonFixesTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Cursor().CurrentSide = kSide;
    store::Cursor().PlayerSlot = kSlot;
    store::Cursor().CurrentTeam = kClub;
    store::Teams(kClub).City = "Harbourton";
    store::Teams(kClub).Season = 1979;
    Reset(1979);
  }
  // Clears both records of the player, so marks and results of an earlier case are gone. The club
  // is not touched: its season stays until a test assigns it.
  void Reset(int season) {
    Player() = PlayerRecord{};
    Extended() = store::PlayerRecord2{};
    Player().FirstName = "Quen";
    Player().LastName = "Varrow";
    Player().Bats = "R";
    Player().Throws = "R";
    Player().Season = static_cast<std::int16_t>(season);
  }
  PlayerRecord& Player() { return store::Sides().SidePlayers(kSide, kSlot); }
  store::PlayerRecord2& Extended() { return store::Sides().SidePlayers2(kSide, kSlot); }
  // Takes the tables by value and moves the copy on, so a test can pass the same tables to several
  // calls.
  void Fix(KeyedTables tables = {}) {
    UseCorrectionTables({}, {}, std::move(tables));
    ApplySeasonPlayerFixes();
  }
};

// With passed balls the rating follows games per passed ball: 130 / 8 = 16.25 rates 4, 130 / 13 =
// 10 rates 2, and 5 / 1 rates 1. With none there is no quotient, and games alone decide, from 5 at
// 10 games to 10 at 130. No games gives 5 even with 3 passed balls.
TEST(PassedBallRatingTest, GamesCaughtPerPassedBall) {
  struct Case {
    int games, passedBalls, rating;
  };
  for (const Case& c : std::vector<Case>{{130, 8, 4}, {130, 13, 2}, {130, 0, 10}, {120, 0, 9}, {10, 0, 5},
                                         {5, 1, 1}, {200, 2, 10}, {0, 3, 5}, {40, 0, 7}, {80, 0, 8}, {20, 0, 6}}) {
    EXPECT_EQ(PassedBallRatingFor(c.games, c.passedBalls), c.rating) << c.games << "/" << c.passedBalls;
  }
}

TEST_F(SeasonFixesTest, A1979CatcherWhosePassedBallsAreHisDoublePlaysGetsTheListedCount) {
  KeyedTables tables;
  // Keys are last name, comma, first name. The same key is listed twice to show that the first
  // row, 8, is used and not the 2.
  tables.Seasons.Catchers1979 = {{"Varrow,Quen", 8}, {"Varrow,Quen", 2}, {"Lark,Bo", 0}};
  struct Case {
    std::string name;
    std::string first, last;
    int season, games, passedBalls, doublePlays, passedAfter, ratingAfter;
  };
  // The rule acts when the player's season is 1979, he caught games, and his passed balls equal
  // his double plays. In the first case 9 = 9, so the count becomes the listed 8 and is rated 4.
  // The unlisted player keeps his 1, and 5 games for it rate 1.
  const std::vector<Case> cases = {
      {"listed: the first row of his key", "Quen", "Varrow", 1979, 130, 9, 9, 8, 4},
      {"not listed: his own count rated", "Ada", "Quill", 1979, 5, 1, 1, 1, 1},
      {"passed balls not his double plays", "Quen", "Varrow", 1979, 130, 9, 3, 9, 7},
      {"another season", "Quen", "Varrow", 1980, 130, 9, 9, 9, 7},
      {"no games caught", "Quen", "Varrow", 1979, 0, 0, 0, 0, 7},
  };
  for (const Case& c : cases) {
    Reset(c.season);
    Player().FirstName = c.first;
    Player().LastName = c.last;
    Player().Fielding(2, 1).G = static_cast<std::uint8_t>(c.games);
    Player().Fielding(2, 1).DP = static_cast<std::uint8_t>(c.doublePlays);
    Player().PassedBalls[1] = static_cast<std::uint8_t>(c.passedBalls);
    // A start rating that neither acting case produces, so a 7 afterwards means the rule did not
    // run.
    Player().PBRate = 7;
    Fix(tables);
    EXPECT_EQ(Player().PassedBalls[1], c.passedAfter) << c.name;
    EXPECT_EQ(Player().PBRate, c.ratingAfter) << c.name;
  }
}

TEST_F(SeasonFixesTest, AnUnplayedRightFieldHasNoRange) {
  struct Case {
    std::string name;
    int range, games, putouts, rangeAfter;
  };
  // Range is cleared when three things hold together: it is 4, and there are no games and no
  // putouts. Each later case breaks one of them.
  for (const Case& c : std::vector<Case>{{"range 4, no games or putouts", 4, 0, 0, 0},
                                         {"one game", 4, 1, 0, 4},
                                         {"putouts without games", 4, 0, 2, 4},
                                         {"range 3", 3, 0, 0, 3}}) {
    Reset(1990);
    Player().Range[9] = static_cast<std::uint8_t>(c.range);
    Player().Fielding(9, 1).G = static_cast<std::uint8_t>(c.games);
    Player().Fielding(9, 1).PO = static_cast<std::int16_t>(c.putouts);
    Fix();
    EXPECT_EQ(Player().Range[9], c.rangeAfter) << c.name;
  }
}

TEST_F(SeasonFixesTest, The1903RightFieldersLineIsHisAlone) {
  KeyedTables tables;
  tables.Seasons.Row3Key = "QuenVarrow";
  // The order is games, putouts, assists, errors, double plays, the same values the second half
  // writes out field by field.
  tables.Seasons.Row3Line = {140, 250, 20, 12, 4};
  // Reset changes just the player, so the club has to be moved to 1903 as well.
  store::Teams(kClub).Season = 1903;
  Reset(1903);
  Fix(tables);
  EXPECT_EQ(Player().Range[9], 4);
  EXPECT_EQ(Player().Fielding(9, 1).G, 140);
  EXPECT_EQ(Player().Fielding(9, 1).DP, 4);

  Reset(1903);
  // Same last name, other first name: the joined key no longer matches, yet the fielding line
  // equals the listed one number for number. That equality is what gets the line and the range
  // cleared.
  Player().FirstName = "Ada";
  Player().Fielding(9, 1) = {};
  Player().Fielding(9, 1).G = 140;
  Player().Fielding(9, 1).PO = 250;
  Player().Fielding(9, 1).A = 20;
  Player().Fielding(9, 1).E = 12;
  Player().Fielding(9, 1).DP = 4;
  Player().Range[9] = 3;
  Fix(tables);
  EXPECT_EQ(Player().Fielding(9, 1).G, 0) << "a namesake's copy of the line is taken back";
  EXPECT_EQ(Player().Fielding(9, 1).PO, 0);
  EXPECT_EQ(Player().Range[9], 0);
}

TEST_F(SeasonFixesTest, A1973PlayersRangesFollowHisGames) {
  struct Case {
    int range, games, rangeAfter;
  };
  // A range of 0 is filled by games: 1 gives 1, 5 gives 2, 6 gives 3 and 15 gives 4. A range of 1
  // is raised at 25 games but not at 8, and a 2 stays even at 25.
  const std::vector<Case> cases = {{0, 1, 1}, {0, 15, 4}, {1, 25, 5}, {1, 8, 1}, {2, 25, 2}, {0, 5, 2}, {0, 6, 3}};
  for (int position = 2; position <= 9; ++position) {
    for (const Case& c : cases) {
      Reset(1973);
      Player().Range[position] = static_cast<std::uint8_t>(c.range);
      Player().Fielding(position, 1).G = static_cast<std::uint8_t>(c.games);
      Player().Fielding(position, 1).PO = 1;  // keeps row 4 off right field
      Fix();
      EXPECT_EQ(Player().Range[position], c.rangeAfter) << position << ": " << c.range << " & " << c.games;
    }
  }
  Reset(1974);
  Player().Fielding(3, 1).G = 15;
  Fix();
  EXPECT_EQ(Player().Range[3], 0) << "another season";
}

TEST_F(SeasonFixesTest, Row27WritesAndDividesA1930PitchersSeason) {
  KeyedTables tables;
  // A reference into `tables`, so the row must be complete before Fix(tables) copies it.
  CorrectionRow& row = tables.Seasons.Row27;
  row.Form = KeyForm::JoinedCapital;
  // This form joins first and last name without a space, in capitals.
  row.Key = "QUENVARROW";
  row.TeamSeason = 1930;
  row.Values = {{Of(Line::AgainstTotals, Counter::AtBats), Write::Set, 1000},
                {Of(Line::AgainstTotals, Counter::Hits), Write::Set, 300},
                {Of(Line::BattingTotals, Counter::AtBats), Write::Set, 100},
                {Of(ExtraField::Games), Write::Set, 39},
                {Of(PitchingField::Games), Write::Set, 40}};
  store::Teams(kClub).Season = 1930;
  Reset(1930);
  Player().Throws = "L";
  // No value in the row names this field, so the 77 must survive both the writing and the
  // dividing.
  Player().SeasonAgainst.RBI = 77;
  Fix(tables);
  EXPECT_EQ(Player().Pitching[1].G, 40);
  // Throws "L": at-bat share .3 - .02, hit share that - .025.
  const SplitShares shares = PitcherShares("L", .2);
  EXPECT_NEAR(shares.AtBats, .28, 1e-12);
  // The expected rows come from the same helpers as the correction, so this checks which shares
  // are used and not how they round. The sums show that nothing is lost in dividing.
  EXPECT_EQ(Player().Against(1, 1).AB, SplitByShare(1000, shares.AtBats).Left);
  EXPECT_EQ(Player().Against(1, 1).AB + Player().Against(1, 2).AB, 1000);
  EXPECT_EQ(Player().Against(1, 1).H, SplitByShare(300, shares.Hits).Left);
  EXPECT_EQ(Player().Against(1, 1).H + Player().Against(1, 2).H, 300);
  EXPECT_EQ(Player().SeasonAgainst.RBI, 77) << "the row leaves the runs batted in against";
  EXPECT_EQ(Player().Batting(1, 1).AB + Player().Batting(1, 2).AB, 100);
}

TEST_F(SeasonFixesTest, ClubRowsActForTheirCityAndSeasonOnly) {
  KeyedTables tables;
  tables.Seasons.City1962 = "Harbourton";
  // Looked up by last name alone.
  tables.Seasons.PitcherRanges1962 = {{"Varrow", 6}, {"Lark", 2}};
  tables.Seasons.CityOf130And131 = "Harbourton";
  store::Teams(kClub).Season = 1962;
  Reset(1962);
  Player().Pitching[1].G = 30;
  Fix(tables);
  EXPECT_EQ(Player().Range[1], 6);
  Reset(1962);
  Player().LastName = "Quill";
  Player().Pitching[1].G = 30;
  Fix(tables);
  EXPECT_EQ(Player().Range[1], 0) << "a last name not listed";

  store::Teams(kClub).Season = 1982;
  // The player is one season behind his club, and the rule moves him to the club's 1982.
  Reset(1981);
  Fix(tables);
  EXPECT_EQ(Player().Season, 1982);
  store::Teams(kClub).Season = 1959;
  Reset(1959);
  Fix(tables);
  EXPECT_EQ(Player().HomePark, 49);
  EXPECT_EQ(store::Teams(kClub).HomePark, 49);

  store::Cursor().CurrentTeam = 12;
  // Copies city and park, so the club number is the one thing that can stop the rule here.
  store::Teams(12) = store::Teams(kClub);
  store::Teams(12).Season = 1982;
  Reset(1981);
  Fix(tables);
  EXPECT_EQ(Player().Season, 1981) << "a club of the first league";
}

class TeamPlayerFixesTest : public SeasonFixesTest {
 protected:
  void SetUp() override {
    SeasonFixesTest::SetUp();
    store::Teams(kClub).Season = 2012;
    store::Teams(kClub).RealWins = 80;
    store::Teams(kClub).RealLosses = 82;
    Reset(2012);
    Player().AvailableFromMonth = 1;
    KeyedTables tables;
    // Keys are city, first and last name in capitals. The second row differs from the first only
    // in case and would write 7, so the 6 expected below proves which one was used.
    tables.TeamCities = {{"HARBOURTON QUEN VARROW", {{Of(PlayerField::AvailableFromMonth), Write::Set, 6}}},
                         {"Harbourton Quen Varrow", {{Of(PlayerField::AvailableFromMonth), Write::Set, 7}}},
                         {"HARBOURTON ADA QUILL", {{InPeriod(PlayerField::InactiveStartMonth, 3), Write::Set, 8}}}};
    UseCorrectionTables({}, {}, std::move(tables));
  }
};

TEST_F(TeamPlayerFixesTest, TheFirstRowOfTheCityKeyActsOnANeverSavedClub) {
  ApplyKeyedPlayerFixes();
  EXPECT_EQ(Player().AvailableFromMonth, 6);
  Reset(2012);
  Player().FirstName = "Ada";
  Player().LastName = "Quill";
  ApplyKeyedPlayerFixes();
  EXPECT_EQ(Player().InactiveFromMonth[3], 8) << "any of the five inactive periods";
}

TEST_F(TeamPlayerFixesTest, TheGateKeepsTheTableFromSavedClubsAndOtherSeasons) {
  struct Case {
    std::string name;
    int playerSeason, clubSeason, wins, mark;
    std::uint8_t saved;
  };
  // Each case breaks one condition of the gate and keeps the rest valid. For the missing record,
  // zero wins are enough, although the 82 losses remain.
  const std::vector<Case> cases = {
      {"a club saved once", 2012, 2012, 80, 0, '!'},
      {"a player corrected before", 2012, 2012, 80, 99, 0},
      {"a player of 2011", 2011, 2012, 80, 0, 0},
      {"a club of 2013", 2012, 2013, 80, 0, 0},
      {"no real record", 2012, 2012, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Reset(c.playerSeason);
    // Comes after Reset, which would clear it. The table would write 6, so a remaining 1 means the
    // gate held.
    Player().AvailableFromMonth = 1;
    Extended().CorrectionsAppliedMark = static_cast<std::uint8_t>(c.mark);
    store::Teams(kClub).Season = static_cast<std::int16_t>(c.clubSeason);
    store::Teams(kClub).RealWins = static_cast<std::int16_t>(c.wins);
    // Assigned in every pass, or the first case's stamp would go on blocking the later ones and
    // hide a broken condition.
    store::Managers(kClub).SaveStamp = c.saved;
    ApplyKeyedPlayerFixes();
    EXPECT_EQ(Player().AvailableFromMonth, 1) << c.name;
  }
}

}  // namespace
}  // namespace zephra::ratings
