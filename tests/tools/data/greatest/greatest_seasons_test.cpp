/*
 * Checks the tool that picks a player's best season out of a catalog file and writes the picks as
 * a player file in a folder of their own. A test writes a small catalog, queues the answer to the
 * confirming question in talk_, runs the tool and reads the result back from disk. The fixture
 * also fills an open league's player file and the shared player table with marker data, so a tool
 * that disturbed either would be noticed. Direct calls pass a third argument that matches the
 * number of records in the test's catalog.
 */
#include "tools/data/greatest/greatest_seasons.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/catalog_season.h"
#include "support/files/raw_file.h"
#include "tools/data/catalog/catalog_builder.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/seasons/season_tool_test.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;

// A right fielder's season as the catalog holds it: at-bats and hits split
// evenly between the two hands.
store::PlayerRecord Fielder(const std::string& first, const std::string& last, int season, int hits) {
  store::PlayerRecord r = test::CatalogSeason(first, last, season);
  r.Age = 27;
  r.League = 1;
  r.Team = 5;
  r.OldTeamNumber = 5;
  r.TeamMigrated = 251;
  r.OriginalTeam.Set("BOS");
  r.OriginalTeamMarker = 99;
  r.PlayerId = 77;
  r.BattingExtra[1].G = 150;
  r.Fielding(9, 1).G = 150;
  r.SeasonBatting.AB = 560;
  r.SeasonBatting.H = static_cast<std::int16_t>(hits);
  // Integer division drops the remainder, so the splits need not add up to the season: 190 hits
  // give 23 home runs here but 11 in each split, 22 together.
  r.SeasonBatting.HR = static_cast<std::int16_t>(hits / 8);
  r.SeasonBatting.BB = 60;
  for (int split = 1; split <= 2; ++split) {
    store::BattingStatLine& line = r.Batting(1, split);
    line.AB = 280;
    // The callers pass even hit totals, so the two halves add up to the season exactly, as 95 and
    // 95 do for 190.
    line.H = static_cast<std::int16_t>(hits / 2);
    line.HR = static_cast<std::int16_t>(hits / 16);
    line.BB = 30;
  }
  return r;
}

// Keeps a stand-by league open while the tool runs. The tool works on the catalog, so neither this
// league's file nor the table in memory may change.
class GreatestSeasonsTest : public SeasonToolTest {
 protected:
  void SetUp() override {
    SeasonToolTest::SetUp();
    league_ = DataRoot() / "seasons" / "BB1990";
    fs::create_directories(league_);
    store::Folders().LeagueFolder = league_;
    // The text is as long as two player records of 1200 bytes, matching the two players in the
    // table below. Its content is no real record; the tests compare it byte for byte.
    WriteText(league_ / store::kPlayerFile, std::string(2400, 'x'));
    store::PlayerTables().Players.assign(2, store::PlayerRecord{});
    // The name marks the table: if the tool left its own players loaded, this entry would be
    // replaced or the count would differ.
    store::PlayerTables().Players[1].LastName.Set("Kept");
    store::PlayerTables().LeaguePlayerCount = 2;
  }

  static void WriteCatalog(const std::vector<store::PlayerRecord>& records) {
    fs::create_directories(CatalogFile().parent_path());
    store::RecordFile catalog(CatalogFile(), store::kPlayerRecordLength);
    // Record numbers start at 1 while the vector starts at 0, hence the added one. Tests rely on
    // this when they read record 1 back as the first season they listed.
    for (std::size_t i = 0; i < records.size(); ++i) catalog.Write(static_cast<long>(i) + 1, records[i]);
  }

  std::vector<store::PlayerRecord> Written() const {
    std::vector<store::PlayerRecord> players;
    const store::RecordFile file(GreatestSeasonsFile(), store::kPlayerRecordLength);
    // The count takes whole records, so a partial record at the end would not show up here; the
    // picking test therefore checks the file size as well.
    file.ReadAll(file.CountRecordsWhole(), players);
    return players;
  }

  fs::path league_;
};

