/*
 * Checks the pass that repairs all players after a read and adds up the league's fly ball sums.
 * The fixture puts players in memory and gives the pass two record files, so a test can compare
 * the record in memory with the one written back. The pass writes only records it changed, which
 * the tests recognise by what the file still lacks.
 */
#include <gtest/gtest.h>

#include "shell/news/player_pass.h"
#include "store/league/league_players.h"
#include "store/records/record_file.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

using store::PlayerRecord;

class PlayerPassTest : public test::StoreTest {
 protected:
  // `count` players of season 2001 in memory, and files to write them to.
  void MakePlayers(int count) {
    store::LeaguePlayerTables& all = store::PlayerTables();
    all.Players.assign(count, PlayerRecord{});
    all.Players2.assign(count, store::PlayerRecord2{});
    all.LeaguePlayerCount = count;
    for (PlayerRecord& p : all.Players) {
      p.Season = 2001;
      // The value 251 is the one a migrated record carries, so the team migration finds nothing to
      // do and does not cause a write of its own.
      p.TeamMigrated = 251;
      p.BuntHit = 100;
    }
  }
  PlayerRecord& Player(int n) { return store::PlayerTables().LeaguePlayers(n); }
  // The players are never saved by the fixture, so a record the pass did not write reads back as
  // zeros.
  PlayerRecord Stored(int n) {
    PlayerRecord p;
    players_.Read(n, p);
    return p;
  }
  FlyBallSums Pass() { return RepairPlayersAtRead(players_, players2_); }

  store::RecordFile players_{folder_ / "BBPLAYER", store::kPlayerRecordLength};
  store::RecordFile players2_{folder_ / "BBPLAYER2", store::kPlayerRecord2Length};
};

// A BuntHit of 100 stands for no rating. Player 3 has 104 in memory but 0 in the file, because a
// rating backed by sacrifices needs no change and so no write.
TEST_F(PlayerPassTest, BuntRatingsFollowTheRealSacrifices) {
  MakePlayers(3);
  Player(1).SeasonBatting.SH = 12;  // a bunter without a rating gets one
  Player(1).BattingExtra[1].G = 150;
  Player(1).SeasonBatting.AB = 500;
  Player(2).BuntHit = 105;  // a rating without a sacrifice is taken away
  Player(3).BuntHit = 104;  // a rated bunter keeps his rating
  Player(3).SeasonBatting.SH = 4;
  Pass();
  EXPECT_EQ(Stored(2).BuntHit, 100);
  EXPECT_EQ(Player(2).BuntHit, 100);
  EXPECT_EQ(Stored(1).BuntHit, Player(1).BuntHit) << "rated and written back";
  EXPECT_GE(Player(1).BuntHit, 100);
  EXPECT_LE(Player(1).BuntHit, 110);
  EXPECT_EQ(Stored(3).BuntHit, 0) << "left unwritten";
}

// Only the decision is tested here, not the estimate itself. The splits need estimating when the
// lines by hand hold no hits, when runs were allowed but none earned, or when the season shows
// more hits than at-bats.
TEST_F(PlayerPassTest, APitcherWithInconsistentSplitsHasThemEstimated) {
  struct Case {
    const char* what;
    void (*set)(PlayerRecord&);
    bool written;  // estimated again
  };
  const Case cases[] = {
      {"consistent", [](PlayerRecord& p) { p.Against(1, 1).H = 30; }, false},
      {"no hand lines", [](PlayerRecord& p) { p.SeasonAgainst.H = 40; p.SeasonAgainst.AB = 160; }, true},
      {"runs, no earned runs",
       [](PlayerRecord& p) {
         p.Against(1, 1).H = 30;
         p.Pitching[1].R = 8;
         p.Pitching[1].ER = 0;
       },
       true},
      {"more hits than at-bats",
       [](PlayerRecord& p) {
         p.Against(1, 1).H = 30;
         p.SeasonAgainst.H = 50;
         p.SeasonAgainst.AB = 40;
       },
       true},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.Pitching[1].G = 10;
    p.Pitching[1].R = 4;
    p.Pitching[1].ER = 4;
    // The case runs after the common values are set, so that it can overwrite them, as the one
    // without earned runs does.
    c.set(p);
    EXPECT_EQ(PitcherSplitsNeeded(p), c.written) << c.what;
  }
}

// Infield assists are 400 + 101 = 501 and outfield putouts 501, so the share is 501 / 1002 = 0.5.
// Exactly 500 on either side is not enough and gives 0, which stands for no usable share.
TEST_F(PlayerPassTest, TheFlyBallShareNeedsFiveHundredOfEach) {
  MakePlayers(2);
  Player(1).Fielding(6, 1).A = 400;
  Player(1).Fielding(1, 1).A = 101;
  Player(1).Fielding(2, 1).A = 1000;  // catchers' assists are no fly balls' rivals
  Player(2).Fielding(8, 1).PO = 501;
  Player(2).Fielding(6, 1).PO = 900;  // infield putouts are not counted
  const FlyBallSums sums = Pass();
  EXPECT_EQ(sums.Infield, 501);
  EXPECT_EQ(sums.Outfield, 501);
  EXPECT_DOUBLE_EQ(FlyBallShare(sums), 0.5);
  EXPECT_EQ(FlyBallShare({500, 900}), 0);
  EXPECT_EQ(FlyBallShare({900, 500}), 0);
}

}  // namespace
}  // namespace zephra::shell
