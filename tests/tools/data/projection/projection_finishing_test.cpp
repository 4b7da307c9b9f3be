/*
 * Checks how a projected season is finished: first the share functions and the division of a total
 * into left and right lines, on plain values, then the whole step on the demo league. For the
 * latter, three player records are blanked and refilled with just the figures that decide the
 * outcome. The step runs on the folder, and the records are read back.
 */
#include "tools/data/projection/projection_finishing.h"

#include <gtest/gtest.h>

#include <string>

#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::tools::data {
namespace {

// AtBatShare and HitShare are the fractions of a total that go to the left line; the right line
// gets what remains.
struct ShareCase {
  int Season;
  const char* Bats;
  int AtBats;
  int Games;
  double AtBatShare;
  double HitShare;
};

// The first row is a regular (3.5 at-bats a game or more), the next three
// lie between 3 and 3.5 (no playing-time step), the last two below 3.
TEST(GenericSplitsTest, BatterSharesFollowSeasonHandAndPlayingTime) {
  const ShareCase cases[] = {
      {2002, "R", 500, 130, .415, .432}, {1900, "L", 320, 99, .187, .169}, {1950, "S", 320, 99, .235, .241},
      {1950, "B", 600, 120, .235, .241}, {2002, "L", 200, 80, .33, .307},  {2002, "R", 200, 80, .42, .442},
  };
  for (const ShareCase& c : cases) {
    const SplitShares shares = BatterSplitShares(c.Season, c.Bats, c.AtBats, c.Games);
    // The tolerance forgives only the rounding of floating-point sums; a share off by .001 fails.
    EXPECT_NEAR(shares.AtBats, c.AtBatShare, 1e-9) << c.Season << c.Bats;
    EXPECT_NEAR(shares.Hits, c.HitShare, 1e-9) << c.Season << c.Bats;
  }
  EXPECT_NEAR(BatterSplitShares(1800, "L", 0, 0).AtBats, .15 - .01, 1e-9) << "the floor, then the playing-time step";
}

TEST(GenericSplitsTest, PitcherSharesFollowSeasonAndThrows) {
  // The last argument is the batting share, which the pitcher's season and throwing hand normally
  // replace.
  EXPECT_NEAR(PitcherSplitShares(2003, "L", .5).AtBats, .31, 1e-9);
  EXPECT_NEAR(PitcherSplitShares(2003, "L", .5).Hits, .28, 1e-9);
  EXPECT_NEAR(PitcherSplitShares(1903, "R", .5).AtBats, .39, 1e-9);
  EXPECT_NEAR(PitcherSplitShares(1903, "R", .5).Hits, .405, 1e-9);
  EXPECT_NEAR(PitcherSplitShares(2003, "", .5).Hits, .5, 1e-9) << "keeps the batting share";
}

TEST(GenericSplitsTest, TheLeftLineTakesTheWholePartAndTheRightLineTheRest) {
  store::BattingStatLine total;
  total.AB = 500;
  total.H = 150;
  total.HR = 30;
  total.K = 101;
  total.IBB = 9;
  store::BattingStatLine left;
  store::BattingStatLine right;
  left.IBB = 3;
  right.IBB = 6;
  DivideIntoSplits(total, BatterSplitShares(2002, "R", 500, 130), left, right);
  // The left line cuts fractions off: 500 x .415 = 207.5 gives 207, and 150 x .432 = 64.8 gives
  // 64. Strikeouts go by the at-bat share, 101 x .415 = 41.9, so 41.
  EXPECT_EQ(left.AB, 207);
  EXPECT_EQ(left.H, 64);
  EXPECT_EQ(left.HR, 12);
  EXPECT_EQ(left.K, 41);
  // Taken by subtraction, 500 - 207 = 293, so the two lines add up to the total again. Cutting
  // both sides separately could lose one.
  EXPECT_EQ(right.AB, 293);
  EXPECT_EQ(right.H, 86);
  EXPECT_EQ(right.HR, 18);
  EXPECT_EQ(right.K, 60);
  EXPECT_EQ(left.IBB, 3) << "intentional walks stay";
  EXPECT_EQ(right.IBB, 6);
}

class ProjectionFinishingTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    store::ReadLeaguePlayers();
  }

  // Reads, changes and writes back one record. The change is a plain function pointer, so the
  // lambdas passed in cannot capture anything.
  static void Edit(int number, void (*change)(store::PlayerRecord&)) {
    store::PlayerRecord p = store::ReadPlayer(number);
    change(p);
    store::WritePlayer(number, p);
  }
};

