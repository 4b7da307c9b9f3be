/*
 * Checks when opening a league derives the players' ratings again and what that changes. A test
 * writes a player file, calls CheckDerivedPlayerRatings through Rerated, and learns from the
 * file's identity whether it was rewritten. The number of players decides first; from 10 to 3000
 * players, a sample of the records then decides.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/open/league_services.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

class PlayerRatingCheckTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    Folders().ProgramFolder = folder_.Path() / "program";
    Folders().LeagueFolder = folder_.Path() / "league";
    fs::create_directories(Folders().ProgramFolder);
    fs::create_directories(Folders().LeagueFolder);
  }

  // A batter of team 1 whose derived ratings are all present.
  static PlayerRecord Rated() {
    PlayerRecord p;
    p.Season = 2000;
    p.League = 1;
    p.Team = 1;
    p.SeasonBatting = {.AB = 400, .H = 100};
    // A sampled player with these at 100 asks for nothing, while a BuntSac of 0 or an SBJump of
    // 111 sets off a new rating.
    p.BuntSac = p.BuntHit = p.SBJump = p.BatterGB = p.PitcherType = 100;
    return p;
  }

  static fs::path PlayerFile() { return Folders().LeagueFolder / kPlayerFile; }

  static void Write(const std::vector<PlayerRecord>& players) {
    RecordFile(PlayerFile(), kPlayerRecordLength).RewriteAll<PlayerRecord>(players);
  }

  // The file's identity: a rewrite replaces it through a temporary file.
  static ino_t FileId() {
    // A rating run can write the same bytes back, so the contents would not show it. The inode
    // does, because the old file still exists while its replacement is created.
    struct stat info {};
    stat(PlayerFile().c_str(), &info);
    return info.st_ino;
  }

  // Whether opening the league re-rated (and so rewrote) the player file.
  static bool Rerated() {
    const ino_t before = FileId();
    CheckDerivedPlayerRatings();
    return FileId() != before;
  }
};

TEST_F(PlayerRatingCheckTest, TheSampleDecidesByPlayerCount) {
  struct Case {
    const char* name;
    int count;
    int unrated;  // the player whose bunting byte is 0; 0 for none
    bool rerated;
  };
  // The sample takes players 1, 4, 7, 10 and so on, which reaches 2998 (1 + 3 * 999) but not 2999.
  // With 4 to 9 players the ratings are derived even though nobody is unrated.
  const Case cases[] = {
      {"3 players are never checked", 3, 1, false},
      {"4 players always are", 4, 0, true},
      {"5 players always are", 5, 0, true},
      {"9 players always are", 9, 0, true},
      {"10 rated players", 10, 0, false},
      {"every third record: player 1", 10, 1, true},
      {"player 2 is not sampled", 10, 2, false},
      {"player 3 is not sampled", 10, 3, false},
      {"player 10 is", 10, 10, true},
      {"player 2998 of 3000", 3000, 2998, true},
      {"player 2999 of 3000 is not sampled", 3000, 2999, false},
      {"above 3000 never", 3001, 1, false},
  };
  for (const Case& c : cases) {
    std::vector<PlayerRecord> players(static_cast<std::size_t>(c.count), Rated());
    if (c.unrated > 0) players[static_cast<std::size_t>(c.unrated - 1)].BuntSac = 0;
    Write(players);
    EXPECT_EQ(Rerated(), c.rerated) << c.name;
  }
}

TEST_F(PlayerRatingCheckTest, OnlyLeaguePlayersWithStatisticsCount) {
  struct Case {
    const char* name;
    void (*change)(PlayerRecord&);
    bool rerated;
  };
  const Case cases[] = {
      {"a batter of team 80", [](PlayerRecord& p) { p.Team = 80; }, true},
      {"a free agent", [](PlayerRecord& p) { p.Team = 99; }, false},
      {"an extra team", [](PlayerRecord& p) { p.Team = 201; }, false},
      {"no statistics", [](PlayerRecord& p) { p.SeasonBatting = {}; }, false},
      {"a pitcher", [](PlayerRecord& p) {
         p.SeasonBatting = {};
         // Games pitched count as statistics by themselves, with the batting line empty.
         p.Pitching[1].G = 30;
       }, true},
  };
  for (const Case& c : cases) {
    std::vector<PlayerRecord> players(12, Rated());
    // Index 3 is player 4, which is in the sample, and 12 players are enough for sampling to
    // apply. The odd value therefore leads to a rewrite unless the case's change rules the player
    // out.
    players[3].SBJump = 111;
    c.change(players[3]);
    Write(players);
    EXPECT_EQ(Rerated(), c.rerated) << c.name;
  }
}

TEST_F(PlayerRatingCheckTest, AReratedLeagueIsWrittenOnceThenOpensAsItIs) {
  std::vector<PlayerRecord> players(12, Rated());
  players[0].BuntSac = 0;
  players[0].PitcherType = 0;
  // Not 0, yet it still becomes 100: the run derives values afresh instead of filling only the
  // empty ones.
  players[0].BatterGB = 7;
  players[0].HitAndRun = 99;
  players[0].Power[1] = 99;
  Write(players);
  ASSERT_TRUE(Rerated());
  EXPECT_EQ(PlayerTables().LeaguePlayerCount, 12);
  const PlayerRecord first = ReadPlayer(1);
  EXPECT_EQ(first.BuntSac, 100);
  EXPECT_EQ(first.PitcherType, 100);
  EXPECT_EQ(first.BatterGB, 100);
  EXPECT_LE(first.HitAndRun, 10);
  EXPECT_EQ(first.Power[1], 99) << "only the five steps run";
  // The second check finds nothing to do. This needs at least 10 players, since a league of 4 to 9
  // would be rewritten again.
  EXPECT_FALSE(Rerated());
}

}  // namespace
}  // namespace zephra::store
