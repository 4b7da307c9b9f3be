/*
 * Checks how the player file and its file of extended records are counted, read, written and kept
 * in step. The number of players follows from the length of the first file, and the extended table
 * takes its size from that number, so ReadLeaguePlayers has to run before ReadLeaguePlayers2. Both
 * fill the shared PlayerTables(), whose accessors count players from 1. The later tests change
 * these tables in memory and check that row n of both still belongs to the same player.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <span>
#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/player_tables_aside.h"
#include "store/records/record_codec.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

class LeaguePlayersTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Folders().LeagueFolder = folder_.Path();
  }

  static PlayerRecord Player(const char* last, std::int16_t team) {
    PlayerRecord r;
    r.LastName.Set(last);
    r.Team = team;
    // A mark in the last byte shows whether a record was read to its full length.
    r.VelocityMarker = 55;  // the record's last byte
    return r;
  }

  // A file of the given length, zero bytes (sparse where the system allows).
  void FileOfLength(const char* name, std::uintmax_t length) {
    // The unnamed stream closes at the end of the statement, so the file exists and is empty when
    // it is resized.
    std::ofstream(folder_ / name, std::ios::binary | std::ios::trunc);
    std::filesystem::resize_file(folder_ / name, length);
  }

  void WriteBytes(const char* name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
};

TEST_F(LeaguePlayersTest, PlayersAreCountedByRoundedFileLength) {
  struct Case {
    std::uintmax_t bytes;
    int players;
  };
  // 600 / 1200 and 3000 / 1200 are halves, which go to the even neighbour.
  const Case cases[] = {{0, 0}, {599, 0}, {600, 0}, {601, 1}, {1199, 1}, {1799, 1},
                        {1800, 2}, {2400, 2}, {3000, 2}, {4200, 4}};
  // 601 bytes are just over half a record and give 1 player. 1800 is 1.5 records and gives 2, 3000
  // is 2.5 and also gives 2, and 4200 is 3.5 and gives 4.
  for (const Case& c : cases) {
    FileOfLength(kPlayerFile, c.bytes);
    EXPECT_EQ(CountLeaguePlayers(), c.players) << c.bytes;
    ReadLeaguePlayers();
    EXPECT_EQ(PlayerTables().LeaguePlayerCount, c.players) << c.bytes;
    // A record that is cut short but counted still gets its row.
    EXPECT_EQ(PlayerTables().Players.size(), static_cast<std::size_t>(c.players)) << c.bytes;
  }
}

TEST_F(LeaguePlayersTest, MissingFileHasNoPlayersAndIsNotCreated) {
  EXPECT_EQ(CountLeaguePlayers(), 0);
  ReadLeaguePlayers();
  // Reading the extended records with no players leaves an empty table and must not create a file
  // either.
  ReadLeaguePlayers2();
  EXPECT_EQ(PlayerTables().LeaguePlayerCount, 0);
  EXPECT_TRUE(PlayerTables().Players2.empty());
  EXPECT_FALSE(std::filesystem::exists(folder_ / kPlayerFile));
  EXPECT_FALSE(std::filesystem::exists(folder_ / kPlayerFile2));
}

TEST_F(LeaguePlayersTest, WholeFileReadsEveryPlayerByNumber) {
  WritePlayer(1, Player("Abbott", 3));
  WritePlayer(2, Player("Baker", 215));
  WritePlayer(3, Player("Carver", 99));
  EXPECT_EQ(ReadPlayer(2).LastName.Str(), "Baker");

  ReadLeaguePlayers();
  LeaguePlayerTables& tables = PlayerTables();
  ASSERT_EQ(tables.LeaguePlayerCount, 3);
  EXPECT_EQ(tables.LeaguePlayers(1).LastName.Str(), "Abbott");
  EXPECT_EQ(tables.LeaguePlayers(2).Team, 215);
  EXPECT_EQ(tables.LeaguePlayers(3).Team, 99);
  EXPECT_EQ(tables.LeaguePlayers(3).VelocityMarker, 55);
  // Player numbers are checked at both ends: 0 and -1 are refused just as the number after the
  // last player is.
  EXPECT_THROW(tables.LeaguePlayers(0), std::out_of_range);
  EXPECT_THROW(tables.LeaguePlayers(4), std::out_of_range);
  EXPECT_THROW(tables.LeaguePlayers(-1), std::out_of_range);
}

TEST_F(LeaguePlayersTest, ShortLastRecordReadsAsZerosPastTheEnd) {
  WritePlayer(1, Player("Abbott", 3));
  WritePlayer(2, Player("Baker", 215));
  // 1800 / 1200 is 1.5, which rounds to 2, so the cut record still counts as a player.
  std::filesystem::resize_file(folder_ / kPlayerFile, 1800);  // record 2 cut after 600 bytes

  ReadLeaguePlayers();
  LeaguePlayerTables& tables = PlayerTables();
  ASSERT_EQ(tables.LeaguePlayerCount, 2);
  EXPECT_EQ(tables.LeaguePlayers(1).Team, 3);
  EXPECT_EQ(tables.LeaguePlayers(2).LastName.Str(), "Baker");  // at offset 0, before the cut
  EXPECT_EQ(tables.LeaguePlayers(2).Team, 0);                  // at offset 1181, past it
  EXPECT_EQ(tables.LeaguePlayers(2).VelocityMarker, 0);
}

TEST_F(LeaguePlayersTest, DamagedTextsAreTrimmedOnUse) {
  std::string bytes(kPlayerRecordLength, '\0');
  // The length 15 is passed because the literal holds zero bytes; without it the text would end
  // after Doe. Zeros and blanks on both sides have to go when the name is read.
  bytes.replace(0, 15, "  Doe\0\0\0       ", 15);
  WriteBytes(kPlayerFile, bytes);
  ReadLeaguePlayers();
  EXPECT_EQ(PlayerTables().LeaguePlayers(1).LastName.Str(), "Doe");
  EXPECT_EQ(PlayerTables().LeaguePlayers(1).FirstName.Str(), "");
}

TEST_F(LeaguePlayersTest, ExtendedRecordsFollowThePlayerCount) {
  WritePlayer(1, Player("Abbott", 3));
  WritePlayer(2, Player("Baker", 4));
  WritePlayer(3, Player("Carver", 5));
  // A league folder copied from Windows may spell the file "BBPlayer2"; it
  // holds only two records, the second at byte 5000.
  std::string bytes(kPlayerRecord2Length + PackedSize<PlayerRecord2>(), '\0');
  bytes.replace(kPlayerRecord2Length + 2, 5, "Ducky");
  // The bytes 40 42 0F, low byte first, make 0x0F4240, which is 1000000. The fourth byte is
  // already zero.
  bytes[kPlayerRecord2Length + 4353] = 0x40;  // Salary, 32-bit little-endian
  bytes[kPlayerRecord2Length + 4354] = 0x42;
  bytes[kPlayerRecord2Length + 4355] = 0x0F;
  WriteBytes("BBPlayer2", bytes);

  // The order matters: the player count of 3 gives the extended table three rows, though its file
  // has only two records. The third row stays zero.
  ReadLeaguePlayers();
  ReadLeaguePlayers2();
  LeaguePlayerTables& tables = PlayerTables();
  ASSERT_EQ(tables.Players2.size(), 3u);
  EXPECT_EQ(tables.LeaguePlayers2(2).Nickname.Str(), "Ducky");
  EXPECT_EQ(tables.LeaguePlayers2(2).Salary, 1000000);
  EXPECT_EQ(tables.LeaguePlayers2(3).Salary, 0);  // past the end of the file
  EXPECT_THROW(tables.LeaguePlayers2(4), std::out_of_range);
}

// Whatever adds or replaces players leaves both tables rows of the same
// players: a new player's extended row is his own or empty, never one left
// by a player before him.
TEST_F(LeaguePlayersTest, AppendedAndReplacedPlayersKeepBothTablesInStep) {
  LeaguePlayerTables& tables = PlayerTables();
  PlayerRecord2 ducky;
  ducky.Nickname.Set("Ducky");
  PlayerRecord2 stale;
  stale.Nickname.Set("Stale");
  // One player arrives with two extended rows; the surplus one is dropped.
  tables.ReplacePlayers({Player("Abbott", 3)}, {ducky, stale});
  ASSERT_EQ(tables.LeaguePlayerCount, 1);
  EXPECT_EQ(tables.Players2.size(), 1u);

  const PlayerRecord added[] = {Player("Baker", 4), Player("Carver", 5)};
  // Two players come with a single extended row. Baker takes it as player 2, and Carver gets an
  // empty row as player 3.
  EXPECT_EQ(tables.AppendPlayers(added, std::span<const PlayerRecord2>(&ducky, 1)), 2);
  ASSERT_EQ(tables.LeaguePlayerCount, 3);
  EXPECT_EQ(tables.LeaguePlayers(3).LastName.Str(), "Carver");
  EXPECT_EQ(tables.LeaguePlayers2(2).Nickname.Str(), "Ducky");
  EXPECT_EQ(tables.LeaguePlayers2(3).Nickname.Str(), "");

  {
    // While this object lives, the tables hold only the player given to it. At the end of the
    // block the former three players and their extended rows are back.
    const PlayerTablesAside aside(std::vector<PlayerRecord>{Player("Alone", 7)});
    EXPECT_EQ(tables.LeaguePlayerCount, 1);
    EXPECT_EQ(tables.LeaguePlayers(1).LastName.Str(), "Alone");
    EXPECT_EQ(tables.LeaguePlayers2(1).Nickname.Str(), "");
  }
  EXPECT_EQ(tables.LeaguePlayerCount, 3);
  EXPECT_EQ(tables.LeaguePlayers2(2).Nickname.Str(), "Ducky");

  tables.Clear();
  EXPECT_EQ(tables.LeaguePlayerCount, 0);
  EXPECT_TRUE(tables.Players.empty());
  EXPECT_TRUE(tables.Players2.empty());
}

TEST_F(LeaguePlayersTest, BulkReadStopsAtItsCap) {
  // The cast comes before the multiplication, so the length is worked out in the wide type.
  // Counting sees both surplus players, while the bulk read stops at the cap.
  FileOfLength(kPlayerFile, static_cast<std::uintmax_t>(kMaxLeaguePlayers + 2) * kPlayerRecordLength);
  EXPECT_EQ(CountLeaguePlayers(), kMaxLeaguePlayers + 2);
  ReadLeaguePlayers();
  EXPECT_EQ(PlayerTables().LeaguePlayerCount, kMaxLeaguePlayers);
  EXPECT_EQ(PlayerTables().Players.size(), static_cast<std::size_t>(kMaxLeaguePlayers));
}

}  // namespace
}  // namespace zephra::store
