/*
 * Exercises the upkeep passes that run over the whole player file: resting pitchers, restoring the
 * opening status, deleting injuries and clearing original teams. A player's data is split between
 * two files that share one record number, and pitch counts by date lie in a third, so the tests
 * prepare and read back the files a pass touches. The date-dropping step is also tested on records
 * in memory.
 */
#include <gtest/gtest.h>

#include <vector>

#include "store/records/players/player_record2.h"
#include "teams/league_tools/league_tools_test.h"
#include "teams/league_tools/player_upkeep.h"

namespace zephra::teams {
namespace {

using test::LeagueToolsTest;

TEST_F(LeagueToolsTest, TwoDaysOfRestMoveUsageTwoDaysOlder) {
  const int n = FirstRostered(1);
  ChangePlayer(n, [](store::PlayerRecord& p) {
    p.RecentPitchCounts = {};
    // Slot 1 is the most recent day. Two days of rest move the 10 from slot 1 to slot 3 and the 20
    // from slot 2 to slot 4, and fill the first two slots with zero.
    for (int k = 1; k <= 4; ++k) p.RecentPitchCounts[k] = static_cast<std::uint8_t>(10 * k);
    p.ConsecutiveGamesCaught = 7;
  });
  RestPitchers(2);
  const store::PlayerRecord p = Player(n);
  EXPECT_EQ(p.RecentPitchCounts[1], 0);
  EXPECT_EQ(p.RecentPitchCounts[2], 0);
  EXPECT_EQ(p.RecentPitchCounts[3], 10);
  EXPECT_EQ(p.RecentPitchCounts[4], 20);
  EXPECT_EQ(p.ConsecutiveGamesCaught, 0);
}

// Counts in two records up to June 14; each day of rest takes the league's latest date.
TEST(PitchCountRest, EachDayOfRestDropsTheLeaguesLatestDate) {
  struct Case {
    int days;
    int june14, june13, june12, may31;
  };
  // The dates are spread over both records, so the latest one must be sought across the two: June
  // 14 is in the first, June 13 in the second. Days without a count cost no rest, so the fourth
  // day goes straight from June 12 to May 31.
  const Case cases[] = {
      {0, 90, 30, 50, 20},
      {1, 0, 30, 50, 20},
      {2, 0, 0, 50, 20},
      {4, 0, 0, 0, 0},
      {5, 0, 0, 0, 0},  // nothing left to drop
  };
  for (const Case& c : cases) {
    std::vector<store::PitchCountRecord> records(2);
    records[0].PitchesOnDate(6, 14) = 90;
    records[0].PitchesOnDate(6, 12) = 50;
    records[1].PitchesOnDate(6, 13) = 30;
    records[1].PitchesOnDate(5, 31) = 20;
    // The result follows the days asked for and not the dates found: five days over four dates
    // still return true.
    EXPECT_EQ(DropLatestPitchCountDates(records, c.days), c.days > 0) << c.days;
    EXPECT_EQ(records[0].PitchesOnDate(6, 14), c.june14) << c.days;
    EXPECT_EQ(records[1].PitchesOnDate(6, 13), c.june13) << c.days;
    EXPECT_EQ(records[0].PitchesOnDate(6, 12), c.june12) << c.days;
    EXPECT_EQ(records[1].PitchesOnDate(5, 31), c.may31) << c.days;
  }
}

TEST_F(LeagueToolsTest, RestClearsThePitchCountFilesLatestDay) {
  store::RecordFile counts(File(store::kPitchCountFile), store::kPitchCountRecordLength);
  store::PitchCountRecord record;
  record.PitchesOnDate(6, 14) = 90;
  record.PitchesOnDate(6, 13) = 40;
  // Record 3 is used so that the pass has to go beyond the start of the file.
  counts.Write(3, record);
  RestPitchers(1);
  const auto after = counts.Read<store::PitchCountRecord>(3);
  EXPECT_EQ(after.PitchesOnDate(6, 14), 0);
  EXPECT_EQ(after.PitchesOnDate(6, 13), 40);
}

// The restored opening status also decides the active flag.
TEST_F(LeagueToolsTest, OriginalStatusComesBackWithItsActiveFlag) {
  struct Case {
    int copy;
    int status;
    int inactive;
  };
  // Status 0 comes back as active and 99 as inactive. Any other copy, here 5, is not taken over as
  // it stands but becomes 0, and the player is active.
  const Case cases[] = {{0, 0, 0}, {99, 99, 1}, {5, 0, 0}};
  store::RecordFile extended(File(store::kPlayerFile2), store::kPlayerRecord2Length);
  for (int i = 0; i < 3; ++i) {
    auto x = extended.Read<store::PlayerRecord2>(i + 1);
    x.Field4545 = static_cast<std::uint8_t>(cases[i].copy);
    extended.Write(i + 1, x);
    ChangePlayer(i + 1, [&](store::PlayerRecord& p) {
      // Both fields start out wrong, the status at 7 and the flag at the opposite of what is
      // expected, so a pass that skipped a player would be noticed.
      p.Field1090 = 7;
      p.Inactive = static_cast<std::uint8_t>(1 - cases[i].inactive);
    });
  }
  SetAllPlayersOriginalActive();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Player(i + 1).Field1090, cases[i].status) << cases[i].copy;
    EXPECT_EQ(Player(i + 1).Inactive, cases[i].inactive) << cases[i].copy;
  }
}

TEST_F(LeagueToolsTest, InjuriesOfTeamPlayersAreDeleted) {
  const int n = FirstRostered(41);
  ChangePlayer(n, [](store::PlayerRecord& p) {
    p.ReturnMonth = 6;
    p.ReturnDay = 12;
  });
  // The return date is in the main record and the kind of injury in the second file. Clearing one
  // without the other would leave a player half injured, so both are checked.
  store::RecordFile extended(File(store::kPlayerFile2), store::kPlayerRecord2Length);
  auto x = extended.Read<store::PlayerRecord2>(n);
  x.InjuryType = 11;
  extended.Write(n, x);
  DeleteInjuries();
  EXPECT_EQ(Player(n).ReturnMonth, 0);
  EXPECT_EQ(Player(n).ReturnDay, 0);
  EXPECT_EQ(extended.Read<store::PlayerRecord2>(n).InjuryType, 0);
}

TEST_F(LeagueToolsTest, PreviousTeamsAreCleared) {
  ChangePlayer(2, [](store::PlayerRecord& p) {
    p.OriginalTeam.Set("NYY");
    p.OriginalTeamMarker = 0;
    p.PreviousTeam.Set("BOS");
    p.TradedFlag = 1;
  });
  ClearPreviousTeamAbbreviations();
  EXPECT_EQ(Player(2).OriginalTeam.Str(), "");
  // The marker goes to 99 and not back to 0, the same value that releasing a player leaves beside
  // his original team.
  EXPECT_EQ(Player(2).OriginalTeamMarker, 99);
  // The club a trade brought him from is another fact, which stays.
  EXPECT_EQ(Player(2).PreviousTeam.Str(), "BOS");
  EXPECT_EQ(Player(2).TradedFlag, 1);
}

}  // namespace
}  // namespace zephra::teams
