/*
 * Runs the historical import on an input folder that mixes the real "Teams.csv" with a few
 * invented player rows, then reads the built season's record files back and compares them field by
 * field. The row helpers make CSV text, the fixture writes it to the input folders, and the import
 * talks through talk_, whose answers are queued beforehand and whose messages are kept. Input and
 * answers must therefore be in place before the import starts. Most invented players stand for one
 * rule each, with figures chosen to make its result visible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "store/eras_parks/era_tables.h"
#include "store/league/address_book.h"
#include "store/records/league/era_record.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/league/schedule_record.h"
#include "store/records/players/player_record2.h"
#include "store/setup/folders_state.h"
#include "tools/data/seasons/season_tool_test.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/seasons/historical_import.h"
#include "tools/data/seasons/season_assembly.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;

// One CSV line of `items` items, the given 1-based columns filled.
std::string Line(int items, const std::map<int, std::string>& columns) {
  // Columns without an entry come out empty, and entries numbered past `items` are dropped.
  // Nothing is quoted, so a value holding a comma would shift every column after it. Line(3, {{2,
  // "x"}}) gives ",x," and a line end.
  std::string line;
  for (int c = 1; c <= items; ++c) {
    if (c > 1) line += ',';
    if (const auto found = columns.find(c); found != columns.end()) line += found->second;
  }
  return line + "\n";
}

// Each column gets a title, and none of them can pass for a year, a club id or a count. Header(3)
// gives "h1,h2,h3".
std::string Header(int items) {
  std::map<int, std::string> names;
  for (int c = 1; c <= items; ++c) names[c] = "h" + std::to_string(c);
  return Line(items, names);
}

// A birth year of 0 is written as the text "0", not left empty; the age checks rely on that.
std::string Person(const std::string& id, int born, const std::string& first, const std::string& last,
                   const std::string& bats, const std::string& throws) {
  return Line(24, {{1, id}, {2, std::to_string(born)}, {14, first}, {15, last}, {19, bats}, {20, throws}});
}

// A batting row of 1882: games, at-bats, hits and walks.
std::string Batting(const std::string& id, const std::string& team, int g, int ab, int h, int bb = 0) {
  // Column 3, the stint, is 1 on each row, so two rows of one man at one club differ only in their
  // counts. Column 14 gives no stolen bases and column 17, the strikeouts, stays empty: the era
  // test needs both to see the import supply the rates.
  return Line(22, {{1, id}, {2, "1882"}, {3, "1"}, {4, team}, {5, "AA"}, {6, std::to_string(g)},
                   {7, std::to_string(ab)}, {9, std::to_string(h)}, {14, "0"}, {16, std::to_string(bb)}});
}

std::string Pitching(const std::string& id, const std::string& team, int w, int outs, int k) {
  // Column 25, the batters faced, is 0, so the at-bats against a pitcher have to be worked out
  // from his outs and the fixed 40 hits. A count there would bring in another formula and change
  // the expected splits.
  return Line(30, {{1, id}, {2, "1882"}, {4, team}, {6, std::to_string(w)}, {8, "10"}, {13, std::to_string(outs)},
                   {14, "40"}, {17, "10"}, {18, std::to_string(k)}, {25, "0"}});
}

std::string Fielding(const std::string& id, const std::string& team, const std::string& position, int g, int po,
                     int a, int e, int dp, int pb = 0) {
  // One row covers one position, so a man with several positions takes several calls. Passed balls
  // are given only for the catcher's row.
  return Line(18, {{1, id}, {2, "1882"}, {4, team}, {6, position}, {7, std::to_string(g)}, {10, std::to_string(po)},
                   {11, std::to_string(a)}, {12, std::to_string(e)}, {13, std::to_string(dp)},
                   {14, std::to_string(pb)}});
}

// Holds what the tests share: SetUp supplies the real team rows, a test adds player tables and a
// schedule, and Import runs the tool. Tests that need no pitchers or fielders still write those
// files with a header alone.
class HistoricalImportTest : public SeasonToolTest {
 protected:
  // The base class goes first because it points the data root at the test's own drive, and the
  // input folder is asked for after that. The folder is made before the copy, since copy_file does
  // not create one.
  void SetUp() override {
    SeasonToolTest::SetUp();
    input_ = InputFolder(InputSet::HistoricalDatabase);
    fs::create_directories(input_);
    fs::copy_file(DatabankFile("Teams.csv"), input_ / "Teams.csv");
  }

  // Eleven batting rows belong to the season and one pitcher has no batting row, which makes 12
  // roster entries; the row of the other league's club must add none. The eleven rows hold 498
  // at-bats and the pitchers 50 strikeouts, so changing a count here also moves the era test's
  // rates.
  void WriteSyntheticRows() {
    WriteText(input_ / "People.csv",
              Header(24) + Person("twoteam01", 1850, "Tom", "Twoteam", "R", "R") +
                  Person("twice01", 1855, "Walt", "Twice", "L", "L") +
                  Person("pitchonl1", 1858, "Pete", "Pitcher", "R", "L") +
                  Person("switch01", 0, "Sam", "Switch", "B", "R") + Person("young01", 1872, "Yul", "Young", "R", "R") +
                  Person("righty01", 1850, "Rick", "Righty", "R", "R") +
                  Person("lefty01", 1850, "Lou", "Lefty", "L", "L") + Person("ofonly01", 1850, "Otto", "Outfield", "R", "R") +
                  Person("ofmixed01", 1850, "Mo", "Mixed", "R", "R") + Person("dh01", 1850, "Dee", "Hitter", "R", "R"));
    // The band of a batter's shares follows from at-bats over games plus one: righty01 has 64 / 21
    // = 3.05 and lefty01 has 50 / 31 = 1.61. Changing their games can therefore change their
    // expected splits.
    WriteText(input_ / "Batting.csv",
              Header(22) + Batting("twoteam01", "BL2", 10, 40, 10) + Batting("twoteam01", "CN2", 10, 40, 10) +
                  Batting("twice01", "BL2", 5, 20, 5) + Batting("twice01", "BL2", 6, 24, 6) +
                  Batting("switch01", "LS2", 10, 30, 9) + Batting("young01", "LS2", 10, 30, 9) +
                  Batting("righty01", "PH4", 20, 64, 20, 10) + Batting("lefty01", "PH4", 30, 50, 10, 10) +
                  Batting("ofonly01", "PT1", 100, 60, 15) + Batting("ofmixed01", "PT1", 60, 60, 15) +
                  Batting("dh01", "SL4", 40, 80, 15) +
                  Line(22, {{1, "nlplayer1"}, {2, "1882"}, {4, "CHN"}, {5, "NL"}, {6, "50"}, {7, "200"}}));
    WriteText(input_ / "Pitching.csv", Header(30) + Pitching("twice01", "BL2", 3, 90, 30) +
                                           Pitching("pitchonl1", "CN2", 4, 120, 20));
    // One man has the "OF" total alone, one has it beside a "LF" row, and one has a "DH" row
    // beside his catching, so each treatment of fielding rows is seen separately.
    WriteText(input_ / "Fielding.csv",
              Header(18) + Fielding("ofonly01", "PT1", "OF", 100, 200, 10, 5, 2) +
                  Fielding("ofmixed01", "PT1", "OF", 50, 90, 5, 3, 1) + Fielding("ofmixed01", "PT1", "LF", 10, 20, 1, 1, 0) +
                  Fielding("dh01", "SL4", "DH", 40, 10, 10, 1, 1) + Fielding("dh01", "SL4", "C", 35, 100, 20, 6, 2, 7));
    // Another league's visitor, even at a club of the season, is skipped;
    // "x" before a game is passed over.
    WriteText(InputFolder(InputSet::GameLogArchive) / "1882SKED.txt",
              "18820502,0,Tue,BL2,AA,1,CN2,AA,1,d,,\n"
              "x\n"
              "18820610,2,Sat,LS2,AA,2,PH4,AA,2,d,,\n"
              "18820611,1,Sun,CHN,NL,1,BL2,AA,3,d,,\n");
  }

  // Queues a yes for the tool's question, runs the first listed season alone and returns its
  // folder. The input must be written before the call; the later seasons are cut off because no
  // input for them is prepared.
  fs::path Import() {
    talk_.Answers.push_back(true);
    ImportHistoricalSeasons(talk_, std::span(kHistoricalSeasons).first(1));
    return SeasonFolder(1882, "AmericanAssociation");
  }

  // Gives the nth match in file order, counted from 1, or null when there are fewer. The count
  // goes down only after name and team have matched, so other men do not use it up. The pointer
  // leads into `players`, which the caller must keep alive.
  static const store::PlayerRecord* Find(const std::vector<store::PlayerRecord>& players, const std::string& last,
                                         int team, int nth = 1) {
    for (const store::PlayerRecord& p : players) {
      if (p.LastName.Str() == last && p.Team == team && --nth == 0) return &p;
    }
    return nullptr;
  }

  fs::path input_;
};

TEST_F(HistoricalImportTest, TheSeasonsTeamsComeFromTheRealTeamRowsInFileOrder) {
  WriteSyntheticRows();
  const fs::path folder = Import();
  EXPECT_EQ(folder.filename(), "BB1882AmericanAssociation");
  // A club's number is its place in this list, counted from 1. The id used in the tables ends up
  // in Nickname, while Abbreviation holds another code: Baltimore is "BL2" in the one and "BL5" in
  // the other.
  const char* ids[] = {"BL2", "CN2", "LS2", "PH4", "PT1", "SL4"};
  for (int team = 1; team <= 6; ++team) {
    const store::TeamRecord t = Team(folder, team);
    EXPECT_EQ(t.Nickname.Str(), ids[team - 1]);
    EXPECT_EQ(t.InLeague, 1);
    EXPECT_EQ(t.League, 3);
    EXPECT_EQ(t.Season, 1882);
  }
  // Number 7 is the first past the six clubs and must not count as a member of the league.
  EXPECT_NE(Team(folder, 7).InLeague, 1);
  const store::TeamRecord baltimore = Team(folder, 1);
  // The field keeps fifteen characters, so "Baltimore Orioles" loses its last two.
  EXPECT_EQ(baltimore.City.Str(), "Baltimore Oriol");
  EXPECT_EQ(baltimore.Abbreviation.Str(), "BL5");
  EXPECT_EQ(baltimore.RealWins, 19);
  EXPECT_EQ(baltimore.RealLosses, 54);
  EXPECT_EQ(baltimore.HomePark, 1);  // no park is named "Newington Park"
  const auto rules = store::RecordFile(folder / store::kRulesFile, store::kRulesRecordLength)
                         .Read<store::LeagueRulesRecord>(1);
  EXPECT_EQ(rules.League1Name.Str(), "American Association");
  const auto book = store::RecordFile(folder / store::kAddressBookFile, store::kAddressBookRecordLength)
                        .Read<store::AddressBookRecord>(1);
  EXPECT_EQ(book.LeagueName.Str(), "BB1882AmericanAssociation");
  ASSERT_FALSE(talk_.Said.empty());
  // The number brings its own leading blank, hence two spaces after the colon. The 12 are eleven
  // batting rows and one pitcher without a batting row.
  EXPECT_EQ(talk_.Said.back().Text, FolderText(folder) + ":  12 Players!");
}

TEST_F(HistoricalImportTest, EachRowMakesItsRosterEntryWithThePersonsFacts) {
  WriteSyntheticRows();
  const std::vector<store::PlayerRecord> players = Players(Import());
  ASSERT_EQ(players.size(), 12u);
  // Record numbers start at 1, so a player's index in the vector is one less than his PlayerId.
  for (std::size_t n = 0; n < players.size(); ++n) EXPECT_EQ(players[n].PlayerId, static_cast<int>(n + 1));

  // Rows for two teams: two players.
  ASSERT_NE(Find(players, "Twoteam", 1), nullptr);
  ASSERT_NE(Find(players, "Twoteam", 2), nullptr);
  // Two batting rows for one team: two entries, the pitching on the later.
  const store::PlayerRecord* first = Find(players, "Twice", 1);
  // A second match implies a first, so the null check on `later` covers both pointers. The 3 wins
  // may stand on one entry only, or the club's total would be doubled.
  const store::PlayerRecord* later = Find(players, "Twice", 1, 2);
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(first->Pitching[1].W, 0);
  EXPECT_EQ(later->Pitching[1].W, 3);
  EXPECT_EQ(later->DisplayWithPitchers, 1);
  // Only a pitching row: an entry from it, with his people data.
  const store::PlayerRecord* pitcher = Find(players, "Pitcher", 2);
  ASSERT_NE(pitcher, nullptr);
  EXPECT_EQ(pitcher->FirstName.Str(), "Pete");
  EXPECT_EQ(pitcher->Throws.Str(), "L");
  // The age is the season less the birth year: 1882 - 1858.
  EXPECT_EQ(pitcher->Age, 24);
  EXPECT_EQ(pitcher->Pitching[1].Outs, 120);
  // At-bats against him: outs / 3 x 2.77 + hits = 150.8.
  EXPECT_EQ(pitcher->SeasonAgainst.AB, 151);
  EXPECT_EQ(pitcher->Against(1, 1).AB, 42);  // left-handed: 0.28
  EXPECT_EQ(pitcher->Against(1, 1).H, 10);   // 0.255 of 40
  // The second part is what the first leaves, 40 - 10, so both together give back the season's
  // hits.
  EXPECT_EQ(pitcher->Against(1, 2).H, 30);
  // Bats "B" is "S"; a birth year of 0 or of the season minus 10 gives age 0.
  EXPECT_EQ(Find(players, "Switch", 3)->Bats.Str(), "S");
  EXPECT_EQ(Find(players, "Switch", 3)->Age, 0);
  EXPECT_EQ(Find(players, "Young", 3)->Age, 0);
  EXPECT_EQ(Find(players, "Twoteam", 1)->Age, 32);
  for (const store::PlayerRecord& p : players) {
    EXPECT_EQ(p.League, 3);
    EXPECT_EQ(p.Season, 1882);
    EXPECT_EQ(p.TeamMigrated, 251);
  }
}

TEST_F(HistoricalImportTest, BattingIsDividedByHandAndOutfieldGamesAreApportioned) {
  WriteSyntheticRows();
  const std::vector<store::PlayerRecord> players = Players(Import());
  // Bats R, 64 / 21 at-bats a game: .31 of the at-bats, .323 of the hits.
  const store::PlayerRecord& righty = *Find(players, "Righty", 4);
  // 0.31 x 64 = 19.84 is cut to 19, not rounded, and the other part takes the remaining 45. For
  // the hits, 0.323 x 20 = 6.46 gives 6.
  EXPECT_EQ(righty.Batting(1, 1).AB, 19);
  EXPECT_EQ(righty.Batting(1, 2).AB, 45);
  EXPECT_EQ(righty.Batting(1, 1).H, 6);
  EXPECT_EQ(righty.Batting(1, 1).BB, 3);
  // Bats L, 50 / 31: .22 and .202.
  const store::PlayerRecord& lefty = *Find(players, "Lefty", 4);
  // 0.22 x 50 gives 11 at-bats and 0.202 x 10 = 2.02 gives 2 hits; the other part gets the
  // remaining 39 and 8.
  EXPECT_EQ(lefty.Batting(1, 1).AB, 11);
  EXPECT_EQ(lefty.Batting(1, 2).AB, 39);
  EXPECT_EQ(lefty.Batting(1, 1).H, 2);
  EXPECT_EQ(lefty.Batting(1, 2).H, 8);

  // "OF" only: left and right 0.33 of each count, center the rest.
  const store::PlayerRecord& outfielder = *Find(players, "Outfield", 5);
  // These shares are rounded, unlike the batting splits: 5 errors x 0.33 = 1.65 gives 2 each to
  // left and right, and center keeps 5 - 2 - 2 = 1. Taking center as the rest makes the three
  // fields add up to the row.
  const int left[] = {outfielder.Fielding(7, 1).G, outfielder.Fielding(7, 1).PO, outfielder.Fielding(7, 1).A,
                      outfielder.Fielding(7, 1).E, outfielder.Fielding(7, 1).DP};
  const int center[] = {outfielder.Fielding(8, 1).G, outfielder.Fielding(8, 1).PO, outfielder.Fielding(8, 1).A,
                        outfielder.Fielding(8, 1).E, outfielder.Fielding(8, 1).DP};
  EXPECT_EQ(std::vector<int>(std::begin(left), std::end(left)), (std::vector<int>{33, 66, 3, 2, 1}));
  EXPECT_EQ(std::vector<int>(std::begin(center), std::end(center)), (std::vector<int>{34, 68, 4, 1, 0}));
  EXPECT_EQ(outfielder.Fielding(9, 1).G, 33);
  // Any left, center or right field games: the "OF" row is ignored.
  const store::PlayerRecord& mixed = *Find(players, "Mixed", 5);
  // His 10 games in left come from the "LF" row. A share of the 50 "OF" games would show up in
  // center and right, where he has no row.
  EXPECT_EQ(mixed.Fielding(7, 1).G, 10);
  EXPECT_EQ(mixed.Fielding(8, 1).G, 0);
  EXPECT_EQ(mixed.Fielding(9, 1).G, 0);
  // "DH" is ignored; a catcher's passed balls are kept.
  const store::PlayerRecord& catcher = *Find(players, "Hitter", 6);
  EXPECT_EQ(catcher.Fielding(2, 1).G, 35);
  EXPECT_EQ(catcher.PassedBalls[1], 7);
  // Summing the other eight positions shows that the 40 "DH" games were not moved to one of them.
  int otherGames = 0;
  for (int position = 1; position <= 9; ++position) otherGames += position == 2 ? 0 : catcher.Fielding(position, 1).G;
  EXPECT_EQ(otherGames, 0);
}

TEST_F(HistoricalImportTest, TheScheduleKeepsTheSeasonsGamesAndTheEraRowTheSeasonsRates) {
  WriteSyntheticRows();
  const fs::path folder = Import();
  const store::RecordFile schedule(folder / store::kDefaultScheduleFile, store::kScheduleRecordLength);
  // Four lines give two games, numbered 1 and 2 with no gap for the lines passed over.
  ASSERT_EQ(schedule.CountRecordsRounded(), 2);
  const auto first = schedule.Read<store::ScheduleRecord>(1);
  EXPECT_EQ(first.VisitorTeam, 1);
  EXPECT_EQ(first.HomeTeam, 2);
  EXPECT_EQ(first.Month, 5);
  EXPECT_EQ(first.Day, 2);
  EXPECT_EQ(first.GameOfDay, 1);  // item 2 "0"
  EXPECT_EQ(first.Status.Str(), "U");
  EXPECT_EQ(first.ManagerType[1].Str(), "C");
  const auto second = schedule.Read<store::ScheduleRecord>(2);
  EXPECT_EQ(second.VisitorTeam, 3);
  EXPECT_EQ(second.HomeTeam, 4);
  EXPECT_EQ(second.GameOfDay, 2);

  // No stolen bases: 39. No batters' strikeouts: the pitchers' 50 per 498
  // at-bats give 100 a thousand, filled in as at-bats x 0.1.
  const auto era = store::RecordFile(store::Folders().ProgramFolder / store::kEraFile, store::kEraRecordLength)
                       .Read<store::EraRecord>(store::EraRecordNumber(1882, 3));
  // The era row is read from the program folder, not from the season's own. The strikeout rate is
  // 50 / 498 x 1000 = 100.4, kept as 100.
  EXPECT_EQ(era.StolenBaseRate, 39);
  EXPECT_EQ(era.StrikeoutRate, 100);
  const std::vector<store::PlayerRecord> players = Players(folder);
  const store::PlayerRecord& righty = *Find(players, "Righty", 4);
  EXPECT_EQ(righty.SeasonBatting.K, 6);  // 64 x 0.1
  // 1.9 becomes 2 here, while the at-bats were cut; with the 4 of the other part this makes the
  // season's 6.
  EXPECT_EQ(righty.Batting(1, 1).K, 2);  // 19 x 0.1
  EXPECT_EQ(righty.Batting(1, 2).K, 4);
}

TEST_F(HistoricalImportTest, AClubPastItsHundredEntriesLeavesTheRestOffAndNamesThem) {
  std::string people = Header(24);
  std::string batting = Header(22);
  // One man more than a roster takes, all at the same club, so the limit is met by the last row
  // alone.
  for (int n = 1; n <= 101; ++n) {
    const std::string id = "many" + std::to_string(n);
    people += Person(id, 1850, "P" + std::to_string(n), "Many", "R", "R");
    batting += Batting(id, "BL2", 10, 30, 9);
  }
  WriteText(input_ / "People.csv", people);
  WriteText(input_ / "Batting.csv", batting);
  WriteText(input_ / "Pitching.csv", Header(30));
  WriteText(input_ / "Fielding.csv", Header(18));
  // A schedule without games is accepted, but the file has to exist or the tool stops before
  // building anything.
  WriteText(InputFolder(InputSet::GameLogArchive) / "1882SKED.txt", "");
  const fs::path folder = Import();
  EXPECT_EQ(Players(folder).size(), 100u);
  // Slot 100 holds record 100: places are given in input order, which leaves the 101st man without
  // one.
  EXPECT_EQ(Team(folder, 1).Roster[100], 100);
  // The player count is the closing message, so the names are looked for in the one before it.
  // Without two messages the unsigned index would wrap around.
  ASSERT_GE(talk_.Said.size(), 2u);
  EXPECT_NE(talk_.Said[talk_.Said.size() - 2].Text.find("many101 (BL5)"), std::string::npos);
}

TEST_F(HistoricalImportTest, NoToTheQuestionWritesNothing) {
  WriteSyntheticRows();
  talk_.Answers.push_back(false);
  // The full list can be passed although only 1882 has input: the refusal comes first, so no
  // message about missing files may follow the question.
  ImportHistoricalSeasons(talk_, kHistoricalSeasons);
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(talk_.Said[0].Text, "Create Seasons?");
  EXPECT_FALSE(fs::exists(ToolSeasonsFolder()));
}

TEST_F(HistoricalImportTest, AMissingInputFileStopsTheToolBeforeItsFirstWrite) {
  WriteSyntheticRows();
  // All other input is present and the answer is yes, so the missing schedule alone must stop the
  // tool.
  fs::remove(InputFolder(InputSet::GameLogArchive) / "1882SKED.txt");
  talk_.Answers.push_back(true);
  ImportHistoricalSeasons(talk_, std::span(kHistoricalSeasons).first(1));
  ASSERT_FALSE(talk_.Said.empty());
  EXPECT_NE(talk_.Said.back().Text.find("1882SKED.txt is missing!"), std::string::npos);
  EXPECT_FALSE(fs::exists(ToolSeasonsFolder()));
}

}  // namespace
}  // namespace zephra::tools::data
