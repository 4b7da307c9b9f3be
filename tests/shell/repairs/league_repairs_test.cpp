/*
 * Runs the repairs of a league's player records on small made-up leagues and checks the results in
 * memory and on disk. Most tests build players, hand them to MakePlayers, which fills the loaded
 * tables and the player file, run one repair and read records back with Stored. Many repairs leave
 * a mark in the league rules, so some tests run a repair again to see that it then changes
 * nothing. Record numbers count from 1, while the player vectors count from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ratings/corrections/correction_tables.h"
#include "shell/main_window.h"
#include "shell/news/set_news.h"
#include "shell/repairs/league_repairs.h"
#include "shell/repairs/repair_marks.h"
#include "teams/legacy/rookie_table.h"
#include "shell/state.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

using store::PlayerRecord;

// Records the main window's "updating" picture as it is shown and hidden.
class UpdatingPictureWindow : public MainWindowPort {
 public:
  // The window is installed for exactly the life of this object, so it has to be alive while the
  // repair runs; the destructor installs null so that no pointer to a dead object stays behind.
  UpdatingPictureWindow() { InstallMainWindow(this); }
  ~UpdatingPictureWindow() override { InstallMainWindow(nullptr); }
  void SetMenuEnabled(std::string_view, bool) override {}
  void SetMenuVisible(std::string_view, bool) override {}
  void SetWindowEnabled(bool) override {}
  void SetBarColour(std::uint32_t) override {}
  OpeningSize OpeningScreenSize() const override { return {}; }
  void ShowOpeningScreen(const OpeningPaint&) override {}
  void EndProgram() override {}
  void ShowUpdatingLeagueFile(bool shown) override { shows.push_back(shown); }
  std::vector<bool> shows;
};

class LeagueRepairsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ResetShellState();
    store::Folders().LeagueFolder = folder_.Path();
    // Both folders are the same directory, so a test finds a file in folder_ whichever of the two
    // a repair uses.
    store::Folders().ProgramFolder = folder_.Path();
  }

  // Writes the players to "BBPLAYER" and into the loaded tables.
  void MakePlayers(const std::vector<PlayerRecord>& players) {
    store::LeaguePlayerTables& all = store::PlayerTables();
    all.Players = players;
    // Each player gets a blank second record in memory only. The second player file is not written
    // here, which the salary test relies on when it measures that file.
    all.Players2.assign(players.size(), store::PlayerRecord2{});
    all.LeaguePlayerCount = static_cast<int>(players.size());
    store::RecordFile file(folder_ / store::kPlayerFile, store::kPlayerRecordLength);
    for (std::size_t i = 0; i < players.size(); ++i) file.Write(static_cast<long>(i) + 1, players[i]);
    NewsView().LoadedPlayerCount = all.LeaguePlayerCount;
  }
  // Opens the file anew on each call, so the result is what a repair wrote to disk and not what it
  // left in the loaded tables. The number counts from 1.
  PlayerRecord Stored(int n) {
    const store::RecordFile file(folder_ / store::kPlayerFile, store::kPlayerRecordLength);
    return file.Read<PlayerRecord>(n);
  }
  // Two calls with the same names and age give records that the repairs take for one person; a
  // different age makes them different people.
  static PlayerRecord Person(const char* first, const char* last, int team, int age = 28) {
    PlayerRecord p;
    p.FirstName = first;
    p.LastName = last;
    p.Team = static_cast<std::int16_t>(team);
    p.Age = static_cast<std::uint8_t>(age);
    p.Bats = "R";
    p.Throws = "R";
    p.League = 1;
    p.Season = 1990;
    return p;
  }
  store::LeagueRulesRecord& Rules() { return store::League().LeagueRules; }
};

TEST_F(LeagueRepairsTest, PitcherRolesFollowTheRealSeasonLine) {
  struct Case {
    int g, gs, sv;
    int starter, reliever, closer, storedG;
  };
  // All 20 games started gives a pure starter. 60 relief games with 30 saves give a reliever who
  // also closes. 10 starts in 40 games give starter 1 beside relief 2, and one save makes no
  // closer. 130 games are stored as 115.
  for (const Case c : {Case{20, 20, 0, 2, 0, 0, 20}, Case{60, 0, 30, 0, 2, 2, 60}, Case{130, 0, 0, 0, 2, 0, 115},
                       Case{40, 10, 1, 1, 2, 0, 40}}) {
    PlayerRecord p;
    p.Pitching[1].G = static_cast<std::uint8_t>(c.g);
    p.Pitching[1].GS = static_cast<std::uint8_t>(c.gs);
    p.Pitching[1].Sv = static_cast<std::uint8_t>(c.sv);
    ASSERT_TRUE(RepairPitcherRoles(p));
    EXPECT_EQ(p.StarterRating, c.starter) << c.g << "/" << c.gs;
    EXPECT_EQ(p.ReliefRating, c.reliever) << c.g << "/" << c.gs;
    EXPECT_EQ(p.CloserRating, c.closer) << c.g << "/" << c.gs;
    EXPECT_EQ(p.Pitching[1].G, c.storedG);
  }
  // Without a pitching line the repair reports false and must leave the rating alone.
  PlayerRecord batter;
  batter.StarterRating = 7;
  EXPECT_FALSE(RepairPitcherRoles(batter));
  EXPECT_EQ(batter.StarterRating, 7);
}

TEST_F(LeagueRepairsTest, PitcherRolesRunOnceAndWriteBack) {
  PlayerRecord pitcher = Person("Al", "Arm", 1);
  pitcher.Pitching[1].G = 20;
  pitcher.Pitching[1].GS = 20;
  MakePlayers({pitcher});
  CorrectPitcherRoles();
  EXPECT_EQ(Rules().PitcherRolesFlag, 145);
  EXPECT_EQ(Stored(1).StarterRating, 2);
  // The rating goes back to 0 in memory and on disk while the rules keep their mark of 145. Twenty
  // starts would earn a 2 again, so a 0 afterwards proves that the second run did nothing.
  pitcher.StarterRating = 0;
  MakePlayers({pitcher});
  CorrectPitcherRoles();
  EXPECT_EQ(Stored(1).StarterRating, 0);
}

TEST_F(LeagueRepairsTest, ParksOf2019PlayersFollowTheirOriginalTeam) {
  struct Case {
    const char* team;
    int season, park, expected;
  };
  // A park changes only when team, season and old park all fit: "atl" matches in lower case, while
  // NYA, the 2018 season and a player already in park 5 keep what they have.
  const std::vector<Case> cases{{"OAK", 2019, 1, 802}, {"atl", 2019, 1, 901}, {"SEA", 2019, 1, 803},
                                {"CHA", 2019, 1, 902}, {"NYA", 2019, 1, 1},   {"OAK", 2018, 1, 1},
                                {"OAK", 2019, 5, 5}};
  std::vector<PlayerRecord> players;
  for (const Case& c : cases) {
    PlayerRecord p = Person("A", c.team, 1);
    p.OriginalTeam = c.team;
    p.Season = static_cast<std::int16_t>(c.season);
    p.HomePark = static_cast<std::int16_t>(c.park);
    players.push_back(p);
  }
  MakePlayers(players);
  SetParkNumbers2019();
  EXPECT_EQ(ParkNumbers2019Mark(Rules()), 99);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(Stored(static_cast<int>(i) + 1).HomePark, cases[i].expected) << cases[i].team;
  }
}

TEST_F(LeagueRepairsTest, TheFreeAgentPoolOfAnOldUnplayedLeagueIsBuiltOnceAndSkipsNewLeagues) {
  store::Teams(1).Season = 1990;
  std::vector<PlayerRecord> stints;
  // Two records of one player with different teams. Their 40 games each must add up to 80 in the
  // single free agent, which is appended as record 3.
  for (const int team : {1, 2}) {
    PlayerRecord p = Person("Al", "Two", team);
    p.TeamMigrated = 251;
    p.BattingExtra[1].G = 40;
    stints.push_back(p);
  }
  MakePlayers(stints);
  const auto fileRecords = [this] {
    return store::RecordFile(folder_ / store::kPlayerFile, store::kPlayerRecordLength).CountRecordsWhole();
  };
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    CorrectFreeAgentPool();
    EXPECT_EQ(fileRecords(), 3) << "one free agent for the two stints, built once";
    EXPECT_EQ(Rules().FreeAgentPoolFlag, 153);
    // The mark is read from the rules file as well, since one kept only in memory would be lost
    // when the league is next loaded.
    const store::LeagueRulesRecord saved =
        store::RecordFile(folder_ / store::kRulesFile, store::kRulesRecordLength).Read<store::LeagueRulesRecord>(1);
    EXPECT_EQ(saved.FreeAgentPoolFlag, 153);
  }
  EXPECT_EQ(Stored(3).Team, 99);
  EXPECT_EQ(Stored(3).BattingExtra[1].G, 80);

  struct Case {
    int teamSeason, players;
  };
  for (const Case c : {Case{2001, 10}, Case{1990, 10000}}) {
    // The mark is cleared so that it cannot be what stops the repair. A 2001 league and a league
    // of 10000 players must each be turned away on their own, with the mark still 0 and no record
    // added.
    Rules().FreeAgentPoolFlag = 0;
    store::Teams(1).Season = static_cast<std::int16_t>(c.teamSeason);
    store::PlayerTables().LeaguePlayerCount = c.players;
    CorrectFreeAgentPool();
    EXPECT_EQ(Rules().FreeAgentPoolFlag, 0) << c.teamSeason << " " << c.players;
    EXPECT_EQ(fileRecords(), 3);
  }
}

TEST_F(LeagueRepairsTest, FreeAgentsTakeTheParkOfTheirBusiestRecord) {
  // Nobody else has this name, so there is no record to take a park from and 44 becomes 1.
  PlayerRecord lone = Person("No", "Body", 99);
  lone.HomePark = 44;
  PlayerRecord fa = Person("Sam", "Hill", 99);
  PlayerRecord light = Person("SAM", "HILL", 3);
  light.HomePark = 7;
  light.SeasonBatting.AB = 10;
  PlayerRecord busy = Person("Sam", "Hill", 5);
  busy.HomePark = 9;
  busy.SeasonBatting.AB = 300;
  // Has the most at-bats, 600, but is 30 and not 28, so the 300 at-bats of the player in park 9
  // decide.
  PlayerRecord otherAge = Person("Sam", "Hill", 6, 30);
  otherAge.HomePark = 12;
  otherAge.SeasonBatting.AB = 600;
  MakePlayers({lone, fa, light, busy, otherAge});
  UpdatingPictureWindow window;
  OneTimeCorrectFreeAgentParks();
  EXPECT_EQ(window.shows, (std::vector<bool>{true, false})) << "the picture shows during the pass only";
  EXPECT_EQ(Stored(1).HomePark, 1);
  EXPECT_EQ(Stored(2).HomePark, 9);
  EXPECT_EQ(Stored(3).HomePark, 7);

  store::Teams(41).Season = 2009;
  // The first pass moved an identical free agent from park 44 to 1, so 44 staying here shows that
  // the pass did not run.
  PlayerRecord again = Person("No", "Body", 99);
  again.HomePark = 44;
  MakePlayers({again});
  window.shows.clear();
  OneTimeCorrectFreeAgentParks();
  EXPECT_EQ(Stored(1).HomePark, 44) << "leagues after 2008 are left alone";
  EXPECT_TRUE(window.shows.empty());
}

TEST_F(LeagueRepairsTest, FreeAgentFieldingNeedsTwoOtherRecords) {
  PlayerRecord fa = Person("Ed", "Glove", 99);
  fa.Fielding(6, 1).G = 3;
  fa.Range[6] = 4;
  // A single other record is not enough: the free agent must keep his own 3 games and range of 4.
  PlayerRecord one = Person("Ed", "Glove", 2);
  one.BattingExtra[1].G = 100;
  one.Fielding(6, 1).G = 100;
  one.Range[6] = 8;
  MakePlayers({fa, one});
  RebuildFreeAgentFielding();
  EXPECT_EQ(Stored(1).Fielding(6, 1).G, 3);
  EXPECT_EQ(Stored(1).Range[6], 4);

  PlayerRecord two = Person("Ed", "Glove", 3);
  two.BattingExtra[1].G = 50;
  two.Fielding(6, 1).G = 50;
  // Together with the 100 set below this makes 300 double plays, which are stored as 255. The
  // games become 100 + 50 = 150, so the free agent's own 3 are replaced and not added to.
  two.Fielding(6, 1).DP = 200;
  one.Fielding(6, 1).DP = 100;
  two.Range[6] = 2;
  two.DPPivot = 9;
  one.DPPivot = 3;
  // This also blanks the second records, so the mark of 199 checked at the end can only come from
  // the second run.
  MakePlayers({fa, one, two});
  RebuildFreeAgentFielding();
  const PlayerRecord rebuilt = Stored(1);
  EXPECT_EQ(rebuilt.Fielding(6, 1).G, 150);
  EXPECT_EQ(rebuilt.Fielding(6, 1).DP, 255);
  EXPECT_EQ(rebuilt.Range[6], 6);  // (100 x 8 + 50 x 2) / 150 = 6
  EXPECT_EQ(rebuilt.DPPivot, 5);   // (100 x 3 + 50 x 9) / 150 = 5
  EXPECT_EQ(store::PlayerTables().LeaguePlayers2(1).FreeAgentFieldingMark, 199);
}

TEST_F(LeagueRepairsTest, DuplicateFreeAgentPitchersLoseTheLaterCopy) {
  PlayerRecord first = Person("Lefty", "Dupe", 99);
  first.Pitching[1].G = 10;
  first.Pitching[1].Outs = 90;
  PlayerRecord copy = first;
  PlayerRecord different = first;
  // A difference of one out is enough to keep this record.
  different.Pitching[1].Outs = 91;
  MakePlayers({first, copy, different});
  RemoveDuplicateFreeAgentPitchers();
  EXPECT_EQ(Rules().DuplicateCheckCount, 4);
  EXPECT_EQ(Stored(1).Team, 99);
  // The copy is emptied by setting its team to 0 and stays in its place, so the records after it
  // keep their numbers.
  EXPECT_EQ(Stored(2).Team, 0);
  EXPECT_EQ(Stored(3).Team, 99);
}

TEST_F(LeagueRepairsTest, DoublePlaysAreEstimatedUntilAPlayerHasThem) {
  std::vector<PlayerRecord> players(1001, Person("A", "B", 1));
  players[0].SeasonBatting.AB = 500;
  // At-bats less hits, 500 - 150 = 350, is what the estimate below is multiplied by.
  players[0].SeasonBatting.H = 150;
  players[0].BaseRun = 5;
  // One player with real double plays ends the pass. The next player has 400 at-bats to estimate
  // from, so his 0 shows that he was never reached.
  players[2].BattingExtra[1].GIDP = 4;
  players[3].SeasonBatting.AB = 400;
  MakePlayers(players);
  EstimateDoublePlaysForNewCount();
  EXPECT_EQ(Rules().GidpEstimateCount, 1001);
  EXPECT_EQ(Stored(1).BattingExtra[1].GIDP, 10);  // 0.03 x 8 / 8 x 350 = 10.5, to even
  EXPECT_EQ(Stored(4).BattingExtra[1].GIDP, 0) << "the pass stops at player 3";
}

TEST_F(LeagueRepairsTest, RookiePotentialComesFromTheRookieFileAndAge) {
  teams::RookieTable table;
  PlayerRecord rookie = Person("Kid", "Fast", 0, 21);
  rookie.OriginalTeam = "R";
  rookie.Season = 2015;
  rookie.Potential = 30;
  table.Rookies.push_back(rookie);
  // Row numbers count from 1, so this is Rookies[0].
  table.FirstOfSeason[2015] = 1;
  table.LastOfSeason[2015] = 1;
  table.LastOfSeason[2020] = 1;
  struct Case {
    int age, season, expected;
  };
  // A player of 26 in 2020 was 21 in 2015, as the rookie was. The ages 33 and 29 do not fit that,
  // yet the rookie's row is changed in those cases too.
  for (const Case c : {Case{26, 2020, 16}, Case{33, 2020, 0}, Case{29, 2020, 8}}) {
    PlayerRecord p = Person("Kid", "Fast", 1, c.age);
    p.Season = static_cast<std::int16_t>(c.season);
    p.Potential = 18;
    // The call lowers the rookie's own potential from 30 to 25, so each case needs a fresh table;
    // a shared one would hand the later cases a changed row.
    teams::RookieTable copy = table;
    teams::ApplyRookiePotential(p, copy);
    EXPECT_EQ(p.Potential, c.expected) << c.age;
    EXPECT_EQ(copy.Rookies[0].Potential, 25);
  }
}

TEST_F(LeagueRepairsTest, AMissingRookieFileIsNotCreated) {
  PlayerRecord old = Person("Old", "Timer", 1, 33);
  old.Potential = 12;
  MakePlayers({old});
  SetPlayerPotentialCT();
  // The repair counts as done even without the rookie file, and the potential of this player of 33
  // still drops from 12 to 0.
  EXPECT_EQ(Rules().RookiePotentialFlag, 121);
  EXPECT_EQ(Stored(1).Potential, 0);
  EXPECT_FALSE(std::filesystem::exists(folder_ / teams::kRookieFile));
}

TEST_F(LeagueRepairsTest, The2022SalariesAreSetOnceAndOnlyChangedRecordsWritten) {
  ratings::KeyedTables tables;
  // Keys are "Last, First". The name listed twice shows that the first row wins, and the player's
  // last name has a trailing space that must not prevent the match.
  tables.Salaries2022 = {{"Quill, Ada", 1250000}, {"Quill, Ada", 9}, {"Lark, Bo", 700000}};
  ratings::UseCorrectionTables({}, {}, std::move(tables));
  std::vector<PlayerRecord> players = {Person("Ada", "Quill ", 1), Person("Ida", "Penn", 1), Person("Bo", "Lark", 1)};
  players[0].Season = 2022;
  players[1].Season = 2022;
  // Bo Lark is in the table, so only his season can keep his salary from changing.
  players[2].Season = 2021;
  MakePlayers(players);
  // Set after MakePlayers, which would otherwise blank the second records again.
  store::PlayerTables().Players2[1].Salary = 510000;
  store::PlayerTables().Players2[2].Salary = 600000;
  CorrectSalaries2022();
  EXPECT_EQ(Rules().Salary2022Flag, 239);
  EXPECT_EQ(store::PlayerTables().LeaguePlayers2(1).Salary, 1250000) << "the first row of the name";
  EXPECT_EQ(store::PlayerTables().LeaguePlayers2(2).Salary, 510000) << "a name not listed";
  EXPECT_EQ(store::PlayerTables().LeaguePlayers2(3).Salary, 600000) << "another season";
  const store::RecordFile players2(folder_ / store::kPlayerFile2, store::kPlayerRecord2Length);
  EXPECT_EQ(players2.Read<store::PlayerRecord2>(1).Salary, 1250000);
  // A record length of 1 lets the file be measured in bytes. Writing player 2 or 3 as well would
  // make it longer than one record.
  EXPECT_LE(store::RecordFile(folder_ / store::kPlayerFile2, 1).ReadWhole().size(), store::kPlayerRecord2Length)
      << "only the changed record is written";
  const store::RecordFile rules(folder_ / store::kRulesFile, store::kRulesRecordLength);
  EXPECT_EQ(rules.Read<store::LeagueRulesRecord>(1).Salary2022Flag, 239);

  // With the file gone, a write by the second run would bring it back. The loaded rules still hold
  // the mark of 239.
  std::filesystem::remove(folder_ / store::kPlayerFile2);
  store::PlayerTables().Players2[1].Salary = 5;
  CorrectSalaries2022();
  EXPECT_FALSE(std::filesystem::exists(folder_ / store::kPlayerFile2)) << "a second open writes nothing";
  EXPECT_EQ(store::PlayerTables().LeaguePlayers2(2).Salary, 5);
}

}  // namespace
}  // namespace zephra::shell
