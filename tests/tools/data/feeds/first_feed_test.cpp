/*
 * Checks the conversion of a first-feed export into a league's player and club files, along with
 * the helpers it uses for innings, team codes and pitcher marks. The line builders fill the
 * columns a test needs and leave the others empty. Run writes the export into the league folder,
 * queues a yes and converts; the tests then read the record files back or look at the tables in
 * memory. Players are numbered in the order of their lines, so the first line is number 1 on a
 * roster and players[0] in a list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "tools/data/feeds/first_feed.h"
#include "tools/data/feeds/first_feed_player.h"
#include "tools/data/kit/input_folders.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;

// One player line of the export: 204 items, the given columns filled.
std::string Line(const std::map<int, std::string>& columns) {
  // Columns count from 1. A column without a value still gets its comma, so a line has the full
  // number of items however few are filled.
  std::string line;
  for (int c = 1; c <= kFirstFeedItems; ++c) {
    if (c > 1) line += ',';
    if (const auto found = columns.find(c); found != columns.end()) line += found->second;
  }
  return line + "\n";
}

// The last column carries a real heading because the tool shows it, as "Last Header:rf_pb"; seeing
// it proves that the heading row was split into all its items.
std::string Header() {
  std::map<int, std::string> names;
  for (int c = 1; c <= kFirstFeedItems; ++c) names[c] = "col" + std::to_string(c);
  names[kFirstFeedItems] = "rf_pb";
  return Line(names);
}

// Names are in columns 2 and 3, the team code in 4 and the age in 6. The columns from 61 on, where
// a pitcher's figures start, stay empty, so he is displayed with the batters.
std::string Batter(const std::string& first, const std::string& last, const std::string& code, int age = 28) {
  return Line({{2, first}, {3, last}, {4, code}, {6, std::to_string(age)}, {7, "R"}, {8, "R"}, {9, "120"},
               {10, "400"}, {11, "110"}});
}

// Games are in column 61, starts in 62 and innings in 65. Innings are passed as text because
// "100.2" is baseball notation and not a decimal number. The batting columns stay empty, so he is
// displayed with the pitchers alone.
std::string Pitcher(const std::string& first, const std::string& last, const std::string& code, int g, int gs,
                    const std::string& innings) {
  return Line({{2, first}, {3, last}, {4, code}, {6, "27"}, {7, "L"}, {8, "L"}, {61, std::to_string(g)},
               {62, std::to_string(gs)}, {65, innings}, {66, "400"}});
}

class FirstFeedTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    folder_ = store::Folders().LeagueFolder;
    // Clubs are found by abbreviation, so these have to be the league's forms of the codes the
    // tests feed in: "NYY" becomes "NYA", and "sf" becomes "SF". Club 201 stands for the clubs
    // numbered above 200 and must be in the league to take players.
    store::Teams(1).Abbreviation.Set("NYA");
    store::Teams(2).Abbreviation.Set("SF");
    store::TeamRecord& extra = store::Teams(201);
    extra.City.Set("Extra City");
    extra.Abbreviation.Set("XTR");
    extra.InLeague = 1;
    // The abbreviations were changed in memory; writing them keeps the team file in step before
    // the conversion runs.
    for (const int team : {1, 2, 201}) store::WriteTeamRecord(team);
  }

  // The answer is added at the end of the queue, so a test that has queued nothing itself gets a
  // yes to the tool's question. An empty string gives an export of the heading row alone.
  void Run(const std::string& lines) {
    std::ofstream(folder_ / kFirstFeedFile, std::ios::binary) << Header() + lines;
    talk_.Answers.push_back(true);
    ConvertFirstFeed(LeagueFolder(), talk_);
  }

  // Reads the file and not the table in memory. Player n is at index n - 1.
  std::vector<store::PlayerRecord> Players() const {
    const store::RecordFile file(folder_ / store::kPlayerFile, store::kPlayerRecordLength);
    std::vector<store::PlayerRecord> players;
    file.ReadAll(file.CountRecordsRounded(), players);
    return players;
  }

  store::TeamRecord Team(int team) const {
    return store::RecordFile(folder_ / store::kTeamFile, store::kTeamRecordLength).Read<store::TeamRecord>(team);
  }

  static bool OnRoster(const store::TeamRecord& t, int number) {
    for (int slot = 1; slot <= 100; ++slot) {
      if (t.Roster[slot] == number) return true;
    }
    return false;
  }

  fs::path folder_;
};

TEST(FirstFeedPlayerTest, InningsInBaseballNotationAndTeamCodes) {
  // The digit after the point counts outs, not tenths: 100.2 is 100 * 3 + 2 = 302 outs, and 7.1 is
  // 7 * 3 + 1 = 22.
  EXPECT_EQ(OutsOfInnings(100.2), 302);
  EXPECT_EQ(OutsOfInnings(7.1), 22);
  EXPECT_EQ(OutsOfInnings(0), 0);
  // Some codes have a league form of their own; the others pass through in capitals, so "sf" gives
  // "SF" and "BOS" stays as it is. Lower case must not stop a translation either, as "lad" shows.
  const std::pair<const char*, const char*> codes[] = {
      {"NYY", "NYA"}, {"lad", "LAN"}, {"NYM", "NYN"}, {"CWS", "CHA"}, {"CHC", "CHN"}, {"sf", "SF"}, {"BOS", "BOS"}};
  for (const auto& [code, league] : codes) EXPECT_EQ(LeagueTeamCode(code), league) << code;
}

TEST(FirstFeedPlayerTest, PitcherRoleMarksFollowHisStartsReliefAndSaves) {
  struct Case {
    int g, gs, sv;
    int starter, reliever, closer;
  };
  // The marks run from 0 to 2 and are set separately, so a pitcher may hold several: 4 starts in
  // 40 games give starter 1 beside reliever 2. Saves grade the closer, 30 giving 2 and 3 giving 1.
  // A pitcher without games gets no mark.
  const Case cases[] = {
      {10, 10, 0, 2, 0, 0},  // every game a start
      {60, 0, 30, 0, 2, 2},  // a closer
      {40, 4, 0, 1, 2, 0},   // a long man with a few starts
      {40, 0, 3, 0, 2, 1},   // a few saves
      {0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    store::PlayerRecord p;
    // The casts keep the low byte, so figures added to the table must not pass 255: 300 would
    // arrive as 44.
    p.Pitching[1].G = static_cast<std::uint8_t>(c.g);
    p.Pitching[1].GS = static_cast<std::uint8_t>(c.gs);
    p.Pitching[1].Sv = static_cast<std::uint8_t>(c.sv);
    SetPitcherRoleMarks(p);
    EXPECT_EQ(p.StarterRating, c.starter) << c.g << "/" << c.gs << "/" << c.sv;
    EXPECT_EQ(p.ReliefRating, c.reliever) << c.g << "/" << c.gs << "/" << c.sv;
    EXPECT_EQ(p.CloserRating, c.closer) << c.g << "/" << c.gs << "/" << c.sv;
  }
}

TEST_F(FirstFeedTest, PlayersArePlacedByTheirTranslatedCodesAndRated) {
  Run(Batter("Al", "Alpha", "NYY") + Batter("Bo", "Beta", "sf") + Pitcher("Cy", "Starter", "NYY", 10, 10, "100.2") +
      Pitcher("Di", "Reliever", "ZZZ", 30, 0, "7.1") + Batter("Ed", "Extra", "XTR") + Batter("Fi", "O/Neil", "NYY"));
  // Needed before the fixed indexes below. Message 0 is the question, 1 the last heading, and the
  // players follow from 2, so player n is message n + 1 and Di, the fourth, is number 5.
  ASSERT_GE(talk_.Said.size(), 6u);
  EXPECT_EQ(talk_.Said[1].Text, "Last Header:rf_pb");
  EXPECT_EQ(talk_.Said[2].Text, "Al Alpha");
  EXPECT_EQ(talk_.Said[5].Text, "Di Reliever");
  // Di's "ZZZ" belongs to no club, which makes him the one free agent, on team 99.
  EXPECT_EQ(talk_.Said.back().Text, "Done-Free Agents:  1");

  const std::vector<store::PlayerRecord> players = Players();
  ASSERT_EQ(players.size(), 6u);
  EXPECT_EQ(players[0].Team, 1);  // "NYY" is the club abbreviated "NYA"
  EXPECT_EQ(players[1].Team, 2);  // "SF" padded with a blank
  EXPECT_EQ(players[3].Team, 99);
  EXPECT_EQ(players[4].Team, 201);
  EXPECT_EQ(players[4].League, 1);
  EXPECT_EQ(players[0].Season, kFirstFeedSeason);
  // Rosters hold player numbers, which follow the order of the lines: Al is 1, Bo 2, Cy 3 and Ed
  // 5.
  EXPECT_TRUE(OnRoster(Team(1), 1));
  EXPECT_TRUE(OnRoster(Team(1), 3));
  EXPECT_TRUE(OnRoster(Team(2), 2));
  EXPECT_TRUE(OnRoster(Team(201), 5));  // clubs 201..240 have rosters too
  EXPECT_EQ(Team(1).Season, kFirstFeedSeason);
  EXPECT_EQ(Team(1).RealWins, 0);

  const store::PlayerRecord& starter = players[2];
  EXPECT_EQ(starter.Pitching[1].Outs, 302);
  EXPECT_EQ(players[3].Pitching[1].Outs, 22);
  // Ten starts in ten games, the first case of the role marks above, here reached through the
  // whole conversion.
  EXPECT_EQ(starter.StarterRating, 2);
  EXPECT_EQ(starter.ReliefRating, 0);
  EXPECT_EQ(starter.CloserRating, 0);
  EXPECT_EQ(starter.TargetInnings, 100);
  EXPECT_EQ(starter.DisplayWithPitchers, 1);
  EXPECT_EQ(starter.DisplayWithBatters, 0);
  EXPECT_EQ(players[0].DisplayWithBatters, 1);
  EXPECT_EQ(players[0].PhotoFile.Str(), "Alpha_Al.jpg");
  // The photo's name is built from the player's, and the slash in "O/Neil" would otherwise turn it
  // into a path with a folder in it.
  EXPECT_TRUE(store::IsPlainFileName(players[5].PhotoFile.Str())) << players[5].PhotoFile.Str();
  for (const store::PlayerRecord& p : players) {
    EXPECT_EQ(p.AvailableToMonth, 12);
    EXPECT_EQ(p.AvailableToDay, 31);
  }
}

TEST_F(FirstFeedTest, ANamesakeOfLastSeasonWithinItsAgesLendsFourRatings) {
  store::PlayerRecord old;
  old.FirstName.Set("Al");
  old.LastName.Set("Alpha");
  old.Bats.Set("R");
  old.Throws.Set("R");
  // The ratings 1 and 8 serve as markers: found on a new player, they show that he took them over
  // from last season's record.
  old.CatcherArm = old.DPPivot = old.HoldRunners = 1;
  old.OutfieldArm = 8;
  store::PlayerRecord older = old;
  older.FirstName.Set("Bo");
  older.LastName.Set("Beta");
  old.Age = 29;    // a year younger than now: lends
  older.Age = 34;  // four years older than now: does not
  // The converter looks for namesakes in the folder of the season before the feed's, so the old
  // player file has to be there before Run.
  const fs::path last = SeasonFolder(kFirstFeedSeason - 1);
  fs::create_directories(last);
  const std::vector<store::PlayerRecord> lastSeason{old, older};
  store::RecordFile(last / store::kPlayerFile, store::kPlayerRecordLength).RewriteAll<store::PlayerRecord>(lastSeason);

  // Both catch, play second and the outfield, so the team load keeps the ratings.
  const auto fielder = [](const std::string& first, const std::string& last) {
    // Both men are 30 now. Measured against that, 29 last season fits the same man a year on,
    // while 34 does not, though names and hands agree in both cases.
    return Line({{2, first}, {3, last}, {4, "NYY"}, {6, "30"}, {7, "R"}, {8, "R"}, {9, "120"}, {10, "400"},
                 {125, "20"}, {145, "20"}, {175, "20"}});
  };
  Run(fielder("Al", "Alpha") + fielder("Bo", "Beta"));
  const std::vector<store::PlayerRecord> players = Players();
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0].CatcherArm, 1);
  EXPECT_EQ(players[0].OutfieldArm, 8);
  EXPECT_EQ(players[0].DPPivot, 1);
  EXPECT_EQ(players[0].HoldRunners, 1);
  // Only the lent values are ruled out; what a player without a namesake is given instead is left
  // open here.
  EXPECT_NE(players[1].CatcherArm, 1);
  EXPECT_NE(players[1].OutfieldArm, 8);
  EXPECT_NE(players[1].DPPivot, 1);
  EXPECT_NE(players[1].HoldRunners, 1);
}

TEST_F(FirstFeedTest, AHeaderAloneEmptiesThePlayersAndTheRosters) {
  Run("");
  // The file must still exist, with no bytes in it, since file_size throws for a missing one.
  EXPECT_EQ(fs::file_size(store::ResolveFileName(folder_, store::kPlayerFile)), 0u);
  // Clubs from both number ranges are looked at, as the old rosters would otherwise point at
  // players who are gone.
  for (const int team : {1, 2, 3, 41, 201}) {
    for (int slot = 1; slot <= 100; ++slot) EXPECT_EQ(Team(team).Roster[slot], 0) << team;
  }
  EXPECT_EQ(talk_.Said.back().Text, "Done-Free Agents:  0");
}

TEST_F(FirstFeedTest, AFullRosterLeavesThePlayerOffAndNamesHim) {
  std::string lines;
  // One player more than the 100 slots. Number 100 takes the last slot, and number 101 finds none.
  for (int n = 1; n <= 101; ++n) lines += Batter("P" + std::to_string(n), "Many", "NYY");
  Run(lines);
  const store::TeamRecord club = Team(1);
  EXPECT_TRUE(OnRoster(club, 100));
  EXPECT_FALSE(OnRoster(club, 101));
  bool named = false;
  for (const auto& shown : talk_.Said) named = named || shown.Text.find("P101 Many") != std::string::npos;
  EXPECT_TRUE(named);
}

// The feed's players take the place of the league's in both tables: no
// extended record of a replaced player stays beside a new one.
TEST_F(FirstFeedTest, TheExtendedTableKeepsNoRowOfTheReplacedPlayers) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  // Fills the tables with the old league first, so that there are rows to replace. More than two
  // of them are needed, or a table that kept its surplus rows could not be told from one that
  // dropped them.
  store::ReadLeaguePlayers();
  ASSERT_GT(tables.LeaguePlayerCount, 2);
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) tables.LeaguePlayers2(n).Nickname.Set("Replaced");
  Run(Batter("Al", "Alpha", "NYY") + Batter("Bo", "Beta", "sf"));
  ASSERT_EQ(tables.LeaguePlayerCount, 2);
  // At most two rows, not exactly two: the table may hold fewer extended rows than there are
  // players.
  EXPECT_LE(tables.Players2.size(), 2u);
  // The encoded bytes are compared with those of a blank record, which catches a leftover in any
  // stored field and not just the nickname.
  const std::vector<std::uint8_t> empty = store::EncodeRecord(store::PlayerRecord2{});
  for (int n = 1; n <= 2; ++n) EXPECT_EQ(store::EncodeRecord(tables.LeaguePlayers2(n)), empty) << n;
}

// The files beside "BBPLAYER" go with it: at the league's next load a new
// player, a free agent whom no club's save writes anew among them, takes no
// nickname, salary or lines against opponents of the player whose number he
// was given.
TEST_F(FirstFeedTest, TheCompanionFilesKeepNoRecordOfTheReplacedPlayers) {
  store::PlayerRecord2 extended;
  extended.Nickname.Set("Replaced");
  store::PlayerRecord3 opponents;
  opponents.OppGames[1] = 7;
  // Marks records 1 and 2, the numbers the two new players will be given, in both companion files.
  for (int n = 1; n <= 2; ++n) {
    store::RecordFile(store::ResolveFileName(folder_, store::kPlayerFile2), store::kPlayerRecord2Length).Write(n, extended);
    store::RecordFile(store::ResolveFileName(folder_, store::kPlayerFile3), store::kPlayerRecord3Length).Write(n, opponents);
  }
  // Bo's code fits no club, so he covers the free agent whose record no club's save would renew.
  Run(Batter("Al", "Alpha", "NYY") + Batter("Bo", "Beta", "ZZZ"));
  const store::RecordFile file2(store::ResolveFileName(folder_, store::kPlayerFile2), store::kPlayerRecord2Length);
  const store::RecordFile file3(store::ResolveFileName(folder_, store::kPlayerFile3), store::kPlayerRecord3Length);
  for (int n = 1; n <= 2; ++n) {
    EXPECT_EQ(file2.Read<store::PlayerRecord2>(n).Nickname.Str(), "") << n;
    EXPECT_EQ(file3.Read<store::PlayerRecord3>(n).OppGames[1], 0) << n;
  }
}

TEST_F(FirstFeedTest, NoChangesNothing) {
  // Writes the export by hand because Run would queue a yes.
  std::ofstream(folder_ / kFirstFeedFile, std::ios::binary) << Header() + Batter("Al", "Alpha", "NYY");
  const auto before = fs::file_size(store::ResolveFileName(folder_, store::kPlayerFile));
  talk_.Answers.push_back(false);
  ConvertFirstFeed(LeagueFolder(), talk_);
  EXPECT_EQ(fs::file_size(store::ResolveFileName(folder_, store::kPlayerFile)), before);
  // The question is the only message: after a no, not even the last heading is shown.
  EXPECT_EQ(talk_.Said.size(), 1u);
}

}  // namespace
}  // namespace zephra::tools::data
