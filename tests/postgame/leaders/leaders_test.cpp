/*
 * Posts games into two ranked tables, season leaders (BbLeaders) and single-game bests (BbTop),
 * and checks ranks, stored bytes and write counts. The updates take no arguments: they work on
 * whichever side the shared cursor names, so a test sets the cursor first, and the files appear
 * once side 2 has been posted. Entries are addressed as rank * 31 + category, and the byte offsets
 * in the file checks build on that. The sort tests stand apart from the fixture and compare each
 * sort with a plain exchange sort written out in the test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "game/state.h"
#include "postgame/game_posting.h"
#include "postgame/leaders/leader_boards.h"
#include "postgame/leaders/leader_sorts.h"
#include "postgame/state.h"
#include "store/records/record_codec.h"
#include "store/state/cursors.h"
#include "support/fixtures/box_game_test.h"
#include "support/recording/counted_writes.h"
#include "support/files/raw_file.h"

namespace zephra::postgame {
namespace {

using store::LeaderTableEntry;
// Category numbers, the second argument of LeaderTableEntry. The first two index the season
// leaders, kPitches the single-game table.
constexpr int kHomeRuns = 1;
constexpr int kEra = 8;
constexpr int kPitches = 20;

class LeadersTest : public test::BoxGameTest {
 protected:
  // Side and team have to change together, since the updates take both the players and the team
  // they belong to from the cursor.
  static void AsSide(int side) {
    store::Cursor().CurrentSide = side;
    store::Cursor().CurrentTeam = side == 1 ? kVisitors : kHome;
  }

  // Both sides posted, as the team saver does for one game.
  static void PostGame() {
    // The order matters: side 2 comes last because its update is what writes the files, and a tie
    // between the two teams depends on who was posted first.
    for (int side = 1; side <= 2; ++side) {
      AsSide(side);
      UpdateLeaders();
      UpdateTopPerformances();
    }
  }

  // Counts matches instead of stopping at the first, so a player listed twice in a category gives
  // 2.
  static int Listed(const std::string& name, int category) {
    int n = 0;
    for (int rank = 1; rank <= 10; ++rank) n += LeadersTable().Names[LeaderTableEntry(rank, category)].Str() == name ? 1 : 0;
    return n;
  }

  // 0 stands for not listed, as ranks start at 1. Entry 0 * 31 + category would still be a valid
  // index, so check the result before using it to read the table.
  static int RankOf(const std::string& name, int category) {
    for (int rank = 1; rank <= 10; ++rank) {
      if (LeadersTable().Names[LeaderTableEntry(rank, category)].Str() == name) return rank;
    }
    return 0;
  }

  // Plain char may be signed, and a stored 255 would then read as -1; going through unsigned char
  // keeps the range 0 to 255.
  static int Byte(const std::string& bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }
};

TEST_F(LeadersTest, AFreshLeagueGetsBothTablesWrittenOnceAfterTheSecondSide) {
  AsSide(1);
  UpdateLeaders();
  UpdateTopPerformances();
  EXPECT_FALSE(std::filesystem::exists(folder_ / "BbLeaders"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "BbTop"));
  AsSide(2);
  UpdateLeaders();
  UpdateTopPerformances();
  const std::string leaders = test::ReadRaw(folder_ / "BbLeaders");
  const std::string top = test::ReadRaw(folder_ / "BbTop");
  // Each table's one record fills its whole 30000-byte slot.
  ASSERT_EQ(leaders.size(), 30000u);
  ASSERT_EQ(top.size(), 30000u);
  EXPECT_EQ(Byte(leaders, 0), 22);
  EXPECT_EQ(Byte(top, 0), 33);
  // A cleared rank holds team "0"; category 0 is not cleared.
  EXPECT_EQ(leaders.substr(8526 + 3 * LeaderTableEntry(10, 30), 3), "0  ");
}

TEST_F(LeadersTest, ACountEntersOnlyAboveTheTenthAndALeaderIsUpdatedInPlace) {
  AsSide(1);
  store::LeadersRecord& t = LeadersTable();
  t.Marker = store::kLeadersMarker;
  for (int rank = 1; rank <= 10; ++rank) {
    const int e = LeaderTableEntry(rank, kHomeRuns);
    // Ranks 1 to 10 hold 21 down to 12, so the bar to get in is 12.
    t.Values[e] = static_cast<std::int16_t>(22 - rank);
    t.Names[e] = "Other " + std::to_string(rank);
    t.Teams[e] = "OTH";
  }
  store::PlayerRecord& p = Player(1, 5);
  p.FirstName = "Sam";
  p.LastName = "Slugger";
  // 12 equals the tenth value and stays out; 13 replaces the tenth.
  p.Batting(2, 2).HR = 12;
  UpdateLeaders();
  EXPECT_EQ(Listed("Sam Slugger", kHomeRuns), 0);
  p.Batting(2, 2).HR = 13;
  UpdateLeaders();
  EXPECT_EQ(RankOf("Sam Slugger", kHomeRuns), 10);
  // Other 9 also has 13. The sort moves a lower rank up only on a larger value, so the newcomer
  // stays below him.
  EXPECT_EQ(t.Names[LeaderTableEntry(9, kHomeRuns)].Str(), "Other 9");
  p.Batting(2, 2).HR = 25;
  UpdateLeaders();
  EXPECT_EQ(RankOf("Sam Slugger", kHomeRuns), 1);
  // With 25 the player rises from tenth to first, the others drop one rank and Other 9 ends up
  // tenth.
  EXPECT_EQ(t.Names[LeaderTableEntry(10, kHomeRuns)].Str(), "Other 9");
  p.Batting(2, 2).HR = 26;
  UpdateLeaders();
  EXPECT_EQ(Listed("Sam Slugger", kHomeRuns), 1);
  EXPECT_EQ(t.Values[LeaderTableEntry(1, kHomeRuns)], 26);
  EXPECT_EQ(t.Teams[LeaderTableEntry(1, kHomeRuns)].Str(), "RIV");
}

TEST_F(LeadersTest, ANameLongerThanTheTableKeepsIsListedOnce) {
  AsSide(1);
  store::PlayerRecord& p = Player(1, 5);
  p.FirstName = "Christopher";
  p.LastName = "Featherstonhau";
  // A table name holds 25 characters and the full name has 26, so the last letter is cut. The
  // lookup has to compare the cut form; comparing the full name would never match, and the three
  // updates would list him three times.
  const std::string kept = "Christopher Featherstonha";
  for (const int homeRuns : {30, 31, 32}) {
    p.Batting(2, 2).HR = static_cast<std::uint8_t>(homeRuns);
    UpdateLeaders();
  }
  EXPECT_EQ(Listed(kept, kHomeRuns), 1);
  EXPECT_EQ(LeadersTable().Values[LeaderTableEntry(RankOf(kept, kHomeRuns), kHomeRuns)], 32);
}

TEST_F(LeadersTest, AnEraIsStoredAsTenThousandLessAHundredTimesIt) {
  store::PlayerRecord& p = Player(1, 6);
  p.FirstName = "Ace";
  p.LastName = "Arm";
  // 540 outs are 180 innings, so the average is 47 * 9 / 180 = 2.35 and the stored value 10000 -
  // 235 = 9765. Turning it round lets the same largest-first sort put the lowest average on top.
  p.Pitching[2].ER = 47;
  p.Pitching[2].Outs = 540;
  PostGame();
  const int rank = RankOf("Ace Arm", kEra);
  ASSERT_GT(rank, 0);
  EXPECT_EQ(rank, 1);
  const std::string file = test::ReadRaw(folder_ / "BbLeaders");
  const std::size_t e = static_cast<std::size_t>(LeaderTableEntry(rank, kEra));
  // Values are two bytes each, low byte first.
  EXPECT_EQ(Byte(file, 9549 + 2 * e) | Byte(file, 9550 + 2 * e) << 8, 9765);
  EXPECT_EQ(file.substr(1 + 25 * e, 8), "Ace Arm ");
}

TEST_F(LeadersTest, ASingleGameIsCappedAtAByteAndFiledAtRankTimes31PlusCategory) {
  game::Game().PitchesThrown(1, 1) = 260;
  Summary().PlayedGameNumber = 58;
  PostGame();
  const store::TopPerformancesRecord& t = TopPerformancesTable();
  EXPECT_EQ(t.Values[LeaderTableEntry(1, kPitches)], 255);
  const std::string file = test::ReadRaw(folder_ / "BbTop");
  // Entry 1 * 31 + 20 = 51. A one-byte field takes 31 * 31 = 961 bytes, which is the distance from
  // 1923 to 2884 and on to 3845; a new or widened field would shift the offsets after it.
  const std::size_t e = static_cast<std::size_t>(LeaderTableEntry(1, kPitches));
  EXPECT_EQ(Byte(file, 1 + e), 255);
  EXPECT_EQ(Byte(file, 1923 + e), kVisitors);
  EXPECT_EQ(Byte(file, 2884 + e), kHome);
  EXPECT_EQ(file.substr(3845 + 3 * e, 3), "RIV");
  EXPECT_EQ(Byte(file, 24987 + 2 * e), 58);
  EXPECT_EQ(Byte(file, 26909 + e), 10);
  EXPECT_EQ(Byte(file, 27870 + e), 12);
  // The home starter's 61 pitches come second.
  EXPECT_EQ(Byte(file, 1 + LeaderTableEntry(2, kPitches)), 61);
}

TEST_F(LeadersTest, AnEqualSingleGameGoesBeforeTheOneKept) {
  Player(1, 1).ShortName = "Earlier";
  Player(2, 1).ShortName = "Later";
  // Side 1 is posted first, so Earlier is already in the table when the equal count of side 2
  // arrives and goes above him. The season leaders treat a tie the other way and keep the newcomer
  // out.
  game::Game().PitchesThrown(2, 1) = 61;
  PostGame();
  const store::TopPerformancesRecord& t = TopPerformancesTable();
  EXPECT_EQ(t.ShortNames[LeaderTableEntry(1, kPitches)].Str(), "Later");
  EXPECT_EQ(t.ShortNames[LeaderTableEntry(2, kPitches)].Str(), "Earlier");
}

// Ranks 1..10 of a category end as the exchange sort leaves them, on lists
// in order with ties, out of order, all equal and backwards.
TEST(LeaderSortTest, RanksEndAsTheExchangeSortLeavesThem) {
  using Values = std::array<int, 11>;
  // Index 0 is filler, so that an index equals a rank.
  const Values cases[] = {
      {0, 9, 9, 7, 7, 7, 5, 3, 3, 1, 0}, {0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 12}, {0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 5, 5, 3, 8, 3, 5, 0, 0, 8, 5}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 7, 7, 7, 7, 7, 7, 7, 7, 7, 8},
  };
  constexpr int kCategory = 3;
  for (const Values& values : cases) {
    store::LeadersRecord t;
    std::array<std::string, 11> names;
    for (int rank = 1; rank <= 10; ++rank) {
      // Names and teams that differ by rank show which player moved when values are equal, and
      // that a row's fields travel together.
      names[rank] = "Player " + std::to_string(rank);
      t.Values[LeaderTableEntry(rank, kCategory)] = static_cast<std::int16_t>(values[rank]);
      t.Names[LeaderTableEntry(rank, kCategory)] = names[rank];
      t.Teams[LeaderTableEntry(rank, kCategory)] = "T" + std::to_string(rank);
    }
    // The sort as written down: ranks i and j change places on a larger value at j.
    Values expected = values;
    std::array<int, 11> from{};
    for (int rank = 0; rank <= 10; ++rank) from[rank] = rank;
    for (int i = 1; i <= 10; ++i) {
      for (int j = i; j <= 10; ++j) {
        // The strict comparison leaves ties alone, yet the result is not that of a stable sort.
        // With nine 7s and an 8 at rank 10, the 8 changes places with rank 1, giving players 10,
        // 2, 3 ... 9, 1, where a stable sort would give 10, 1, 2 ... 9.
        if (expected[i] < expected[j]) {
          std::swap(expected[i], expected[j]);
          std::swap(from[i], from[j]);
        }
      }
    }
    SortLeaderCategory(t, kCategory);
    for (int rank = 1; rank <= 10; ++rank) {
      EXPECT_EQ(t.Values[LeaderTableEntry(rank, kCategory)], expected[rank]) << values[1] << " rank " << rank;
      EXPECT_EQ(t.Names[LeaderTableEntry(rank, kCategory)].Str(), names[from[rank]]) << values[1] << " rank " << rank;
      EXPECT_EQ(t.Teams[LeaderTableEntry(rank, kCategory)].Str(), "T" + std::to_string(from[rank]));
    }
  }
}

// Ranks 1..30 of a top-performance category end as its exchange sort, which
// also exchanges equal values, leaves them.
TEST(LeaderSortTest, TopRanksEndAsTheExchangeSortLeavesThem) {
  constexpr int kRanks = store::kTopPerformanceRanks;
  constexpr int kCategory = 5;
  for (int seed = 0; seed < 6; ++seed) {
    store::TopPerformancesRecord t;
    std::array<int, kRanks + 1> expected{};
    std::array<int, kRanks + 1> from{};
    for (int rank = 1; rank <= kRanks; ++rank) {
      // In order with long runs of ties, then scrambled small values.
      expected[rank] = seed < 2 ? (kRanks - rank) / (3 + seed) : (rank * (7 + seed) + seed * seed) % (2 + seed);
      from[rank] = rank;
      t.Values[LeaderTableEntry(rank, kCategory)] = static_cast<std::uint8_t>(expected[rank]);
      t.ShortNames[LeaderTableEntry(rank, kCategory)] = "Player " + std::to_string(rank);
    }
    for (int i = 1; i <= kRanks; ++i) {
      for (int j = i; j <= kRanks; ++j) {
        // Because equal values change places too, a run of ties comes out reversed: A, B, C become
        // B, A, C, then C, A, B, then C, B, A. At j == i the exchange does nothing.
        if (expected[j] >= expected[i]) {
          std::swap(expected[i], expected[j]);
          std::swap(from[i], from[j]);
        }
      }
    }
    SortTopPerformanceCategory(t, kCategory);
    for (int rank = 1; rank <= kRanks; ++rank) {
      EXPECT_EQ(t.Values[LeaderTableEntry(rank, kCategory)], expected[rank]) << seed << " rank " << rank;
      EXPECT_EQ(t.ShortNames[LeaderTableEntry(rank, kCategory)].Str(), "Player " + std::to_string(from[rank]))
          << seed << " rank " << rank;
    }
  }
}

TEST_F(LeadersTest, TheTopTableReadAndWrittenBackIsUnchanged) {
  // 28831 is where the last one-byte field ends, 27870 + 961. The pattern repeats after 251 bytes,
  // which does not divide the field sizes, so a dropped or shifted byte shows up.
  std::string bytes(28831, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + 3) % 251);
  bytes[0] = 33;
  test::WriteRaw(folder_ / "BbTop", bytes);
  // Called for its loading of the file; the write below then sends back what was read.
  TopPerformancesTable();
  WriteTopPerformancesTable();
  // The same bytes; the slot an older save left short is whole now.
  EXPECT_TRUE(test::ReadRaw(folder_ / "BbTop") == bytes + std::string(30000 - bytes.size(), '\0'));
}

// Both tables are kept whole in one record each, tens of kilobytes: a game
// that moves nobody on them writes neither.
TEST_F(LeadersTest, UnchangedTablesAreNotWrittenAgain) {
  PostGame();
  const std::string leaders = test::ReadRaw(folder_ / "BbLeaders");
  const std::string top = test::ReadRaw(folder_ / "BbTop");
  {
    // The block ends this counter before the next one starts, so the second count holds just the
    // write after the change.
    const test::CountedWrites counted;
    WriteLeadersTable();
    WriteTopPerformancesTable();
    EXPECT_EQ(counted.written, 0u);
  }
  LeadersTable().Values[LeaderTableEntry(1, kHomeRuns)] += 1;
  const test::CountedWrites counted;
  WriteLeadersTable();
  EXPECT_EQ(counted.written, store::PackedSize<store::LeadersRecord>()) << "the record, not its whole slot again";
  EXPECT_NE(test::ReadRaw(folder_ / "BbLeaders"), leaders);
  EXPECT_EQ(test::ReadRaw(folder_ / "BbTop"), top);
}

}  // namespace
}  // namespace zephra::postgame