TEST_F(GreatestSeasonsTest, ACatalogOneRecordShortOfTheMinimumIsMissingAndNothingIsWritten) {
  struct Case {
    int records;
    const char* message;
  };
  // The two cases sit on either side of the limit: one record fewer is refused, the exact minimum
  // is accepted and finishes with no picks.
  const Case cases[] = {{kGreatestCatalogMinimum - 1, "Missing Catalog!"}, {kGreatestCatalogMinimum, "Done - 0 Players!"}};
  for (const Case& c : cases) {
    // Clears the output of the previous case, since a file left behind would make the existence
    // check below meaningless.
    fs::remove_all(GreatestSeasonsFile().parent_path());
    fs::create_directories(CatalogFile().parent_path());
    // Empty seasons, none of them eligible.
    { std::ofstream(CatalogFile(), std::ios::binary | std::ios::trunc); }
    // Growing the empty file fills it with zero bytes, which gives the wanted number of records
    // without building them one by one.
    fs::resize_file(CatalogFile(), static_cast<std::uintmax_t>(c.records) * store::kPlayerRecordLength);
    talk_.Said.clear();
    talk_.Answers = {true};
    ASSERT_TRUE(RunTool(talk_, [&] { Create100GreatestSeasonsCommandClick(talk_); }));
    // Both cases ask the question first and then give one result, so a catalog that is too short
    // is reported after the user has confirmed.
    ASSERT_EQ(talk_.Said.size(), 2u) << c.records;
    EXPECT_EQ(talk_.Said[0].Text, "Create BB-Baseball-1001 Greatest Individual Seasons?");
    EXPECT_EQ(talk_.Said[0].Title, "Confirm!");
    EXPECT_EQ(talk_.Said[1].Text, c.message);
    EXPECT_EQ(fs::exists(GreatestSeasonsFile()), c.records >= kGreatestCatalogMinimum) << c.records;
  }
  // The accepted case ran last and leaves a file without records: no eligible season means an
  // empty file, not a missing one.
  EXPECT_EQ(fs::file_size(GreatestSeasonsFile()), 0u);
  EXPECT_EQ(test::ReadRaw(league_ / store::kPlayerFile), std::string(2400, 'x'));
}

TEST_F(GreatestSeasonsTest, NoChangesNothing) {
  WriteCatalog({Fielder("Al", "Able", 1950, 180)});
  talk_.Answers = {false};
  CreateGreatestSeasons(talk_, CatalogFile(), 1);
  // The single message is the question itself; after a No the tool ends without a closing message.
  EXPECT_EQ(talk_.Said.size(), 1u);
  EXPECT_FALSE(fs::exists(GreatestSeasonsFile()));
}

TEST_F(GreatestSeasonsTest, PicksGoToTheirOwnFolderAsFreeAgentsNumberedInPickingOrder) {
  // The better season first, so a score the ratings did not give would hand
  // the tie to the later one.
  const std::vector<store::PlayerRecord> catalog = {
      Fielder("Al", "Able", 1950, 190), Fielder("Al", "Able", 1951, 120), Fielder("Bo", "Baker", 1960, 150),
      Fielder("Old", "Timer", 1900, 200), Fielder("Cy", "Strike", 1994, 200)};
  // Five seasons lead to three picks: Able's 120-hit season loses to his 190-hit one, and Timer's
  // 1900 season is passed over despite its 200 hits.
  WriteCatalog(catalog);
  talk_.Answers = {true};
  ASSERT_TRUE(RunTool(talk_, [&] { CreateGreatestSeasons(talk_, CatalogFile(), 5); }));
  EXPECT_EQ(talk_.Said.back().Text, "Done - 3 Players!");

  const std::vector<store::PlayerRecord> written = Written();
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(fs::file_size(GreatestSeasonsFile()), 3u * store::kPlayerRecordLength);
  EXPECT_EQ(GreatestSeasonsFile().parent_path().filename(), "BB-Baseballs-1001 Greatest Individual Seasons");
  EXPECT_EQ(GreatestSeasonsFile().parent_path().parent_path(), ToolSeasonsFolder());
  // Strike has the most hits of the three but comes last, so the order cannot be read as a ranking
  // by hits.
  const std::array<std::pair<const char*, int>, 3> order{{{"Able", 1950}, {"Baker", 1960}, {"Strike", 1994}}};
  for (std::size_t i = 0; i < written.size(); ++i) {
    const store::PlayerRecord& r = written[i];
    EXPECT_EQ(r.LastName.Str(), order[i].first);
    EXPECT_EQ(r.Season, order[i].second);
    EXPECT_EQ(r.Team, 99);
    EXPECT_EQ(r.OldTeamNumber, 99);
    EXPECT_EQ(r.TeamMigrated, 251);
    EXPECT_EQ(r.PlayerId, static_cast<int>(i) + 1);
    // The rest as the catalog holds it.
    store::PlayerRecord expected = i == 0 ? catalog[0] : i == 1 ? catalog[2] : catalog[4];
    // Team, old team and player number are the fields the tool changes. TeamMigrated needs no line
    // here because Fielder already sets the 251 that is expected.
    expected.Team = 99, expected.OldTeamNumber = 99, expected.PlayerId = static_cast<std::int16_t>(i + 1);
    // Comparing the encoded bytes covers the fields not named above, so a value lost while copying
    // a season would fail here.
    EXPECT_EQ(store::EncodeRecord(r), store::EncodeRecord(expected)) << i;
  }
  // The active league and its player table as they were.
  EXPECT_EQ(test::ReadRaw(league_ / store::kPlayerFile), std::string(2400, 'x'));
  // Size, count and marker together show that the table still describes the open league after the
  // tool has read its catalog.
  ASSERT_EQ(store::PlayerTables().Players.size(), 2u);
  EXPECT_EQ(store::PlayerTables().LeaguePlayerCount, 2);
  EXPECT_EQ(store::PlayerTables().Players[1].LastName.Str(), "Kept");
}