// Batters faced and at-bats against from the totals; who is marked active;
// which team numbers are cleared; heights and weights gone.
TEST_F(ProjectionFinishingTest, PitchersGetBattersFacedAndTheEstablishedPlayersStayActive) {
  Edit(1, [](store::PlayerRecord& p) {
    // Starting from an empty record keeps the demo player's own figures out of the results.
    p = store::PlayerRecord{};
    p.Pitching[1].Outs = 600;
    p.SeasonAgainst.H = 180;
    p.SeasonAgainst.BB = 50;
    p.SeasonAgainst.HBP = 5;
    p.SeasonAgainst.SH = 6;
    p.SeasonAgainst.SF = 4;
    p.Team = 99;
  });
  Edit(2, [](store::PlayerRecord& p) {
    p = store::PlayerRecord{};
    p.SeasonBatting.AB = 210;
    p.Fielding(2, 1).G = 3;
    p.Team = 105;
  });
  Edit(3, [](store::PlayerRecord& p) {
    p = store::PlayerRecord{};
    p.SeasonBatting.AB = 210;
    // Player 2 has the same 210 at-bats but 3 games at this position. Here there are 2, and he is
    // expected to be inactive where the other stays active.
    p.Fielding(2, 1).G = 2;
    p.Team = 205;
    p.InactiveFromMonth[2] = 6;
  });
  FinishProjectionWithGenericSplitsAndStuff(LeagueFolder());

  const store::PlayerRecord pitcher = store::ReadPlayer(1);
  // The at-bats against plus walks, hit batters and both kinds of sacrifice: 720 + 50 + 5 + 6 + 4
  // = 785.
  EXPECT_EQ(pitcher.Pitching[1].BF, 785);
  EXPECT_EQ(pitcher.SeasonAgainst.AB, 720);
  EXPECT_EQ(pitcher.Team, 0) << "a free agent";
  const store::PlayerRecord catcher = store::ReadPlayer(2);
  EXPECT_EQ(catcher.Inactive, 0);
  EXPECT_EQ(catcher.Team, 0) << "a former player";
  const store::PlayerRecord backup = store::ReadPlayer(3);
  EXPECT_EQ(backup.Inactive, 1);
  EXPECT_EQ(backup.Team, 205) << "the extra clubs keep their players";
  EXPECT_EQ(backup.InactiveFromMonth[2], 0);
  EXPECT_EQ(backup.AvailableToMonth, 12);
  EXPECT_EQ(backup.AvailableToDay, 31);

  const int count = store::PlayerTables().LeaguePlayerCount;
  store::RecordFile extended(store::Folders().LeagueFolder / store::kPlayerFile2, store::kPlayerRecord2Length);
  for (int n = 1; n <= count; ++n) {
    // The second player records have a file of their own, under the same numbers as the first.
    const store::PlayerRecord2 x = extended.Read<store::PlayerRecord2>(n);
    ASSERT_EQ(x.HeightFeet + x.HeightInches + x.Weight, 0) << "player " << n;
  }
  int rostered = 0;
  for (int slot = 1; slot <= 100 && rostered == 0; ++slot) {
    // Records 1 to 3 were rewritten above, so the player looked up here has to have a higher
    // number.
    if (store::Teams(1).Roster[slot] > 3) rostered = store::Teams(1).Roster[slot];
  }
  ASSERT_GT(rostered, 0);
  EXPECT_EQ(store::ReadPlayer(rostered).OriginalTeam.Str(), store::Teams(1).Abbreviation.Str());
}

}  // namespace
}  // namespace zephra::tools::data
