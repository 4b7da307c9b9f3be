/*
 * Compares SaveRosterRecords and ReadRosterRecords with the plain RecordFile calls, which serve as
 * the reference for the bytes in the file and the records read back. The files live in a
 * MemoryFiles object installed as the global file layer, and a league image can lie on top and
 * hold writes back. The installed layer points at local objects, so the tests install nullptr
 * before those go out of scope.
 */
#include "store/team_load/roster_records.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "store/files/file_error.h"
#include "store/files/league_image.h"
#include "store/files/memory_files.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

// The path is just a name within the memory files; nothing is expected on a real disk.
const fs::path kFile = "/no-such-drive/Seasons/League/BBPLAYER2";
constexpr std::size_t kLength = kPlayerRecord2Length;

// The mark is stored in a byte and, raised by 100, in a 16-bit field, so mark 4 reads back as 4
// and 104.
PlayerRecord2 Player(int mark) {
  PlayerRecord2 p{};
  p.Field4540 = static_cast<std::uint8_t>(mark);
  p.AltReality.AltHitIndex = static_cast<std::int16_t>(100 + mark);
  return p;
}

// What the plain record file leaves, against the roster path with and
// without a league image (held writes flushed at the end): the same bytes,
// and the same records read back.
struct Case {
  const char* Name;
  std::vector<int> Before;  // records 1..n in the file first
  std::vector<std::pair<long, int>> Saved;  // number, mark
};

// Runs one case and returns the final bytes of the file. With plain set it uses the reference
// calls, otherwise the roster path. The starting records are written before the image is
// installed, so they are already on the disk beneath it.
std::vector<std::uint8_t> RunCase(const Case& c, bool plain, bool image, std::vector<PlayerRecord2>& readBack) {
  MemoryFiles disk;
  InstallFileLayer(&disk);
  for (std::size_t i = 0; i < c.Before.size(); ++i) {
    RecordFile(kFile, kLength).Write(static_cast<long>(i) + 1, Player(c.Before[i]));
  }
  std::unique_ptr<LeagueImage> kept;
  if (image) {
    kept = std::make_unique<LeagueImage>(disk);
    kept->HoldWrites(true);
    InstallFileLayer(kept.get());
  }
  std::vector<PlayerRecord2> players;
  for (const auto& [n, mark] : c.Saved) players.push_back(Player(mark));
  std::vector<std::pair<long, const PlayerRecord2*>> saved;
  // Addresses are taken after players is complete, because a later push_back could move the
  // records and leave these pointers dangling.
  for (std::size_t i = 0; i < players.size(); ++i) saved.emplace_back(c.Saved[i].first, &players[i]);
  if (plain) {
    RecordFile(kFile, kLength).WriteEachChanged(saved);
  } else {
    SaveRosterRecords(kFile, kLength, saved);
  }
  // One entry more than was saved, for the read past the end. The full size is set before pointers
  // into the vector are taken.
  readBack.assign(c.Saved.size() + 1, PlayerRecord2{});
  std::vector<std::pair<long, PlayerRecord2*>> reads;
  for (std::size_t i = 0; i < c.Saved.size(); ++i) reads.emplace_back(c.Saved[i].first, &readBack[i]);
  reads.emplace_back(40, &readBack.back());  // past the end: zeros
  if (plain) {
    RecordFile(kFile, kLength).ReadEach(reads);
  } else {
    ReadRosterRecords(kFile, kLength, reads);
  }
  // Held writes reach the memory disk with this flush, so it must come before Contents. The layer
  // is then removed while kept and disk both still exist.
  if (kept) kept->Flush();
  InstallFileLayer(nullptr);
  return disk.Contents(kFile).value_or(std::vector<std::uint8_t>{});
}

TEST(RosterRecordsTest, ARosterSavedAndReadLeavesWhatThePlainRecordFileLeaves) {
  // Writing record 4 after one record leaves a gap at 2 and 3, and starting a file with record 2
  // leaves one at 1. The bytes in these gaps must match the reference as well.
  const Case cases[] = {
      {"unchanged records", {1, 2, 3}, {{1, 1}, {3, 3}}},
      {"a changed record among unchanged", {1, 2, 3}, {{2, 9}, {3, 3}}},
      {"a record past the end grows the file", {1}, {{1, 1}, {4, 7}}},
      {"a number given twice keeps the later", {1, 2}, {{2, 5}, {2, 6}}},
      {"a new file", {}, {{2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<PlayerRecord2> plainRead;
    const std::vector<std::uint8_t> plain = RunCase(c, true, false, plainRead);
    for (const bool image : {false, true}) {
      SCOPED_TRACE(image ? "with an image" : "without an image");
      std::vector<PlayerRecord2> rosterRead;
      EXPECT_EQ(RunCase(c, false, image, rosterRead), plain);
      ASSERT_EQ(rosterRead.size(), plainRead.size());
      for (std::size_t i = 0; i < plainRead.size(); ++i) {
        EXPECT_EQ(EncodeRecord(rosterRead[i]), EncodeRecord(plainRead[i])) << "record " << i;
      }
    }
  }
}

// A number below 1 is refused before any record is written, held or not.
TEST(RosterRecordsTest, ANumberBelowOneWritesNothing) {
  for (const bool image : {false, true}) {
    SCOPED_TRACE(image ? "with an image" : "without an image");
    MemoryFiles disk;
    InstallFileLayer(&disk);
    RecordFile(kFile, kLength).Write(1, Player(1));
    const std::vector<std::uint8_t> before = disk.Contents(kFile).value();
    {
      std::unique_ptr<LeagueImageScope> scope;
      if (image) scope = std::make_unique<LeagueImageScope>(LeagueImageScope::Writes::Held);
      const PlayerRecord2 changed = Player(2);
      const PlayerRecord2 bad = Player(3);
      // The bad number comes after a valid, changed record, so a save that checked numbers while
      // writing would already have altered record 1.
      EXPECT_THROW(SaveRosterRecords(kFile, kLength,
                                     std::vector<std::pair<long, const PlayerRecord2*>>{{1, &changed}, {0, &bad}}),
                   FileError);
    }
    // The scope has ended by now, so anything its end may write out is part of the comparison.
    EXPECT_EQ(disk.Contents(kFile).value(), before);
    InstallFileLayer(nullptr);
  }
}

// A read after a write through another path gives the new bytes, not what
// the image held before.
TEST(RosterRecordsTest, AReadThroughTheImageSeesEveryWriteToTheFile) {
  MemoryFiles disk;
  InstallFileLayer(&disk);
  RecordFile(kFile, kLength).Write(1, Player(1));
  {
    const LeagueImageScope scope(LeagueImageScope::Writes::Held);
    PlayerRecord2 p{};
    ReadRosterRecords(kFile, kLength, std::vector<std::pair<long, PlayerRecord2*>>{{1, &p}});
    EXPECT_EQ(p.Field4540, 1);
    // This write goes through RecordFile and not the roster path, while the image is still in
    // force and has already served record 1 once.
    RecordFile(kFile, kLength).Write(1, Player(4));
    ReadRosterRecords(kFile, kLength, std::vector<std::pair<long, PlayerRecord2*>>{{1, &p}});
    EXPECT_EQ(p.Field4540, 4);
    EXPECT_EQ(p.AltReality.AltHitIndex, 104);
  }
  InstallFileLayer(nullptr);
}

}  // namespace
}  // namespace zephra::store