TEST_F(GreatestSeasonsTest, ASeasonTheRatingsCannotValueScoresNothingNotTheSeasonBeforeIt) {
  store::PlayerRecord unvalued = Fielder("Bo", "Baker", 1950, 190);
  // Apart from the name, league 0 is the one difference from Able's season, so the order of the
  // picks depends on how the missing value is scored.
  unvalued.League = 0;
  WriteCatalog({Fielder("Al", "Able", 1950, 190), unvalued});
  talk_.Answers = {true};
  ASSERT_TRUE(RunTool(talk_, [&] { CreateGreatestSeasons(talk_, CatalogFile(), 2); }));
  const std::vector<store::PlayerRecord> written = Written();
  // A season without a value is still written; it just ranks behind the one that has a value.
  ASSERT_EQ(written.size(), 2u);
  // With the first season's value left over, the later one would win the tie.
  EXPECT_EQ(written[0].LastName.Str(), "Able");
  EXPECT_EQ(written[1].LastName.Str(), "Baker");
}

TEST_F(GreatestSeasonsTest, AFixedFirstNameIsWrittenBackToTheCatalogAndKeysThePlayer) {
  // Two spellings of one player: once fixed, the better season is his only pick.
  WriteCatalog({Fielder("Bil", "Able", 1950, 190), Fielder("Bill", "Able", 1952, 150), Fielder("Bo", "Baker", 1960, 150)});
  // Holds the raw bytes from record 2 onward, taken before the run, to prove later that the fix
  // rewrites the first record and leaves the others alone.
  const std::string kept = test::ReadRaw(CatalogFile()).substr(store::kPlayerRecordLength);
  const std::array<FirstNameFix, 1> fixes{{{{"Bil", "Able"}, "Bill"}}};
  talk_.Answers = {true};
  // The first of the three lists carries the first-name fix; the other two stay empty. Without the
  // fix, Bil and Bill would count as two players and give three picks instead of two.
  ASSERT_TRUE(RunTool(talk_, [&] { CreateGreatestSeasons(talk_, CatalogFile(), 3, {fixes, {}, {}}); }));
  const std::vector<store::PlayerRecord> written = Written();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].FirstName.Str() + " " + std::to_string(written[0].Season), "Bill 1950");
  EXPECT_EQ(written[1].LastName.Str(), "Baker");

  const store::RecordFile catalog(CatalogFile(), store::kPlayerRecordLength);
  EXPECT_EQ(catalog.Read<store::PlayerRecord>(1).FirstName.Str(), "Bill");
  EXPECT_EQ(test::ReadRaw(CatalogFile()).substr(store::kPlayerRecordLength), kept);
}

}  // namespace
}  // namespace zephra::tools::data
