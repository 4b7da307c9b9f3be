/*
 * Tests tools that rewrite the player and club records of the open league: filling in ages, moving
 * on a year, limiting range ratings, taking ratings from another season and writing records back
 * unchanged. Prepared records go into the player file before a tool runs and are read back from it
 * afterwards. Where a tool needs another season, a small player file is first written into that
 * season's folder. Raw file contents are compared where a refused or neutral run must leave the
 * files as they were.
 */
#include "tools/data/maintenance/player_maintenance.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "tools/data/kit/input_folders.h"

namespace zephra::tools::data {
namespace {

class PlayerMaintenanceTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    number_ = store::Teams(1).Roster[1];
    ASSERT_GT(number_, 0);
  }

  // Sets name and age only. The ratings stay at 0, which the ratings import takes as having no
  // value to give.
  static store::PlayerRecord Named(const char* first, const char* last, int age) {
    store::PlayerRecord p;
    p.FirstName = first;
    p.LastName = last;
    // The field is a single byte; the ages used here, 0 to 40, fit it.
    p.Age = static_cast<std::uint8_t>(age);
    return p;
  }

  // Creates the season's folder if need be and stores the players in the order given. Tools look
  // players up by name, so a player's number here may differ from the league's: Quill is 3 in the
  // league and 2 in the season before.
  static void WriteSeason(int season, const std::vector<store::PlayerRecord>& players) {
    const std::filesystem::path folder = SeasonFolder(season);
    std::filesystem::create_directories(folder);
    store::RecordFile file(folder / store::kPlayerFile, store::kPlayerRecordLength);
    // Record numbers start at 1 and the list at 0, hence the added 1.
    for (std::size_t i = 0; i < players.size(); ++i) file.Write(static_cast<long>(i) + 1, players[i]);
  }

  static void Put(int number, const store::PlayerRecord& p) { store::WritePlayer(number, p); }

  int number_ = 0;
};

TEST_F(PlayerMaintenanceTest, MissingAgesComeFromTheSeasonBeforeOrAfter) {
  // The neighbouring seasons are worked out from the club's own, so the test doesn't depend on the
  // year of the demo league.
  const int season = store::Teams(1).Season;
  Put(1, Named("Quen", "Varrow", 0));
  Put(2, Named("Dale", "Orbin", 0));
  Put(3, Named("Ada", "Quill", 0));
  Put(4, Named("Cal", "Ostry", 0));
  WriteSeason(season - 1, {Named("Quen", "Varrow", 27), Named("A.", "Quill", 30)});
  // Varrow is in both seasons with ages that disagree: 27 a year earlier gives 28, while 40 a year
  // later would give 39. Orbin is only in the later season, so his age is counted back from 27 to
  // 26.
  WriteSeason(season + 1, {Named("Quen", "Varrow", 40), Named("Dale", "Orbin", 27)});

  CorrectMissingAges(LeagueFolder(), talk_);

  EXPECT_EQ(store::ReadPlayer(1).Age, 28) << "the season before comes first";
  EXPECT_EQ(store::ReadPlayer(2).Age, 26);
  EXPECT_EQ(store::ReadPlayer(3).Age, 31) << "by the first initial";
  EXPECT_EQ(store::ReadPlayer(4).Age, 0) << "found nowhere";
  EXPECT_EQ(talk_.Said.back().Text, "DONE!");
}

TEST_F(PlayerMaintenanceTest, TheNewYearMovesClubsAndPlayersOnASeason) {
  store::PlayerRecord p = store::ReadPlayer(number_);
  p.Age = 30;
  // Set by hand, so the 1986 expected below must come from the player's own field, whatever season
  // the club is in.
  p.Season = 1985;
  p.AvailableToMonth = 7;
  Put(number_, p);
  const int season = store::Teams(1).Season;

  AdvanceLeagueYear(LeagueFolder());

  const store::PlayerRecord after = store::ReadPlayer(number_);
  EXPECT_EQ(after.Age, 31);
  EXPECT_EQ(after.Season, 1986);
  EXPECT_EQ(after.AvailableToMonth, 12);
  // The tool changes the folder's files, so the clubs are loaded again before their season is
  // compared with the one noted before the run.
  store::LoadLeagueTeams();
  EXPECT_EQ(store::Teams(1).Season, season + 1);
}

