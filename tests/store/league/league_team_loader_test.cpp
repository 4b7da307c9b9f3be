/*
 * Checks that loading the league's teams repairs bad stored values, leaves memory and disk in
 * agreement, and brings manager and lineup records up to date. A typical test writes raw records
 * into the league folder, runs the loader, then compares the global tables with what it reads back
 * from the files. Team records have a file of their own, while managers and lineups share a second
 * one. The usage factor tests bypass the files and fill the era and team tables directly. The
 * folder paths must be set before a record is stored, because the helpers build their file paths
 * from them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "game/state.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/league/teams/league_team_loader.h"
#include "store/records/league/playoffs_record.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

class LeagueTeamLoaderTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Folders().LeagueFolder = folder_ / "league";
    Folders().ProgramFolder = folder_ / "program";
    std::filesystem::create_directories(Folders().LeagueFolder);
    std::filesystem::create_directories(Folders().ProgramFolder);
  }

  // Builds a record that the load leaves as it is for a first-league slot: the season is in range,
  // the park is not 0 and the flag is 1. A case can then spoil one field and see one repair. A
  // blank city is the exception, since it also takes the team out of the league.
  static TeamRecord Team(const std::string& city, int season, int league = 1) {
    TeamRecord team{};
    team.City.Set(city);
    team.Nickname.Set("Nine");
    team.Season = static_cast<std::int16_t>(season);
    team.League = static_cast<std::uint8_t>(league);
    team.HomePark = 3;
    team.InLeague = 1;
    return team;
  }

  // Writes to disk only and leaves Teams(t) alone, so it has to run before the load that should
  // see the record.
  static void StoreTeam(int t, const TeamRecord& team) {
    RecordFile(Folders().LeagueFolder / kTeamFile, kTeamRecordLength).Write(t, team);
  }
  static TeamRecord StoredTeam(int t) {
    return RecordFile(Folders().LeagueFolder / kTeamFile, kTeamRecordLength).Read<TeamRecord>(t);
  }
  static ManagerRecord StoredManager(int t) {
    return RecordFile(Folders().LeagueFolder / kManagerFile, kManagerRecordLength).Read<ManagerRecord>(t);
  }
  // Lineups lie in the manager file with the same record length. Team t has its manager at t and
  // its lineups at t + kLineupRecordOffset, so forgetting the offset would read a manager's bytes
  // as lineups.
  static TeamLineupRecord StoredLineups(int t) {
    return RecordFile(Folders().LeagueFolder / kManagerFile, kManagerRecordLength)
        .Read<TeamLineupRecord>(t + kLineupRecordOffset);
  }
};

TEST_F(LeagueTeamLoaderTest, RepairsStoredValuesAndSavesThem) {
  struct Case {
    const char* what;
    // The slot is part of the case, because the repaired league depends on it: a stored league 9
    // becomes 1 for team 14 but 2 for team 52. The slots are distinct, so a single load can cover
    // the whole table.
    int team;
    TeamRecord stored;
    TeamRecord loaded;
  };
  // Takes the record by value, so a change never reaches the shared base record.
  const auto with = [](TeamRecord team, auto change) {
    change(team);
    return team;
  };
  const TeamRecord base = Team("Boston", 1962);
  // Seasons 1850 and 2501 lie just outside or beyond the accepted range and both become 1999. A
  // colour above 0xFFFFFF (16777215), such as 16800001, resets its pair to a white background and
  // a black foreground, whichever of the two was bad; the other pair is untouched. The 1969 record
  // turns 91-71 into 85-77 only for that season, so the same numbers in 1968 stay.
  const Case cases[] = {
      {"a blank city leaves the league", 3, with(base, [](TeamRecord& t) { t.City.Set("   "); }),
       with(base, [](TeamRecord& t) { t.City.Set(""); t.InLeague = 0; })},
      {"season before 1876", 12, with(base, [](TeamRecord& t) { t.Season = 1850; }),
       with(base, [](TeamRecord& t) { t.Season = 1999; })},
      {"season after 2500", 13, with(base, [](TeamRecord& t) { t.Season = 2501; }),
       with(base, [](TeamRecord& t) { t.Season = 1999; })},
      {"league 9 of a first-league team", 14, with(base, [](TeamRecord& t) { t.League = 9; }),
       with(base, [](TeamRecord& t) { t.League = 1; })},
      {"league 9 of a second-league team", 52, with(base, [](TeamRecord& t) { t.League = 9; }),
       with(base, [](TeamRecord& t) { t.League = 2; })},
      {"league 0 of a second-league extra team", 230, with(base, [](TeamRecord& t) { t.League = 0; }),
       with(base, [](TeamRecord& t) { t.League = 2; })},
      {"home park 0", 15, with(base, [](TeamRecord& t) { t.HomePark = 0; }),
       with(base, [](TeamRecord& t) { t.HomePark = 1; })},
      {"an in-league flag other than 1", 16, with(base, [](TeamRecord& t) { t.InLeague = 7; }),
       with(base, [](TeamRecord& t) { t.InLeague = 0; })},
      {"a road colour that is no colour", 17, with(base, [](TeamRecord& t) { t.RoadForeColor = 16800001; }),
       with(base, [](TeamRecord& t) { t.RoadBackColor = 0xFFFFFF; t.RoadForeColor = 0; })},
      {"a home colour that is no colour", 18, with(base, [](TeamRecord& t) { t.HomeBackColor = 20000000; }),
       with(base, [](TeamRecord& t) { t.HomeBackColor = 0xFFFFFF; t.HomeForeColor = 0; })},
      {"the 1969 real record", 19,
       with(Team("Los Angeles", 1969), [](TeamRecord& t) { t.RealWins = 91; t.RealLosses = 71; }),
       with(Team("Los Angeles", 1969), [](TeamRecord& t) { t.RealWins = 85; t.RealLosses = 77; })},
      {"another season's 91 wins stay", 20,
       with(Team("Los Angeles", 1968), [](TeamRecord& t) { t.RealWins = 91; t.RealLosses = 71; }),
       with(Team("Los Angeles", 1968), [](TeamRecord& t) { t.RealWins = 91; t.RealLosses = 71; })},
      {"a real record from a row of the table", 25,
       with(Team("Fixville", 1970), [](TeamRecord& t) { t.RealWins = 60; t.RealLosses = 90; }),
       with(Team("Fixville", 1970), [](TeamRecord& t) { t.RealWins = 62; t.RealLosses = 88; })},
      {"a trailing star", 21, Team("Kansas City*", 1962), Team("Kansas Cityx", 1962)},
      {"slashes in an in-league city", 22, Team("Dallas/Ft Worth", 1962), Team("Dallas-Ft Worth", 1962)},
      {"backslashes too", 23, Team("A\\B", 1962), Team("A-B", 1962)},
      {"slashes stay in a team out of the league",
       24, with(Team("Dallas/Ft Worth", 1962), [](TeamRecord& t) { t.InLeague = 0; }),
       with(Team("Dallas/Ft Worth", 1962), [](TeamRecord& t) { t.InLeague = 0; })},
  };
  for (const Case& c : cases) StoreTeam(c.team, c.stored);
  // Matches the team stored in slot 25 by season, city and its 60 wins, and replaces the record
  // with 62-88. It must be in the table before the load, or 60-90 would stay.
  FixUps().LeagueRealRecords.push_back({1970, "Fixville", 60, 62, 88});

  LoadLeagueTeams();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Comparing the encoded bytes covers the whole record, so a repair that also touched some
    // other field would fail here.
    EXPECT_EQ(EncodeRecord(Teams(c.team)), EncodeRecord(c.loaded));
    EXPECT_EQ(EncodeRecord(StoredTeam(c.team)), EncodeRecord(c.loaded));
  }
  // One team loaded alone, as a fuzz target loads it, ends the same.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first load has already repaired the file, so the bad record is put back to give the
    // single-team load something to repair.
    StoreTeam(c.team, c.stored);
    // Clears the result of the first load, which would otherwise satisfy the check below even if
    // nothing were loaded.
    Teams(c.team) = TeamRecord{};
    LoadLeagueTeam(c.team);
    EXPECT_EQ(EncodeRecord(Teams(c.team)), EncodeRecord(c.loaded));
    EXPECT_EQ(EncodeRecord(StoredTeam(c.team)), EncodeRecord(c.loaded));
  }
}

TEST_F(LeagueTeamLoaderTest, EveryTeamSlotIsWrittenBackAndOthersAreKept) {
  // Only slot 1 exists beforehand, so the file's final length shows how far the load itself
  // writes.
  StoreTeam(1, Team("Boston", 1962));
  LoadLeagueTeams();
  const RecordFile file(Folders().LeagueFolder / kTeamFile, kTeamRecordLength);
  // Records are 1000 bytes and numbered from 1, so a file ending with team 240 has 240000 bytes.
  EXPECT_EQ(file.ByteLength(), 240u * 1000u);
  // An empty slot is saved repaired: blank city, out of the league, park 1, season 1999.
  const TeamRecord empty = StoredTeam(240);
  // The stored city is padded with blanks to its 15 characters, so the raw field is compared
  // rather than the trimmed text.
  EXPECT_EQ(empty.City.Raw(), std::string(15, ' '));
  EXPECT_EQ(empty.InLeague, 0);
  EXPECT_EQ(empty.HomePark, 1);
  EXPECT_EQ(empty.Season, 1999);
  // The empty record held league 0, which is repaired by slot: 240 belongs to the second league,
  // as 230 does in the table of repairs.
  EXPECT_EQ(empty.League, 2);
  // Numbers 81..200 are never teams: their records stay as the file had them.
  EXPECT_EQ(file.ReadBytes(150, 1000), std::vector<std::uint8_t>(1000, 0));
}

TEST_F(LeagueTeamLoaderTest, LoadingTwiceGivesTheSameTablesAndFiles) {
  // Both teams need a repair, so the second load meets values the first one changed. A repair that
  // did not settle, for example one that altered the x left in place of the star, would show up as
  // a difference in the files.
  StoreTeam(1, Team("Kansas City*", 1962));
  StoreTeam(41, Team("Dallas/Ft Worth", 1962, 2));
  LoadLeagueTeams();
  const auto teamFile = RecordFile(Folders().LeagueFolder / kTeamFile, kTeamRecordLength).ReadWhole();
  const auto managerFile = RecordFile(Folders().LeagueFolder / kManagerFile, kManagerRecordLength).ReadWhole();
  const auto first = EncodeRecord(Teams(41));
  LoadLeagueTeams();
  EXPECT_EQ(EncodeRecord(Teams(41)), first);
  EXPECT_EQ(RecordFile(Folders().LeagueFolder / kTeamFile, kTeamRecordLength).ReadWhole(), teamFile);
  EXPECT_EQ(RecordFile(Folders().LeagueFolder / kManagerFile, kManagerRecordLength).ReadWhole(), managerFile);
}

// The whole table, or each team alone as a fuzz target loads it.
TEST_F(LeagueTeamLoaderTest, UpgradesManagerAndLineupRecordsOnce) {
  const std::function<void()> loads[] = {[] { LoadLeagueTeams(); }, [] {
                                           // The lineup record's new win table is filled from the
                                           // team record's OpponentWinsOld, so the team is loaded
                                           // before its manager.
                                           for (int t : {5, 6, 240}) {
                                             LoadLeagueTeam(t);
                                             LoadLeagueManager(t);
                                           }
                                         }};
  // The second pass writes the old-style records again before loading, so both ways of loading
  // start from the same state.
  for (const auto& load : loads) {
    TeamRecord team = Team("Boston", 1962);
    // Opponents 1 and 80 are the two ends of the main team numbers; both counts must arrive in the
    // lineup record under the same index.
    team.OpponentWinsOld[1] = 4;
    team.OpponentWinsOld[80] = 9;
    StoreTeam(5, team);
    RecordFile managers(Folders().LeagueFolder / kManagerFile, kManagerRecordLength);
    ManagerRecord manager{};
    // Above 0xFFFFFF (16777215) and so not a colour; the load sets it to 0.
    manager.ThirdColor = 168000001;
    managers.Write(5, manager);
    TeamLineupRecord lineups{};
    // This record carries no stamp, so its table is not yet valid. The 6 is leftover data that the
    // upgrade must clear, while the same 6 in team 6's stamped record must survive.
    lineups.OpponentWins[230] = 6;
    managers.Write(5 + kLineupRecordOffset, lineups);
    // Team 6's lineup record already has the per-opponent table: it is kept.
    TeamLineupRecord upgraded{};
    // The value 99 marks the table as upgraded. Without the mark a load would replace the counts,
    // losing the ones gathered since.
    upgraded.OpponentWinsStamp = 99;
    upgraded.OpponentWins[230] = 6;
    managers.Write(6 + kLineupRecordOffset, upgraded);
    managers.Write(240 + kLineupRecordOffset, TeamLineupRecord{});

    load();

    // The table and the file are checked alike, since an upgrade kept only in memory would be
    // repeated on the next load.
    for (const ManagerRecord& m : {Managers(5), StoredManager(5)}) {
      EXPECT_EQ(m.TimeZoneStamp, 55) << "the time zone is set once";
      EXPECT_EQ(m.ThirdColor, 0);
    }
    for (const TeamLineupRecord& l : {TeamLineups(5), StoredLineups(5)}) {
      EXPECT_EQ(l.OpponentWinsStamp, 99);
      EXPECT_EQ(l.OpponentWins[1], 4);
      EXPECT_EQ(l.OpponentWins[80], 9);
      EXPECT_EQ(l.OpponentWins[230], 0);
    }
    for (const TeamLineupRecord& l : {TeamLineups(6), StoredLineups(6)}) EXPECT_EQ(l.OpponentWins[230], 6);
    // Extra teams' records lie at their own numbers too.
    EXPECT_EQ(StoredLineups(240).OpponentWinsStamp, 99);
  }
  const RecordFile teams(Folders().LeagueFolder / kTeamFile, kTeamRecordLength);
  const RecordFile managers(Folders().LeagueFolder / kManagerFile, kManagerRecordLength);
  const auto teamFile = teams.ReadWhole();
  const auto managerFile = managers.ReadWhole();
  // Number 150 falls in the gap between 80 and 201. The files are compared whole, so a write to
  // some other slot would be caught as well.
  LoadLeagueTeam(150);
  LoadLeagueManager(150);
  EXPECT_EQ(teams.ReadWhole(), teamFile) << "a number that is no team writes nothing";
  EXPECT_EQ(managers.ReadWhole(), managerFile) << "a number that is no team writes nothing";
}

TEST_F(LeagueTeamLoaderTest, CountsTheInLeagueTeamsOfEachDivision) {
  // A division is a run of ten slots. Teams 1, 2 and 10 fall in division 1, 11 in 2, 45 in 5 and
  // 80 in 8; the extra teams continue the count, with 201 in division 9 and 240 in 12.
  for (int t : {1, 2, 10, 11, 45, 80, 201, 240}) StoreTeam(t, Team("City" + std::to_string(t), 1962));
  // Slot 3 lies in division 1 as well. Were the in-league flag ignored, that division would count
  // 4 instead of 3.
  StoreTeam(3, [&] { TeamRecord t = Team("Out", 1962); t.InLeague = 0; return t; }());
  LoadLeagueTeams();
  const auto& count = LeagueTeamTables().DivisionTeamCount;
  const int expected[] = {3, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1};
  // The loader's counts are indexed by division number from 1, the expected array from 0.
  for (int d = 1; d <= 12; ++d) EXPECT_EQ(count[d], expected[d - 1]) << "division " << d;
}

TEST_F(LeagueTeamLoaderTest, DoesNothingWhileAGameOrASavedGameForbidsIt) {
  struct Case {
    const char* what;
    game::GameState game;
  };
  const auto state = [](auto change) {
    game::GameState game;
    change(game);
    return game;
  };
  // A game in progress is combined here with either the exhibition kind or a visible game window;
  // the save in progress blocks the load by itself.
  const Case cases[] = {
      {"a saved game is being written", state([](auto& g) { g.AutoSaveInProgress = true; })},
      {"an exhibition game is in progress",
       state([](auto& g) { g.GameInProgress = true; g.GameType = game::GameKind::Exhibition; })},
      {"the game screen shows a game", state([](auto& g) { g.GameInProgress = true; g.GameWindowVisible = true; })},
  };
  // Season 1850 would be repaired to 1999, so finding 1850 on disk afterwards proves that the load
  // wrote nothing.
  StoreTeam(1, Team("Boston", 1850));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::Game() = c.game;
    LoadLeagueTeams();
    EXPECT_EQ(Teams(1).City.Str(), "");
    EXPECT_EQ(StoredTeam(1).Season, 1850);
    // A load that runs creates these files, so their absence shows that it stopped before the
    // manager and playoffs steps too.
    EXPECT_FALSE(std::filesystem::exists(Folders().LeagueFolder / kManagerFile));
    EXPECT_FALSE(std::filesystem::exists(Folders().LeagueFolder / kPlayoffsFile));
  }
}

// The era table is empty (no file): every team's season has no games. The
// load still reads the managers and counts the divisions, with neutral factors.
TEST_F(LeagueTeamLoaderTest, AnEmptyEraRowDoesNotStopTheLoad) {
  StoreTeam(1, Team("Boston", 1962));
  StoreTeam(41, Team("Detroit", 1962, 2));
  LoadLeagueTeams();
  EXPECT_EQ(LeagueTeamTables().TeamUsageFactors[1], 1.0);
  EXPECT_EQ(LeagueTeamTables().TeamUsageFactors[41], 1.0);
  // The stamp shows that the lineup upgrade still ran for a team whose season has no games.
  EXPECT_EQ(TeamLineups(41).OpponentWinsStamp, 99);
  EXPECT_EQ(LeagueTeamTables().DivisionTeamCount[5], 1);
  EXPECT_TRUE(std::filesystem::exists(Folders().LeagueFolder / kPlayoffsFile));
}

TEST_F(LeagueTeamLoaderTest, DailyLineupsSwitchTheComputerManagerOffOnce) {
  struct Case {
    std::uint8_t useDailyLineups;
    std::uint8_t storedStamp;
    std::uint8_t stamp;
    std::uint8_t computerGM;
  };
  // With the setting on and no mark, the load stores 199 and clears ComputerGM. Once 199 is
  // stored, a ComputerGM of 1 is respected, so a manager switched on again later stays on. With
  // the setting off, neither field changes.
  const Case cases[] = {{1, 0, 199, 0}, {1, 199, 199, 1}, {0, 0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.useDailyLineups) << " " << int(c.storedStamp));
    ManagerRecord manager{};
    manager.DailyLineupStamp = c.storedStamp;
    manager.ComputerGM = 1;
    // Rewrites the whole record, so the stamp saved by the previous case does not decide this one.
    RecordFile(Folders().LeagueFolder / kManagerFile, kManagerRecordLength).Write(9, manager);
    League().LeagueRules.UseDailyLineups = c.useDailyLineups;
    LoadLeagueTeams();
    for (const ManagerRecord& m : {Managers(9), StoredManager(9)}) {
      EXPECT_EQ(m.DailyLineupStamp, c.stamp);
      EXPECT_EQ(m.ComputerGM, c.computerGM);
    }
  }
}

// Works on the tables in memory and calls ComputeTeamUsageFactors directly, so the outcome depends
// only on the teams and era rows a test adds.
class UsageFactorTest : public LeagueTeamLoaderTest {
 protected:
  void SetSeasonGames(int league, int season, int games) {
    EraTable(league, season).SeasonGames = static_cast<std::int16_t>(games);
  }
  // The league and season given here pick the era row, so they must match a SetSeasonGames call,
  // or the team counts as having no games.
  void AddTeam(int t, int league, int season) { Teams(t) = Team("City", season, league); }
};

// The longest season in use has 162 games. A 154-game season gets 162 / 154, about 1.052, while a
// 100-game season would get 1.62 and is held at 1.5.
TEST_F(UsageFactorTest, ShorterSeasonsGetTheRatioWithinOneToOneAndAHalf) {
  SetSeasonGames(1, 1950, 154);
  SetSeasonGames(2, 1962, 162);
  SetSeasonGames(3, 1880, 100);
  AddTeam(1, 1, 1950);
  AddTeam(41, 2, 1962);
  AddTeam(201, 3, 1880);
  ComputeTeamUsageFactors();
  const auto& factors = LeagueTeamTables().TeamUsageFactors;
  EXPECT_DOUBLE_EQ(factors[1], 162.0 / 154.0);
  EXPECT_DOUBLE_EQ(factors[41], 1.0);
  EXPECT_DOUBLE_EQ(factors[201], 1.5);
  EXPECT_DOUBLE_EQ(factors[2], 1.0);  // not in the league
}

TEST_F(UsageFactorTest, ATeamWithoutEraGamesIsNeutralAndTheOthersStillCount) {
  SetSeasonGames(1, 1950, 154);
  SetSeasonGames(2, 1962, 162);
  AddTeam(1, 1, 1950);
  AddTeam(41, 2, 1962);
  AddTeam(42, 4, 1962);  // its era row is empty
  ComputeTeamUsageFactors();
  const auto& factors = LeagueTeamTables().TeamUsageFactors;
  EXPECT_DOUBLE_EQ(factors[1], 162.0 / 154.0);
  EXPECT_DOUBLE_EQ(factors[42], 1.0);
  // Dividing by the row's 0 games would give infinity, which must not reach the table.
  EXPECT_FALSE(std::isinf(factors[42]));
}

TEST_F(UsageFactorTest, ALengthFactorScalesTheLongestSeason) {
  // A shortened season stored with its real games: 60 games times 2.7 is the
  // longest, and the full seasons of other teams are not raised.
  LeagueTeamTables().SeasonLengthFactor = 2.7;
  SetSeasonGames(1, 2020, 60);
  SetSeasonGames(1, 2019, 162);
  AddTeam(1, 1, 2020);
  AddTeam(2, 1, 2019);
  ComputeTeamUsageFactors();
  const auto& factors = LeagueTeamTables().TeamUsageFactors;
  // The scaled 60 games and the full 162 are the same length up to rounding, which
  // EXPECT_DOUBLE_EQ tolerates.
  EXPECT_DOUBLE_EQ(factors[1], 1.0);
  EXPECT_DOUBLE_EQ(factors[2], 1.0);
}

TEST_F(LeagueTeamLoaderTest, SaveTeamRecordTakesEmptyCitiesOutOfTheLeague) {
  // The team is flagged as in the league but has no city. Saving must correct the table as well as
  // the file, or the two would disagree until the next load.
  Teams(7) = Team("", 1962);
  Teams(8) = Team("Boston", 1962);
  SaveTeamRecord();
  EXPECT_EQ(Teams(7).InLeague, 0);
  EXPECT_EQ(StoredTeam(7).InLeague, 0);
  EXPECT_EQ(StoredTeam(8).InLeague, 1);
  EXPECT_EQ(StoredTeam(8).City.Str(), "Boston");
}

}  // namespace
}  // namespace zephra::store
