/*
 * Checks ApplyFullNameFixes on the player the cursors select. Some repairs are worked out from the
 * record itself, the era tables, the league folder or a list on disk; others come from keyed rows
 * grouped in sections, each with its own rule for season, club or mark. The first-name table also
 * runs from here, once per record. Tests install tables, run the whole pass and read the record
 * back, so a case must be set up such that the other repairs do not disturb the value it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ratings/corrections/correction_tables.h"
#include "ratings/corrections/player_keys.h"
#include "ratings/stat_corrections.h"
#include "store/eras_parks/era_tables.h"
#include "store/files/file_layer.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::ratings {
namespace {

using store::PlayerRecord;

constexpr int kSide = 2;
constexpr int kSlot = 7;
constexpr int kClub = 9;

CorrectionRow Row(KeyForm form, std::string key, std::vector<Assignment> values) {
  CorrectionRow row;
  row.Form = form;
  row.Key = std::move(key);
  row.Values = std::move(values);
  return row;
}

CorrectionRow Rename(std::string key, std::string first) {
  CorrectionRow row;
  row.Form = KeyForm::Spaced;
  row.Key = std::move(key);
  row.Texts = {{TextField::FirstName, std::move(first)}};
  return row;
}

class FullNameFixesTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Cursor().CurrentSide = kSide;
    store::Cursor().PlayerSlot = kSlot;
    store::Cursor().CurrentTeam = kClub;
    store::Sides().SideTeam[kSide] = kClub;
    store::Teams(kClub).City = "Harbourton";
    store::Teams(kClub).Season = 1990;
    store::Teams(kClub).InLeague = 1;
    Reset();
  }
  // Clears the extended record too, because its marks would otherwise keep the once-only steps
  // from running in the next case. The club, the league rules and the era tables are not touched,
  // so a case that changes those sets them itself.
  void Reset() {
    Player() = PlayerRecord{};
    Extended() = store::PlayerRecord2{};
    Player().FirstName = "Quen";
    Player().LastName = "Varrow";
    Player().ShortName = "Varrow";
    Player().Bats = "R";
    Player().Season = 1990;
    Player().League = 1;
    Player().Team = kClub;
  }
  PlayerRecord& Player() { return store::Sides().SidePlayers(kSide, kSlot); }
  store::PlayerRecord2& Extended() { return store::Sides().SidePlayers2(kSide, kSlot); }
  // Replaces the installed tables on each call, with empty first-name tables. A test that needs
  // first-name rows has to install them and call ApplyFullNameFixes directly.
  void Fix(KeyedTables tables = {}) {
    UseCorrectionTables({}, {}, std::move(tables));
    ApplyFullNameFixes();
  }
};

struct RunsCase {
  std::string name;
  int league, season, runs, earned;
  double runsPerGame, earnedRunAverage;
  int runsAfter;
};

// Runs below earned runs are replaced by earned runs times the era's runs per game over its
// earned-run average: 50 * 4.5 / 4.0 = 56.25, stored as 56. An average of 0 leaves the 40 alone,
// as there is nothing to divide by. Runs equal to the earned runs are not below them and stay.
TEST_F(FullNameFixesTest, RunsAllowedBelowEarnedRunsFollowTheEra) {
  const std::vector<RunsCase> cases = {
      {"the era's runs per earned run", 1, 1990, 40, 50, 4.5, 4.0, 56},
      {"a league below 1 is league 1", 0, 1990, 40, 50, 4.5, 4.0, 56},
      {"a season before 1880 is 1880", 2, 1876, 10, 20, 6.0, 3.0, 40},
      {"runs at least the earned runs stay", 1, 1990, 50, 50, 4.5, 4.0, 50},
      {"an era row without an earned-run average", 1, 1990, 40, 50, 4.5, 0.0, 40},
  };
  for (const RunsCase& c : cases) {
    Reset();
    // Repeats the limits of the rule, so the rates land in the row it will read: a 1876 player
    // uses the row of 1880.
    const int eraLeague = c.league < 1 ? 1 : c.league;
    const int eraSeason = c.season < 1880 ? 1880 : c.season;
    store::EraTable(eraLeague, eraSeason).RunsPerGame = c.runsPerGame;
    store::EraTable(eraLeague, eraSeason).EarnedRunAverage = c.earnedRunAverage;
    Player().League = static_cast<std::int16_t>(c.league);
    Player().Season = static_cast<std::int16_t>(c.season);
    Player().Pitching[1].R = static_cast<std::int16_t>(c.runs);
    Player().Pitching[1].ER = static_cast<std::int16_t>(c.earned);
    Fix();
    EXPECT_EQ(Player().Pitching[1].R, c.runsAfter) << c.name;
  }
  EXPECT_EQ(store::Eras().EraLeague, 1) << "the rule leaves the league it read";
}

// The pairs sit on both sides of the steps: 3 games rate 1, 4 to 9 rate 2, 10 to 29 rate 3, 30
// rates 4 and 50 rates 5. Pair k goes to position k + 1, filling positions 1 to 7. Position 8 has
// 60 games but keeps the 2 it already had.
TEST_F(FullNameFixesTest, MissingRangesComeFromTheGamesPlayedThere) {
  const std::vector<std::pair<int, int>> gamesAndRange = {{3, 1}, {4, 2}, {10, 3}, {30, 4}, {50, 5}, {9, 2}, {29, 3}};
  for (int k = 0; k < static_cast<int>(gamesAndRange.size()); ++k) {
    Player().Fielding(k + 1, 1).G = static_cast<std::int16_t>(gamesAndRange[k].first);
  }
  Player().Fielding(8, 1).G = 60;
  Player().Range[8] = 2;
  Fix();
  for (int k = 0; k < static_cast<int>(gamesAndRange.size()); ++k) {
    EXPECT_EQ(Player().Range[k + 1], gamesAndRange[k].second) << gamesAndRange[k].first << " games";
  }
  EXPECT_EQ(Player().Range[8], 2) << "a rating already set stays";
  EXPECT_EQ(Player().Range[9], 0) << "no games, no rating";
}

struct StealCase {
  int total, second, third, home, secondAfter;
};

// With 10 in total and 2 + 1 + 1 = 4 at the bases, the missing 6 go to second, giving 8. Second
// base at 0 stays 0 even though 8 are missing, and a total below the sum of the bases changes
// nothing. The total is held in entry 2 of BattingExtra.
TEST_F(FullNameFixesTest, CaughtStealingAtSecondTakesWhatTheBasesLack) {
  for (const StealCase& c : std::vector<StealCase>{{10, 2, 1, 1, 8}, {10, 0, 1, 1, 0}, {4, 2, 1, 1, 2}, {0, 2, 0, 0, 2}}) {
    Reset();
    Player().BattingExtra[2].CS = static_cast<std::uint8_t>(c.total);
    Player().CaughtStealing2nd = static_cast<std::uint8_t>(c.second);
    Player().CaughtStealing3rd = static_cast<std::uint8_t>(c.third);
    Player().CaughtStealingHome = static_cast<std::uint8_t>(c.home);
    Fix();
    EXPECT_EQ(Player().CaughtStealing2nd, c.secondAfter) << c.total << " " << c.second;
    EXPECT_EQ(Player().CaughtStealing3rd, c.third);
  }
}

// The limit is the at-bats themselves: 12 double plays against 5 + 6 = 11 are cleared, while
// exactly 11 stay. Without at-bats, 3 become 0.
TEST_F(FullNameFixesTest, MoreDoublePlaysThanAtBatsAreCleared) {
  for (const std::vector<int>& c : std::vector<std::vector<int>>{{12, 5, 6, 0}, {11, 5, 6, 11}, {3, 0, 0, 0}}) {
    Reset();
    Player().BattingExtra[1].GIDP = static_cast<std::uint8_t>(c[0]);
    Player().Batting(1, 1).AB = static_cast<std::int16_t>(c[1]);
    Player().Batting(1, 2).AB = static_cast<std::int16_t>(c[2]);
    Player().SeasonBatting.AB = static_cast<std::int16_t>(c[1] + c[2]);
    Fix();
    EXPECT_EQ(Player().BattingExtra[1].GIDP, c[3]) << c[0];
  }
}

// Positions 4 and 6 with putouts or assists get a pivot of 1 if they have none. A pivot of 3 is
// kept, and position 5 gets nothing despite its 9 and 9.
TEST_F(FullNameFixesTest, AMiddleInfielderGetsAPivot) {
  struct Case {
    int position, putouts, assists, pivot, pivotAfter;
  };
  for (const Case& c : std::vector<Case>{{6, 0, 3, 0, 1}, {6, 0, 3, 3, 3}, {4, 2, 0, 0, 1}, {5, 9, 9, 0, 0}}) {
    Reset();
    Player().Fielding(c.position, 1).PO = static_cast<std::int16_t>(c.putouts);
    Player().Fielding(c.position, 1).A = static_cast<std::int16_t>(c.assists);
    Player().DPPivot = static_cast<std::uint8_t>(c.pivot);
    Fix();
    EXPECT_EQ(Player().DPPivot, c.pivotAfter) << c.position << " " << c.pivot;
  }
}

struct ProjectionCase {
  std::string name;
  std::string folder, bats;
  int season, runsBattedIn;
  double hitRate;
  int total, left, right;
};

// The folder name must contain the word in whatever letter case, and a path of 12 characters is
// too short even when it does. The two rows add up to the total: 11 + 44 for a left-hander, 19 +
// 36 for the others, both 55. Where a test fails, the rows stay at 0, also for the batter who
// already has 70.
TEST_F(FullNameFixesTest, AProjectionLeaguesBatterGetsRunsBattedInFromHisHits) {
  const std::vector<ProjectionCase> cases = {
      {"a left-handed batter", "/leagues/2026 Projection", "L", 2017, 0, 250, 55, 11, 44},
      {"a right-handed batter", "/leagues/2026 projection", "R", 2017, 0, 250, 55, 19, 36},
      {"a switch hitter shares as a right-hander", "/leagues/PROJECTION-2026", "S", 2020, 0, 250, 55, 19, 36},
      {"a league of another name", "/leagues/2026 Season", "L", 2017, 0, 250, 0, 0, 0},
      {"a folder of 12 characters", "/PROJECTION/", "L", 2017, 0, 250, 0, 0, 0},
      {"a season before 2017", "/leagues/2026 Projection", "L", 2016, 0, 250, 0, 0, 0},
      {"runs batted in already", "/leagues/2026 Projection", "L", 2017, 70, 250, 70, 0, 0},
      {"an era row without a hit rate", "/leagues/2026 Projection", "L", 2017, 0, 0, 0, 0, 0},
  };
  for (const ProjectionCase& c : cases) {
    Reset();
    store::Folders().LeagueFolder = c.folder;
    // The ratio is read from league 1 whatever the player's league.
    store::EraTable(1, c.season).RunsPerGame = 4.5;
    store::EraTable(1, c.season).HitsRate = c.hitRate;
    Player().League = 2;
    Player().Season = static_cast<std::int16_t>(c.season);
    Player().Bats = c.bats;
    // A reference into the stored record, so reading it after the pass shows the corrected total.
    store::BattingStatLine& t = Player().SeasonBatting;
    t.AB = 400;
    t.H = 100;
    t.HR = 20;
    t.Doubles = 25;
    t.Triples = 3;
    t.RBI = static_cast<std::int16_t>(c.runsBattedIn);
    Fix();
    EXPECT_EQ(t.RBI, c.total) << c.name;
    EXPECT_EQ(Player().Batting(1, 1).RBI, c.left) << c.name;
    EXPECT_EQ(Player().Batting(1, 2).RBI, c.right) << c.name;
  }
}

// The file holds one key per line, last name first, and both line endings and surrounding blanks
// are accepted. A listed league-5 player of these seasons becomes S only if he bats R; a listed L
// stays L.
TEST_F(FullNameFixesTest, ListedNegroLeagueSwitchHittersOf1934To1938BatBothWays) {
  store::Folders().ProgramFolder = folder_.Path();
  const std::string list = "Varrow Quen\r\n  Lark Bo  \n";
  store::Files().Replace(folder_.Path() / kSwitchHitterFile,
                         std::span(reinterpret_cast<const std::uint8_t*>(list.data()), list.size()));
  struct Case {
    std::string name;
    int league, season;
    std::string first, bats, batsAfter;
  };
  const std::vector<Case> cases = {
      {"listed, league 5 of 1936", 5, 1936, "Quen", "R", "S"},
      {"a second key, blanks around it", 5, 1934, "Bo", "R", "S"},
      {"batting left", 5, 1936, "Quen", "L", "L"},
      {"a season after the list's", 5, 1939, "Quen", "R", "R"},
      {"another league", 1, 1936, "Quen", "R", "R"},
      {"not listed", 5, 1936, "Ada", "R", "R"},
  };
  for (const Case& c : cases) {
    Reset();
    Player().League = static_cast<std::int16_t>(c.league);
    Player().Season = static_cast<std::int16_t>(c.season);
    Player().FirstName = c.first;
    // The second line of the list is "Lark Bo", so the first name alone would not match.
    if (c.first == "Bo") Player().LastName = "Lark";
    Player().Bats = c.bats;
    Fix();
    EXPECT_EQ(Player().Bats.Str(), c.batsAfter) << c.name;
  }
}

TEST_F(FullNameFixesTest, TheFirstNameTableRunsOncePerRecord) {
  FirstNameTables names;
  FirstNameRow quen;
  quen.Keys = {"Quen Varrow"};
  quen.FirstName = "Quentin";
  names.Rows = {quen};
  UseCorrectionTables({}, names);
  // The first run renames the player and sets the mark to 123 in the extended record. The old name
  // is then put back by hand without Reset, which would clear the mark. If the mark were ignored,
  // the second run would rename him again.
  ApplyFullNameFixes();
  EXPECT_EQ(Player().FirstName.Str(), "Quentin");
  EXPECT_EQ(Extended().FirstNameFixMark, 123);
  Player().FirstName = "Quen";
  ApplyFullNameFixes();
  EXPECT_EQ(Player().FirstName.Str(), "Quen") << "the mark keeps the table from running again";
}

// A section ends at the first row whose key matches, even if that row's condition then fails: 1990
// is not 1985, and the row setting age 31 is not reached. Section B is searched on its own; its
// first row raises the rating from 0 to 6 and the 9 is not written. In ApplyPlayerDataCorrections
// the later rows would still be tried.
TEST_F(FullNameFixesTest, SectionsTakeTheirFirstMatchingRowOnly) {
  KeyedTables tables;
  CorrectionRow later = Row(KeyForm::Spaced, "Quen Varrow", {{Of(PlayerField::Age), Write::Set, 30}});
  later.Conditions = {{Of(PlayerField::Season), Compare::Equal, 1985}};
  tables.FullNames.SectionA = {later, Row(KeyForm::Spaced, "Quen Varrow", {{Of(PlayerField::Age), Write::Set, 31}})};
  tables.FullNames.SectionB = {Row(KeyForm::LastName, "Varrow", {{Of(PlayerField::BaseRunRating), Write::Floor, 6}}),
                               Row(KeyForm::Spaced, "Quen Varrow", {{Of(PlayerField::BaseRunRating), Write::Set, 9}})};
  Fix(tables);
  EXPECT_EQ(Player().Age, 0) << "the first matching row's own season test failed; no later row of A";
  EXPECT_EQ(Player().BaseRun, 6) << "section B is still tried, and stops at its first match";
}

// Section B renames Quen to Quentin, yet the entry rows still compare the name as first read, so
// the row for Quen Varrow sets the arm to 7. The fielding rows and the last rows need the new
// name, so the keys have to be rebuilt before them. Moving that step would change which rows
// match.
TEST_F(FullNameFixesTest, ANameCorrectedEarlyIsSeenFromTheFieldingRowsOn) {
  KeyedTables tables;
  tables.FullNames.SectionB = {Rename("Quen Varrow", "Quentin")};
  tables.FullNames.EntryRows = {Row(KeyForm::Spaced, "Quentin Varrow", {{Of(PlayerField::Age), Write::Set, 30}}),
                                Row(KeyForm::Spaced, "Quen Varrow", {{Of(PlayerField::CatcherArm), Write::Set, 7}})};
  tables.FullNames.FieldingRows = {
      Row(KeyForm::Spaced, "Quentin Varrow", {{Of(2, FieldingField::Games), Write::Set, 12}})};
  tables.FullNames.LastRows = {Row(KeyForm::JoinedCapital, "quentinvarrow", {{Of(PlayerField::Age), Write::Set, 33}})};
  Fix(tables);
  EXPECT_EQ(Player().FirstName.Str(), "Quentin");
  EXPECT_EQ(Player().CatcherArm, 7) << "the entry rows compare the name the pass found";
  EXPECT_EQ(Player().Fielding(2, 1).G, 12);
  EXPECT_EQ(Player().Age, 33);
}

// Three things must hold together: season 2017, transaction dates in use, and a mark other than
// 99. Each later case breaks one of them and keeps the month at 1.
TEST_F(FullNameFixesTest, The2017DatesNeedTransactionDatesAndAFirstPass) {
  KeyedTables tables;
  CorrectionRow dates = Row(KeyForm::Spaced, "Quen Varrow", {{Of(PlayerField::AvailableFromMonth), Write::Set, 6}});
  dates.City = "Harbourton";
  tables.FullNames.Dates2017 = {dates};
  struct Case {
    std::string name;
    int season, transactionDates, mark, monthAfter;
  };
  for (const Case& c : std::vector<Case>{{"all hold", 2017, 1, 0, 6},
                                         {"no transaction dates", 2017, 0, 0, 1},
                                         {"already corrected once", 2017, 1, 99, 1},
                                         {"another season", 2018, 1, 0, 1}}) {
    Reset();
    Player().Season = static_cast<std::int16_t>(c.season);
    Player().AvailableFromMonth = 1;
    Extended().CorrectionsAppliedMark = static_cast<std::uint8_t>(c.mark);
    store::League().LeagueRules.UseTransactionDates = static_cast<std::uint8_t>(c.transactionDates);
    Fix(tables);
    EXPECT_EQ(Player().AvailableFromMonth, c.monthAfter) << c.name;
  }
}

// The row fills in batting for a 1927 pitcher who has no at-bats, and his 30 games pitched become
// his games played. Two games pitched are too few, and his own 5 at-bats are left alone. Only the
// totals are written, so the split rows stay at 0.
TEST_F(FullNameFixesTest, The1927PitcherRowsGiveBattingToPitchersWithout) {
  KeyedTables tables;
  tables.FullNames.Pitchers1927 = {Row(KeyForm::Spaced, "Quen Varrow",
                                       {{Of(Line::BattingTotals, Counter::AtBats), Write::Set, 60},
                                        {Of(Line::BattingTotals, Counter::Hits), Write::Set, 14}})};
  struct Case {
    std::string name;
    int season, games, atBats, atBatsAfter, gamesPlayedAfter;
  };
  for (const Case& c : std::vector<Case>{{"a 1927 pitcher without batting", 1927, 30, 0, 60, 30},
                                         {"two games pitched only", 1927, 2, 0, 0, 0},
                                         {"batting of his own", 1927, 30, 5, 5, 0},
                                         {"another season", 1928, 30, 0, 0, 0}}) {
    Reset();
    Player().Season = static_cast<std::int16_t>(c.season);
    Player().Pitching[1].G = static_cast<std::uint8_t>(c.games);
    Player().Pitching[1].ER = 0;
    Player().SeasonBatting.AB = static_cast<std::int16_t>(c.atBats);
    Fix(tables);
    EXPECT_EQ(Player().SeasonBatting.AB, c.atBatsAfter) << c.name;
    EXPECT_EQ(Player().BattingExtra[1].G, c.gamesPlayedAfter) << c.name;
    EXPECT_EQ(Player().Batting(1, 1).AB + Player().Batting(1, 2).AB, 0) << "the split lines stay";
  }
}

// Both kinds of row look at the club under the cursor. The manager row matches on the club's
// manager and renames him there. TeamSeasonBefore is exclusive: 1990 is before 1991, and 1991 is
// not. In the second run the player's own season is still 1990, so the age of 0 shows that the
// club's season counts.
TEST_F(FullNameFixesTest, ManagerAndClubSeasonRowsReadTheClubBeingLoaded) {
  store::Teams(kClub).ManagerName = "Ivo Zarn";
  KeyedTables tables;
  CorrectionRow manager;
  manager.Form = KeyForm::ManagerName;
  manager.Key = "Ivo Zarn";
  manager.Texts = {{TextField::ClubManagerName, "Ivor Zarn"}};
  tables.FullNames.ManagerRows = {manager};
  CorrectionRow early = Row(KeyForm::JoinedCapital, "QuenVarrow", {{Of(PlayerField::Age), Write::Set, 25}});
  early.TeamSeasonBefore = 1991;
  tables.FullNames.ClubSeasonRows = {early};
  Fix(tables);
  EXPECT_EQ(store::Teams(kClub).ManagerName.Str(), "Ivor Zarn");
  EXPECT_EQ(Player().Age, 25);
  store::Teams(kClub).Season = 1991;
  Reset();
  Fix(tables);
  EXPECT_EQ(Player().Age, 0);
}

// Outer blanks are removed from each name before the parts are put together, so " Quen " gives
// QUENVARROW. The catcher key puts the last name first with a comma and no blank. The city key is
// in capitals with single blanks between its parts, and the padding after the city is dropped.
TEST(CorrectionKeysTest, EveryFormOfOnePlayersKeys) {
  PlayerRecord p;
  p.FirstName = " Quen ";
  p.LastName = "Varrow";
  const PlayerKeys keys(p);
  EXPECT_EQ(keys.Of(KeyForm::JoinedCapital), "QUENVARROW");
  EXPECT_EQ(keys.Of(KeyForm::Joined), "QuenVarrow");
  EXPECT_EQ(CatcherKey(p).View(), "Varrow,Quen");
  EXPECT_EQ(CityKey("Harbourton     ", p).View(), "HARBOURTON QUEN VARROW");
  p.FirstName = "Mary Lou";
  EXPECT_EQ(CityKey("New Lake", p).View(), "NEW LAKE MARY LOU VARROW") << "blanks inside a name stay";
}

}  // namespace
}  // namespace zephra::ratings