TEST_F(PlayerMaintenanceTest, RangeRatingsAreCappedByGamesAndKeptBelowThePrimaryPositions) {
  store::PlayerRecord p = store::ReadPlayer(1);
  // Every position starts with no games and a rating of 7, so nothing of the demo player's own
  // fielding decides the result. Positions left like this have to end at 0.
  for (int position = 1; position <= 9; ++position) {
    p.Fielding(position, 1).G = 0;
    p.Range[position] = 7;
  }
  // With 150 games shortstop is the primary position and keeps its 4, which then limits the
  // others. Third base has enough games to escape the games cap but drops from 6 to 3 to stay
  // below 4. Second base is cut from 5 to 3 by its 3 games and is then low enough already.
  p.Fielding(6, 1).G = 150;
  p.Range[6] = 4;
  p.Fielding(5, 1).G = 45;
  p.Range[5] = 6;
  p.Fielding(4, 1).G = 3;
  p.Range[4] = 5;
  Put(1, p);

  CorrectOldSeasonRanges(LeagueFolder());

  const store::PlayerRecord after = store::ReadPlayer(1);
  EXPECT_EQ(after.Range[6], 4) << "the primary position";
  EXPECT_EQ(after.Range[5], 3) << "45 games: no cap, then below the shortstop's 4";
  EXPECT_EQ(after.Range[4], 3) << "3 games: capped at 3";
  EXPECT_EQ(after.Range[8], 0) << "no games";
}

TEST_F(PlayerMaintenanceTest, RatingsComeFromTheEarlierSeasonWhereItHasThem) {
  store::PlayerRecord p = store::ReadPlayer(number_);
  p.Range[5] = 4;
  p.Range[6] = 5;
  p.OutfieldArm = 3;
  Put(number_, p);
  store::PlayerRecord source = Named("", "", 0);
  // The names are copied from the league's record so that the season's player is recognised as the
  // same man.
  source.FirstName = p.FirstName;
  source.LastName = p.LastName;
  source.Range[5] = 8;
  source.OutfieldArm = 6;
  WriteSeason(2009, {source});
  const std::string before = test::ReadRaw(store::Folders().LeagueFolder / store::kPlayerFile);

  // Nothing is queued, so the question counts as answered no and the player file must keep its
  // contents.
  EXPECT_FALSE(ImportPreviousSeasonRatings(LeagueFolder(), talk_));
  EXPECT_EQ(test::ReadRaw(store::Folders().LeagueFolder / store::kPlayerFile), before);
  talk_.Answers = {true};
  ASSERT_TRUE(ImportPreviousSeasonRatings(LeagueFolder(), talk_));

  const store::PlayerRecord after = store::ReadPlayer(number_);
  EXPECT_EQ(after.Range[5], 8);
  EXPECT_EQ(after.Range[6], 5) << "the source's 0 leaves it";
  EXPECT_EQ(after.OutfieldArm, 6);
}

// The parks correction writes the folder's players and in-league club
// records back through their layouts: the files stay byte for byte, and a
// club record changed only in memory takes the file's again.
TEST_F(PlayerMaintenanceTest, ThePlayerAndClubRecordsAreWrittenBackAsTheFolderHoldsThem) {
  const std::string players = test::ReadRaw(LeagueFolder() / store::kPlayerFile);
  const std::string clubs = test::ReadRaw(LeagueFolder() / store::kTeamFile);
  // Copied into a string of its own, because the name in memory is replaced on the next line.
  const std::string city(store::Teams(1).City.Str());
  // Changed in memory alone. If the tool wrote the clubs from memory, this name would reach the
  // club file and the comparison of its contents would fail.
  store::Teams(1).City = "Nowhere";
  RewritePlayerAndTeamRecords(LeagueFolder());
  EXPECT_EQ(store::Teams(1).City.Str(), city);
  EXPECT_EQ(test::ReadRaw(LeagueFolder() / store::kPlayerFile), players);
  EXPECT_EQ(test::ReadRaw(LeagueFolder() / store::kTeamFile), clubs);
}

}  // namespace
}  // namespace zephra::tools::data
