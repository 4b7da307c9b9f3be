/*
 * Runs three import and check tools on small input files and compares the messages they say and
 * the records they store. The fixtures put input files where the tools look for them, RunTool
 * reports whether a tool finished or stopped, and results are read back from the record files on
 * disk. Stopped runs are checked as closely as finished ones: nothing may have been written by
 * then. Two plain tests cover the rules for names, team codes and season lengths without any
 * files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "generator/era_rows.h"
#include "generator/teams_csv.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/records/league/era_record.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/recording/counted_writes.h"
#include "tools/data/addons/caught_stealing_import.h"
#include "tools/data/addons/era_import.h"
#include "tools/data/addons/real_wins_check.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/negro_league/negro_fixture.h"
#include "tools/data/seasons/season_tool_test.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;
using test_negro::Line;

class AddonsTest : public SeasonToolTest {};

// The check is handed the real table and must say exactly two values. The write counter is created
// after the copy, so it covers the tool's run and not the test's own preparation.
TEST_F(AddonsTest, TheRealWinsCheckShowsTwoValuesOfTeamsCsvAndWritesNothing) {
  const fs::path input = InputFolder(InputSet::HistoricalDatabase);
  fs::create_directories(input);
  fs::copy_file(DatabankFile("Teams.csv"), input / "Teams.csv");
  const test::CountedWrites writes;
  ASSERT_TRUE(RunTool(talk_, [&] { CheckRealWinsLosses(talk_); }));
  ASSERT_EQ(talk_.Said.size(), 2u);
  EXPECT_EQ(talk_.Said[0].Text, "1871");
  EXPECT_EQ(talk_.Said[1].Text, "NA");
  EXPECT_EQ(writes.written, 0u);
}

// The league's players in "BBPLAYER" and two clubs in the team table.
class CaughtStealingTest : public SeasonToolTest {
 protected:
  // The four players cover the ways a row can match: 1 and 4 share a name but play for different
  // clubs, 2 is alone in his, and 3 has team 99, which is neither club and stands for a free
  // agent. Team 1's season is the 1950 that WriteRows uses to name the input file.
  void SetUp() override {
    SeasonToolTest::SetUp();
    folder_ = drive_ / "league";
    fs::create_directories(folder_);
    store::Folders().LeagueFolder = folder_;
    store::Teams(1).Season = 1950;
    store::Teams(1).Abbreviation.Set("NYN");
    store::Teams(2).Abbreviation.Set("SLN");
    AddPlayer(1, "Abe", "Ames", 1);
    AddPlayer(2, "Bud", "Berg", 2);
    AddPlayer(3, "Cal", "Cobb", 99);
    AddPlayer(4, "Abe", "Ames", 2);
  }

  // Writes record n of the player file with only names and team set, so the caught stealing count
  // starts at 0 and a later value must come from the import.
  void AddPlayer(int n, const std::string& first, const std::string& last, int team) {
    store::PlayerRecord p;
    p.FirstName.Set(first);
    p.LastName.Set(last);
    p.Team = static_cast<std::int16_t>(team);
    Players().Write(n, p);
  }

  // Opens the file anew at each call, so a read after the import sees what is on disk and not a
  // copy held by the test.
  store::RecordFile Players() const { return store::RecordFile(folder_ / store::kPlayerFile, store::kPlayerRecordLength); }
  int Caught(int n) const { return Players().Read<store::PlayerRecord>(n).BattingExtra[1].CS; }

  void WriteRows(const std::string& text) const { WriteText(CaughtStealingFile(1950), text); }

  fs::path folder_;
};

// Five rows and the header make the " 6" that is said. NYG becomes NYN and finds player 1, leaving
// his namesake on SLN at 0; Berg's 5 is replaced by the 6 of the row below. No Body matches
// nobody, but with 0 caught stealing his row does not stop the run.
TEST_F(CaughtStealingTest, RowsMatchByNameAndClubTheLaterRowStanding) {
  WriteRows("Name,Team,CS\nAbe Ames*,NYG,4\nBud Berg#,STL,5\nBud Berg,STL,6\nCal Cobb,FA,7\nNo Body,NYN,0\n");
  ASSERT_TRUE(RunTool(talk_, [&] { ImportCaughtStealing(LeagueFolder(), talk_); }));
  EXPECT_EQ(Caught(1), 4) << "a marked name and a translated code";
  EXPECT_EQ(Caught(4), 0) << "his namesake of another club";
  EXPECT_EQ(Caught(2), 6) << "the later row stands";
  EXPECT_EQ(Caught(3), 7) << "a free agent is searched among everyone";
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(talk_.Said[0].Text, " 6") << "the rows read, the header one of them";
}

// Dan Drew has 3 caught stealing and no player to give them to, so the run stops, naming him
// without the mark. No write is counted, which means every row is matched before the first record
// is stored; otherwise a failed run could leave half an import.
TEST_F(CaughtStealingTest, AnUnmatchedRowStopsBeforeAnyWrite) {
  WriteRows("Abe Ames,NYN,4\nDan Drew*,NYN,3\n");
  const test::CountedWrites writes;
  EXPECT_FALSE(RunTool(talk_, [&] { ImportCaughtStealing(LeagueFolder(), talk_); }));
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(talk_.Said[0].Text, "NOT FOUND IN OQS SEASON: Dan Drew");
  EXPECT_EQ(writes.written, 0u);
  EXPECT_EQ(Caught(1), 0);
}

// A mark is dropped only from the end of an item: "Abe*Ames" keeps its star. "STL*" becoming "SLN"
// shows that the mark goes before the code is translated, and a code with no translation, such as
// BOS, passes through unchanged.
TEST(CaughtStealingItems, MarksAndTeamCodes) {
  EXPECT_EQ(CaughtStealingItem("Abe Ames*"), "Abe Ames");
  EXPECT_EQ(CaughtStealingItem("Abe Ames#"), "Abe Ames");
  EXPECT_EQ(CaughtStealingItem("Abe*Ames"), "Abe*Ames");
  for (const auto& [from, to] : std::map<std::string, std::string>{
           {"NYG", "NYN"}, {"STL", "SLN"}, {"CHC", "CHN"}, {"WSH", "WAS"}, {"BOS", "BOS"}, {"STL*", "SLN"}}) {
    EXPECT_EQ(CaughtStealingTeam(from), to) << from;
  }
}

// The games are summed over the clubs, so they are divided by the teams before being matched to a
// schedule. In 1950, 152 * 8 games over 8 teams is 152 each, stored as 154; in 1999, 163 comes
// down to 162. Shortened seasons have lengths of their own, 108 giving 112 in 1981 and 115 giving
// 114 in 1994, while the 111 of 1884 stays.
TEST(EraSeasonGamesRule, GamesPerTeamAreRoundedToTheScheduleLengths) {
  struct Case {
    int season;
    double games;
    double teams;
    int stored;
  };
  for (const Case c : {Case{2005, 161 * 16, 16, 162}, Case{1950, 152 * 8, 8, 154}, Case{1999, 163 * 16, 16, 162},
                       Case{1908, 156 * 8, 8, 156}, Case{1972, 154 * 12, 12, 156}, Case{1981, 108 * 13, 13, 112},
                       Case{1994, 115 * 14, 14, 114}, Case{1995, 144 * 14, 14, 144}, Case{1884, 111, 1, 111}}) {
    EXPECT_EQ(EraSeasonGames(c.season, c.games, c.teams), c.stored) << c.season;
  }
}

// Era files written from the summed seasons of "Teams.csv".
class EraImportTest : public SeasonToolTest {
 protected:
  // The number of columns in a batting file, shared by the header and the rows so that they agree
  // in width.
  static constexpr int kBatting = 28;

  // Builds one batting line from column numbers and values. The extra count goes into two columns
  // at once, doubles (11) and the one behind the hit-by-pitch rate (25), so one number can test
  // two different limits. Doubles pass through std::to_string, so 1120 games are written as
  // "1120.000000" and the import has to read that form.
  static std::string BattingRow(int season, int teams, double games, double atBats, double hits, double extra = 0) {
    return Line(kBatting, {{1, std::to_string(season)}, {2, std::to_string(teams)}, {5, "4.5"},
                           {6, std::to_string(games)}, {8, std::to_string(atBats)}, {10, std::to_string(hits)},
                           {11, std::to_string(extra)}, {25, std::to_string(extra)}});
  }

  // Always writes all three files of a league, with a header alone where no rows are given,
  // because the import stops at a missing file but accepts an empty one.
  static void WriteLeague(const std::string& word, const std::string& batting, const std::string& pitching = "",
                          const std::string& fielding = "") {
    const fs::path folder = InputFolder(InputSet::EraFiles);
    WriteText(folder / (word + " Batting.csv"), test_negro::Header(kBatting) + batting);
    WriteText(folder / (word + " Pitching.csv"), test_negro::Header(33) + pitching);
    WriteText(folder / (word + " Fielding.csv"), test_negro::Header(21) + fielding);
  }

  static void WriteEmptyLeagues(const std::vector<std::string>& words) {
    for (const std::string& word : words) WriteLeague(word, "");
  }

  static fs::path EraFile() { return store::Folders().ProgramFolder / store::kEraFile; }
  // Takes league then season, while EraRecordNumber takes season then league; swapping them would
  // read another record without a compile error, both being integers.
  static store::EraRecord Row(int league, int season) {
    return store::RecordFile(EraFile(), store::kEraRecordLength)
        .Read<store::EraRecord>(store::EraRecordNumber(season, league));
  }
};

// Sums the real team table into era files, imports them, and expects the rates that the generator
// works out from the same totals. The two calculations are separate, so a change to one alone
// shows up here.
TEST_F(EraImportTest, TeamsCsvSummedGivesTheGeneratorsRates) {
  const std::vector<generator::TeamSeasonRow> rows = generator::ReadTeamsCsv(DatabankFile("Teams.csv"));
  std::map<std::pair<int, int>, int> teams;  // (league, season) -> clubs
  // The totals carry no count of clubs, so it is gathered here, one per team row. The import needs
  // it in column 2, where a season of 0 teams would stop the run.
  for (const generator::TeamSeasonRow& row : rows) ++teams[{generator::EraLeagueOf(row.LeagueCode), row.Season}];
  std::map<int, std::string> batting;
  std::map<int, std::string> pitching;
  const std::vector<generator::LeagueSeasonTotals> seasons = generator::SumLeagueSeasons(rows);
  for (const generator::LeagueSeasonTotals& t : seasons) {
    // A negative total is written as 0, so no negative count reaches the files.
    const auto n = [](long value) { return std::to_string(value < 0 ? 0 : value); };
    batting[t.League] += Line(kBatting, {{1, std::to_string(t.Season)}, {2, std::to_string(teams[{t.League, t.Season}])},
                                         {6, n(t.TeamGames)}, {8, n(t.AtBats)}, {10, n(t.Hits)}, {11, n(t.Doubles)},
                                         {12, n(t.Triples)}, {13, n(t.HomeRuns)}, {15, n(t.StolenBases)},
                                         {17, n(t.Walks)}, {18, n(t.Strikeouts)}});
    // Every pitching row has the same 3.5, so one constant is enough to check the earned run
    // average of each season compared below.
    pitching[t.League] += Line(33, {{1, std::to_string(t.Season)}, {6, "3.5"}});
  }
  WriteLeague("NL", batting[1], pitching[1]);
  WriteLeague("AL", batting[2], pitching[2]);
  WriteLeague("AA", batting[3], pitching[3]);
  WriteLeague("Union", batting[4], pitching[4]);
  WriteEmptyLeagues({"Federal", "Players"});
  ASSERT_TRUE(RunTool(talk_, [&] { ImportBaseballEraData(talk_); }));
  EXPECT_EQ(talk_.Said.back().Text, "DONE!");
  int compared = 0;
  for (const generator::LeagueSeasonTotals& t : seasons) {
    // Seasons past the end of the era file have no record to read, and those without at bats have
    // no rates to compare.
    if (t.Season > store::kLastEraFileSeason || t.AtBats <= 0) continue;
    const store::EraRecord expected = generator::MakeEraRecord(t);
    const store::EraRecord stored = Row(t.League, t.Season);
    const std::string at = std::to_string(t.League) + "/" + std::to_string(t.Season);
    EXPECT_DOUBLE_EQ(stored.HitsRate, expected.HitsRate) << at;
    EXPECT_DOUBLE_EQ(stored.DoublesRate, expected.DoublesRate) << at;
    EXPECT_DOUBLE_EQ(stored.TriplesRate, expected.TriplesRate) << at;
    EXPECT_DOUBLE_EQ(stored.HomeRunRate, expected.HomeRunRate) << at;
    EXPECT_DOUBLE_EQ(stored.WalkRate, expected.WalkRate) << at;
    EXPECT_DOUBLE_EQ(stored.StrikeoutRate, expected.StrikeoutRate) << at;
    EXPECT_DOUBLE_EQ(stored.StolenBaseRate, expected.StolenBaseRate) << at;
    EXPECT_DOUBLE_EQ(stored.EarnedRunAverage, 3.5) << at;
    ++compared;
  }
  // Guards against the loop passing because it skipped nearly everything.
  EXPECT_GT(compared, 250);
  // The stored name depends on the season as well as the league: league 5 is "Negro League" in
  // 1930 but "NoName" in 1960.
  EXPECT_EQ(Row(1, 1950).EraName.Str(), "National");
  EXPECT_EQ(Row(5, 1930).EraName.Str(), "Negro League");
  EXPECT_EQ(Row(5, 1960).EraName.Str(), "NoName");
  EXPECT_EQ(store::RecordFile(EraFile(), store::kEraRecordLength).CountRecordsRounded(), store::kEraFileRecords);
}

TEST_F(EraImportTest, MissingSeasonsTakeThePreviousSeasonOrLeagueOnes) {
  // The rows the files leave out keep what the table held: here nothing.
  for (int season = store::kFirstEraSeason; season <= store::kLastEraFileSeason; ++season) {
    for (int league = 1; league <= store::kEraLeagues; ++league) store::EraTable(league, season) = {};
  }
  // Only 1889, 2015 and 2016 are given for the NL. In 2016, 161 * 15 games over 15 teams is 161,
  // stored as 162. The extra 5000 over 81000 at bats is about 61.7 per thousand: above 50, so the
  // hit-by-pitch rate becomes 0, while the doubles rate keeps it.
  WriteLeague("NL", BattingRow(1889, 8, 140 * 8, 35000, 9100) + BattingRow(2015, 15, 162 * 15, 80000, 20000) +
                        BattingRow(2016, 15, 161 * 15, 81000, 21000, 5000),
              Line(33, {{1, "2016"}, {6, "4.2"}}));
  WriteLeague("AL", BattingRow(2016, 15, 162 * 15, 82000, 22000));
  WriteLeague("AA", BattingRow(1890, 8, 139 * 8, 36000, 9000), "", Line(21, {{1, "1890"}, {12, "1800"}}));
  WriteEmptyLeagues({"Federal", "Union", "Players"});
  ASSERT_TRUE(RunTool(talk_, [&] { ImportBaseballEraData(talk_); }));
  const store::EraRecord nl2016 = Row(1, 2016);
  EXPECT_EQ(nl2016.SeasonGames, 162);
  EXPECT_DOUBLE_EQ(nl2016.HitByPitchRate, 0) << "a rate above 50 is dropped";
  EXPECT_DOUBLE_EQ(nl2016.DoublesRate, 5000.0 / 81000 * 1000) << "a count rate keeps any size";
  const store::EraRecord nl2017 = Row(1, 2017);
  EXPECT_EQ(nl2017.SeasonGames, 162);
  EXPECT_DOUBLE_EQ(nl2017.HitsRate, nl2016.HitsRate) << "an NL season after 2016 takes the season before's";
  EXPECT_DOUBLE_EQ(nl2017.EarnedRunAverage, 4.2);
  // The filling runs on from season to season, so 2030 still has the rates of 2016, the last
  // season given.
  EXPECT_DOUBLE_EQ(Row(1, 2030).HitsRate, nl2016.HitsRate);
  const store::EraRecord aa1890 = Row(3, 1890);
  EXPECT_EQ(aa1890.SeasonGames, 139);
  // 1800 errors over 36000 at bats, times 1000, is a rate of 50.
  EXPECT_DOUBLE_EQ(aa1890.ErrorRate, 1800.0 / 36000 * 1000);
  EXPECT_EQ(aa1890.EraName.Str(), "American Association");
  // Before 2017 a gap is filled from league 1 of the same season, not from the season before. The
  // NL has no 1891 row, so both leagues stay at the cleared values there, although the AA has
  // 1890. For 1889 the AA does find the NL's row: 9100 / 35000 * 1000 = 260.
  const store::EraRecord aa1891 = Row(3, 1891);
  const store::EraRecord nl1891 = Row(1, 1891);
  EXPECT_EQ(nl1891.SeasonGames, 0) << "no league has the season";
  const store::EraRecord aa1889 = Row(3, 1889);
  EXPECT_DOUBLE_EQ(aa1889.HitsRate, 9100.0 / 35000 * 1000) << "an AA season missing takes league 1's";
  EXPECT_EQ(aa1889.SeasonGames, 140);
  EXPECT_EQ(aa1891.SeasonGames, 0);
  const store::EraRecord al2015 = Row(2, 2015);
  EXPECT_DOUBLE_EQ(al2015.HitsRate, Row(1, 2015).HitsRate) << "a missing league-season takes league 1's";
  EXPECT_EQ(al2015.SeasonGames, 162);
  EXPECT_EQ(Row(4, 2016).SeasonGames, 162);
  EXPECT_DOUBLE_EQ(Row(4, 2016).HitsRate, nl2016.HitsRate);
  EXPECT_EQ(aa1891.EraName.Str(), "NoName");
}

TEST_F(EraImportTest, AMissingFileOrASeasonOfNoTeamsStopsBeforeTheTableChanges) {
  WriteLeague("NL", BattingRow(2015, 15, 162 * 15, 80000, 20000));
  WriteLeague("AL", BattingRow(2015, 0, 162 * 15, 80000, 20000));
  // The Players files are left out from the start, yet the first run complains of the AL row. The
  // files are therefore read in turn, and a missing one is noticed only when its turn comes.
  WriteEmptyLeagues({"AA", "Federal", "Union"});
  const std::vector<std::uint8_t> before = store::RecordFile(EraFile(), store::kEraRecordLength).ReadWhole();
  const store::EraRecord inMemory = store::EraTable(1, 2015);
  EXPECT_FALSE(RunTool(talk_, [&] { ImportBaseballEraData(talk_); }));
  ASSERT_EQ(talk_.Said.size(), 1u);
  // The header counts as row 1, so the first season in the file is row 2.
  EXPECT_EQ(talk_.Said[0].Text, "A season of no teams (row 2 of AL Batting.csv)");
  fs::remove(InputFolder(InputSet::EraFiles) / "AL Batting.csv");
  WriteLeague("AL", BattingRow(2015, 15, 162 * 15, 80000, 20000));
  EXPECT_FALSE(RunTool(talk_, [&] { ImportBaseballEraData(talk_); }));
  EXPECT_NE(talk_.Said.back().Text.find("Players Batting.csv is missing!"), std::string::npos);
  // Compares the whole file byte for byte after both failed runs, and then the table in memory,
  // since a stopped import may change neither.
  EXPECT_EQ(store::RecordFile(EraFile(), store::kEraRecordLength).ReadWhole(), before);
  EXPECT_EQ(store::EraTable(1, 2015).HitsRate, inMemory.HitsRate);
}

}  // namespace
}  // namespace zephra::tools::data
