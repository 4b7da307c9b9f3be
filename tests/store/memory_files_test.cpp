/*
 * Exercises the in-memory file layer both by its own calls and, once installed, through RecordFile
 * and the text file helpers. The fixture installs an empty MemoryFiles before a test and puts null
 * back after it, so file access in between lands in memory. Puts set up the files. The tests then
 * check record reads and writes, copies that share bytes until one side writes, reads into a
 * caller's buffer, and folders that exist because a file lies under them.
 */
#include <gtest/gtest.h>

#include <string>

#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "store/files/memory_files.h"
#include "store/records/record_file.h"
#include "store/setup/text_items.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

std::string Text(const std::optional<std::vector<std::uint8_t>>& bytes) {
  // The marker keeps an absent file apart from an empty one, which gives an empty string.
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

// A folder that is on no disk: any access that missed the memory layer would find nothing there.
const fs::path kLeague = "/no-such-drive/Seasons/League/";

class MemoryFilesTest : public ::testing::Test {
 protected:
  // The layer is given the address of files_, so TearDown has to take it out again before the
  // member is destroyed.
  void SetUp() override { InstallFileLayer(&files_); }
  void TearDown() override { InstallFileLayer(nullptr); }
  MemoryFiles files_;
};

TEST_F(MemoryFilesTest, RecordFilesReadAndWriteTheInstalledMemory) {
  files_.Put(kLeague / "BBPlayer2", Bytes("aaaabbbb"));
  RecordFile file(kLeague / "BBPLAYER2", 4);  // found in any letter case, as on disk
  // The path comes back in the spelling the file was stored under, not the one that was asked for.
  EXPECT_EQ(file.Path(), kLeague / "BBPlayer2");
  EXPECT_TRUE(file.Exists());
  EXPECT_EQ(file.CountRecordsWhole(), 2);
  // Records count from 1: record 2 of length 4 starts at byte 4.
  EXPECT_EQ(file.ReadBytes(2, 4), Bytes("bbbb"));
  // Record 3 would start at byte 8, just past the end, yet the read still gives the two bytes
  // asked for, as zeros.
  EXPECT_EQ(file.ReadBytes(3, 2), Bytes(std::string(2, '\0')));
  // Record 4 starts at byte 12, so the file grows from 8 to 16 bytes and the skipped record 3
  // becomes zeros.
  file.WriteBytes(4, Bytes("dd"));
  // The record past the end fills its whole slot.
  EXPECT_EQ(Text(files_.Contents(kLeague / "BBPlayer2")), std::string("aaaabbbb") + std::string(4, '\0') + "dd" +
                                                              std::string(2, '\0'));

  RecordFile missing(kLeague / "BBnews", 100);
  EXPECT_FALSE(missing.Exists());
  EXPECT_TRUE(missing.ReadWhole().empty());
  WriteFileAtomically(kLeague / "Baseball-Recent", "\"x\"\n");
  EXPECT_EQ(ReadTextFile(kLeague / "Baseball-Recent"), "\"x\"\n");
  // A missing text file reads as empty text and does not throw, so this call alone cannot tell
  // missing from empty.
  EXPECT_EQ(ReadTextFile(kLeague / "gone"), "");
}

TEST_F(MemoryFilesTest, ACopySharesTheBytesUntilOneSideWrites) {
  files_.Put(kLeague / "Teamdata", Bytes("team"));
  MemoryFiles copy = files_;
  const fs::file_time_type before = copy.WriteTime(kLeague / "Teamdata");
  copy.OpenForWriting(kLeague / "Teamdata")->WriteAt(0, Bytes("T"));
  EXPECT_EQ(Text(copy.Contents(kLeague / "Teamdata")), "Team");
  EXPECT_EQ(Text(files_.Contents(kLeague / "Teamdata")), "team");
  EXPECT_NE(copy.WriteTime(kLeague / "Teamdata"), before);
  // Another copy written as much is still another version of the file.
  MemoryFiles other = files_;
  other.OpenForWriting(kLeague / "Teamdata")->WriteAt(0, Bytes("X"));
  // Both copies took one write each, moments apart, and must still show different times.
  EXPECT_NE(other.WriteTime(kLeague / "Teamdata"), copy.WriteTime(kLeague / "Teamdata"));
  // A write across the pieces a file is shared in changes only the copy.
  const std::string big(40000, 'p');
  files_.Put(kLeague / "BBPlayer3", Bytes(big));
  MemoryFiles second = files_;
  // Bytes 16380 to 16389 lie on both sides of a multiple of 16384.
  second.OpenForWriting(kLeague / "BBPlayer3")->WriteAt(16380, Bytes("0123456789"));
  // The file ends at 40000, so ten zeros fill the gap before "end".
  second.OpenForWriting(kLeague / "BBPlayer3")->WriteAt(40010, Bytes("end"));
  EXPECT_EQ(Text(files_.Contents(kLeague / "BBPlayer3")), big);
  std::string expected = big;
  expected.replace(16380, 10, "0123456789");
  expected += std::string(10, '\0') + "end";
  EXPECT_EQ(Text(second.Contents(kLeague / "BBPlayer3")), expected);

  copy.Remove(kLeague / "Teamdata");
  EXPECT_EQ(Text(copy.Contents(kLeague / "Teamdata")), "<missing>");
  EXPECT_EQ(Text(files_.Contents(kLeague / "Teamdata")), "team");
}

// Reads into place give what a read gives: across the pieces a file is kept
// in, zeros where a piece was never written, fewer bytes past the end.
TEST_F(MemoryFilesTest, ReadsIntoPlaceMatchReads) {
  files_.Put(kLeague / "BBPLAYER", Bytes(std::string(20000, 'p')));
  // Leaves a gap from 20000 to 49999 that no write touched, and a file of 50003 bytes.
  files_.OpenForWriting(kLeague / "BBPLAYER")->WriteAt(50000, Bytes("end"));
  struct Case {
    std::uint64_t offset;
    std::size_t count;
  };
  // In order: the start, a read across pieces, the last five written bytes with the gap and the
  // tail, the end of the gap with a short count, and a start past the end, which still reports
  // Read and not Missing.
  for (const Case c : {Case{0, 10}, Case{16380, 10}, Case{19995, 40000}, Case{49990, 100}, Case{60000, 5}}) {
    std::vector<std::uint8_t> read;
    ASSERT_EQ(files_.Read(kLeague / "BBPLAYER", c.offset, c.count, read), ReadStatus::Read);
    // The filler is not zero, so a gap byte that ReadInto failed to clear would show.
    std::vector<std::uint8_t> into(c.count, 0xEE);
    // No case yields 99 bytes, so a count left unset would fail the comparison.
    std::size_t got = 99;
    ASSERT_EQ(files_.ReadInto(kLeague / "BBPLAYER", c.offset, into, got), ReadStatus::Read);
    ASSERT_EQ(got, read.size()) << c.offset;
    into.resize(got);
    EXPECT_EQ(into, read) << c.offset;
  }
  std::vector<std::uint8_t> into(4);
  std::size_t got = 99;
  EXPECT_EQ(files_.ReadInto(kLeague / "gone", 0, into, got), ReadStatus::Missing);
  EXPECT_EQ(got, 0u);
}

TEST_F(MemoryFilesTest, FoldersHoldTheirFilesAndTheFoldersAboveThem) {
  files_.Put(kLeague / "BBRULES", Bytes("r"));
  files_.Put(kLeague / "Old" / "BBRULES", Bytes("o"));
  files_.MakeFolder("/no-such-drive/PlayerPhotos");
  EXPECT_TRUE(files_.IsFolder("/no-such-drive/Seasons"));
  EXPECT_TRUE(files_.IsFolder(kLeague / "Old/"));
  EXPECT_TRUE(files_.IsFolder("/no-such-drive/PlayerPhotos/"));
  EXPECT_FALSE(files_.IsFolder(kLeague / "BBRULES"));
  // Lists the files directly in the folder: neither the folder Old nor the file inside it appears.
  EXPECT_EQ(files_.FileNames(kLeague), std::vector<std::string>{"BBRULES"});
  // The dot parts are resolved before the lookup; the result is the outer file's "r", not the "o"
  // stored under Old.
  EXPECT_EQ(Text(files_.Contents("/no-such-drive/Seasons/./League/Old/../BBRULES")), "r");
  EXPECT_THROW(files_.OpenForWriting(kLeague / "Old"), FileError);
}

}  // namespace
}  // namespace zephra::store
