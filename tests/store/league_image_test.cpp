#include "store/files/league_image.h"

#include <gtest/gtest.h>

#include <string>

#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "store/files/memory_files.h"
#include "store/files/unfinished_save.h"
#include "store/records/record_file.h"
#include "support/files/raw_file.h"
#include "support/files/temp_folder.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

const fs::path kLeague = "/no-such-drive/Seasons/League";

std::vector<std::uint8_t> Bytes(std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

std::string Text(const std::optional<std::vector<std::uint8_t>>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

// The disk below the image, counting what reaches it.
class CountingFiles : public MemoryFiles {
 public:
  ReadStatus Read(const fs::path& path, std::uint64_t offset, std::size_t count,
                  std::vector<std::uint8_t>& bytes) override {
    ++Reads;
    return MemoryFiles::Read(path, offset, count, bytes);
  }
  std::vector<std::string> FileNames(const fs::path& folder) override {
    ++Listings;
    return MemoryFiles::FileNames(folder);
  }
  int Reads = 0;
  int Listings = 0;
};

// The disk below the image, failing every write once told to.
class FailingFiles : public MemoryFiles {
 public:
  class Writer : public FileWriter {
   public:
    explicit Writer(std::unique_ptr<FileWriter> below, const bool& fail) : below_(std::move(below)), fail_(fail) {}
    void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
      if (fail_) throw FileError("Teamdata", "full");
      below_->WriteAt(offset, bytes);
    }

   private:
    std::unique_ptr<FileWriter> below_;
    const bool& fail_;
  };
  std::unique_ptr<FileWriter> OpenForWriting(const fs::path& path) override {
    return std::make_unique<Writer>(MemoryFiles::OpenForWriting(path), Fail);
  }
  void Replace(const fs::path& path, std::span<const std::uint8_t> bytes) override {
    if (Fail) throw FileError(path, "full");
    MemoryFiles::Replace(path, bytes);
  }
  bool Fail = false;
};

// The disk below the image, noting every write that reaches it.
class WriteNotingFiles : public MemoryFiles {
 public:
  struct Write {
    std::uint64_t Offset;
    std::size_t Count;
  };
  class Writer : public FileWriter {
   public:
    Writer(std::unique_ptr<FileWriter> below, std::vector<Write>& writes) : below_(std::move(below)), writes_(writes) {}
    void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
      writes_.push_back({offset, bytes.size()});
      below_->WriteAt(offset, bytes);
    }

   private:
    std::unique_ptr<FileWriter> below_;
    std::vector<Write>& writes_;
  };
  std::unique_ptr<FileWriter> OpenForWriting(const fs::path& path) override {
    ++Openings;
    return std::make_unique<Writer>(MemoryFiles::OpenForWriting(path), Writes);
  }
  fs::file_time_type WriteTime(const fs::path& path) override {
    ++TimesAsked;
    return MemoryFiles::WriteTime(path);
  }
  std::vector<Write> Writes;
  int Openings = 0;
  int TimesAsked = 0;
};

std::string ReadText(FileLayer& files, const fs::path& path, std::uint64_t offset = 0, std::size_t count = 100) {
  std::vector<std::uint8_t> bytes;
  if (files.Read(path, offset, count, bytes) != ReadStatus::Read) return "<missing>";
  return std::string(bytes.begin(), bytes.end());
}

TEST(LeagueImageTest, AFileIsReadFromBelowOnceAndWritesReachBothAtOnce) {
  CountingFiles disk;
  disk.Put(kLeague / "BBPLAYER", Bytes("aaaabbbb"));
  LeagueImage image(disk);
  EXPECT_EQ(ReadText(image, kLeague / "BBPLAYER", 4, 4), "bbbb");
  EXPECT_EQ(ReadText(image, kLeague / "BBPLAYER"), "aaaabbbb");
  EXPECT_EQ(ReadText(image, kLeague / "." / "BBPLAYER", 2, 3), "aab");
  EXPECT_EQ(disk.Reads, 1);

  image.OpenForWriting(kLeague / "BBPLAYER")->WriteAt(10, Bytes("cc"));
  const std::string grown = std::string("aaaabbbb") + std::string(2, '\0') + "cc";
  EXPECT_EQ(Text(disk.Contents(kLeague / "BBPLAYER")), grown);
  EXPECT_EQ(ReadText(image, kLeague / "BBPLAYER"), grown);
  EXPECT_EQ(image.FileSize(kLeague / "BBPLAYER"), 12u);

  image.Replace(kLeague / "BBPLAYER", Bytes("new"));
  EXPECT_EQ(Text(disk.Contents(kLeague / "BBPLAYER")), "new");
  EXPECT_EQ(ReadText(image, kLeague / "BBPLAYER"), "new");

  image.Remove(kLeague / "BBPLAYER");
  EXPECT_FALSE(disk.Contents(kLeague / "BBPLAYER"));
  EXPECT_FALSE(image.FileSize(kLeague / "BBPLAYER"));
  EXPECT_EQ(ReadText(image, kLeague / "BBPLAYER"), "<missing>");
  EXPECT_EQ(disk.Reads, 1);
}

// A name first asked for while missing (a new box file, a film) must show
// what is written to it afterwards, however it is written.
TEST(LeagueImageTest, AFileMissingWhenAskedShowsWhatIsWrittenAfterwards) {
  struct Case {
    const char* Name;
    void (*Write)(FileLayer&, const fs::path&);
  };
  const Case cases[] = {
      {"replaced", [](FileLayer& f, const fs::path& p) { f.Replace(p, Bytes("box")); }},
      {"opened", [](FileLayer& f, const fs::path& p) { f.OpenForWriting(p)->WriteAt(0, Bytes("box")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    CountingFiles disk;
    LeagueImage image(disk);
    const fs::path box = kLeague / "BOX17.BOX";
    EXPECT_FALSE(image.FileSize(box));
    EXPECT_EQ(ReadText(image, box), "<missing>");
    c.Write(image, box);
    EXPECT_EQ(image.FileSize(box), 3u);
    EXPECT_EQ(ReadText(image, box), "box");
    EXPECT_EQ(Text(disk.Contents(box)), "box");
  }
}

// A team's save writes whole player records of which a game changes a
// few stat lines: of a kept file only the runs of changed bytes go below,
// and the file ends byte for byte as the whole write would leave it.
TEST(LeagueImageTest, OnlyTheChangedBytesOfAKeptFileGoBelowAndTheFileEndsAsAWholeWriteLeavesIt) {
  struct Change {
    std::size_t At;
    std::uint8_t Byte;
  };
  struct Case {
    const char* Name;
    std::uint64_t Offset;    // where the write goes in the 100,000-byte file
    std::size_t Count;       // bytes written, the file's own but for the changes
    std::vector<Change> Changes;
    std::size_t Writes;      // writes that reach below
    std::size_t MostBytes;   // bytes that reach below, at most
  };
  const Case cases[] = {
      {"unchanged", 20000, 10000, {}, 0, 0},
      {"one byte", 20000, 10000, {{5000, 'x'}}, 1, 64},
      {"first and last byte", 20000, 10000, {{0, 'x'}, {9999, 'y'}}, 1, 10000},
      {"far apart", 0, 100000, {{100, 'x'}, {90000, 'y'}}, 2, 128},
      {"past the end", 25000, 80000, {{1000, 'x'}}, 2, 64 + 5000},
      {"after a gap", 100010, 4, {}, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::uint8_t> file(100000);
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 7 % 251);
    WriteNotingFiles disk;
    disk.Put(kLeague / "BBPlayer3", file);
    LeagueImage image(disk);
    ASSERT_EQ(image.FileSize(kLeague / "BBPlayer3"), file.size());
    ASSERT_EQ(ReadText(image, kLeague / "BBPlayer3", 0, 1).size(), 1u);

    std::vector<std::uint8_t> bytes(c.Count, 0);
    for (std::size_t i = 0; i < c.Count; ++i) {
      const std::uint64_t at = c.Offset + i;
      bytes[i] = at < file.size() ? file[static_cast<std::size_t>(at)] : static_cast<std::uint8_t>(i + 1);
    }
    for (const Change& change : c.Changes) bytes[change.At] = change.Byte;
    image.OpenForWriting(kLeague / "BBPlayer3")->WriteAt(c.Offset, bytes);

    std::vector<std::uint8_t> expected = file;
    if (expected.size() < c.Offset + c.Count) expected.resize(static_cast<std::size_t>(c.Offset + c.Count), 0);
    std::ranges::copy(bytes, expected.begin() + static_cast<std::ptrdiff_t>(c.Offset));
    EXPECT_EQ(disk.Contents(kLeague / "BBPlayer3"), expected);
    std::vector<std::uint8_t> kept;
    ASSERT_EQ(image.Read(kLeague / "BBPlayer3", 0, expected.size() + 10, kept), ReadStatus::Read);
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(disk.Writes.size(), c.Writes);
    std::size_t written = 0;
    for (const WriteNotingFiles::Write& w : disk.Writes) written += w.Count;
    EXPECT_LE(written, c.MostBytes);
  }
}

// A kept file is opened below once and written through that handle until
// its path names another file; its write time is asked for once between
// writes that reach below.
TEST(LeagueImageTest, AKeptFileIsOpenedBelowOnceAndItsWriteTimeAskedOnceBetweenChanges) {
  WriteNotingFiles disk;
  disk.Put(kLeague / "BBMANAGER", Bytes("manager one"));
  LeagueImage image(disk);
  EXPECT_EQ(ReadText(image, kLeague / "BBMANAGER"), "manager one");
  image.WriteTime(kLeague / "BBMANAGER");
  image.WriteTime(kLeague / "BBMANAGER");
  EXPECT_EQ(disk.TimesAsked, 1);
  const fs::file_time_type before = image.WriteTime(kLeague / "BBMANAGER");

  image.OpenForWriting(kLeague / "BBMANAGER")->WriteAt(8, Bytes("two"));
  image.OpenForWriting(kLeague / "BBMANAGER")->WriteAt(8, Bytes("two"));
  EXPECT_EQ(disk.Openings, 1);
  EXPECT_EQ(disk.Writes.size(), 1u);
  EXPECT_NE(image.WriteTime(kLeague / "BBMANAGER"), before);
  EXPECT_EQ(image.WriteTime(kLeague / "BBMANAGER"), disk.WriteTime(kLeague / "BBMANAGER"));
  EXPECT_EQ(disk.TimesAsked, 3);

  image.Replace(kLeague / "BBMANAGER", Bytes("manager new"));
  image.OpenForWriting(kLeague / "BBMANAGER")->WriteAt(8, Bytes("NEW"));
  EXPECT_EQ(disk.Openings, 2);
  EXPECT_EQ(Text(disk.Contents(kLeague / "BBMANAGER")), "manager NEW");
  image.Remove(kLeague / "BBMANAGER");
  image.OpenForWriting(kLeague / "BBMANAGER")->WriteAt(0, Bytes("m"));
  EXPECT_EQ(disk.Openings, 3);
  EXPECT_EQ(Text(disk.Contents(kLeague / "BBMANAGER")), "m");
}

TEST(LeagueImageTest, TheLetterCaseLookupListsAFolderOnceAndFollowsItsChanges) {
  CountingFiles disk;
  disk.Put(kLeague / "bbplayer2", Bytes("x"));
  LeagueImage image(disk);
  InstallFileLayer(&image);
  EXPECT_EQ(ResolveFileName(kLeague, "BBPLAYER2"), kLeague / "bbplayer2");
  EXPECT_EQ(ResolveFileName(kLeague, "BOX1.BOX"), kLeague / "BOX1.BOX");
  image.Replace(kLeague / "box2.box", Bytes("2"));
  image.OpenForWriting(kLeague / "Film.flm");
  EXPECT_EQ(ResolveFileName(kLeague, "BOX2.BOX"), kLeague / "box2.box");
  EXPECT_EQ(ResolveFileName(kLeague, "FILM.FLM"), kLeague / "Film.flm");
  image.Remove(kLeague / "bbplayer2");
  EXPECT_EQ(ResolveFileName(kLeague, "BBPLAYER2"), kLeague / "BBPLAYER2");
  InstallFileLayer(nullptr);
  EXPECT_EQ(disk.Listings, 1);
}

// A moved file takes its kept bytes along, whether the layer below moves
// it in one step (the disk) or copies it (memory).
TEST(LeagueImageTest, AMovedFileKeepsItsBytesUnderItsNewName) {
  CountingFiles disk;
  disk.Put(kLeague / "BBTICKER", Bytes("day one"));
  disk.Put(kLeague / "BBTICKER2", Bytes("day zero"));
  LeagueImage image(disk);
  InstallFileLayer(&image);
  EXPECT_EQ(ReadText(image, kLeague / "BBTICKER"), "day one");
  EXPECT_EQ(ReadText(image, kLeague / "BBTICKER2"), "day zero");
  EXPECT_EQ(ResolveFileName(kLeague, "bbticker"), kLeague / "BBTICKER");
  image.Rename(kLeague / "BBTICKER", kLeague / "BBTICKER2");
  EXPECT_EQ(ReadText(image, kLeague / "BBTICKER2"), "day one");
  EXPECT_EQ(ReadText(image, kLeague / "BBTICKER"), "<missing>");
  EXPECT_EQ(ResolveFileName(kLeague, "bbticker"), kLeague / "bbticker");
  EXPECT_EQ(Text(disk.Contents(kLeague / "BBTICKER2")), "day one");
  EXPECT_FALSE(disk.Contents(kLeague / "BBTICKER"));
  EXPECT_THROW(image.Rename(kLeague / "BBTICKER", kLeague / "BBTICKER3"), FileError);
  InstallFileLayer(nullptr);
}

// Reading into place gives what reading into a buffer gives, on every layer.
TEST(LeagueImageTest, ReadingIntoPlaceGivesWhatAReadGives) {
  const test::TempFolder folder;
  MemoryFiles memory;
  LeagueImage image(memory);
  LeagueImage onDisk(Files());
  struct Layer {
    const char* name;
    FileLayer& files;
  };
  const Layer layers[] = {{"disk", Files()}, {"memory", memory}, {"image", image}, {"image on disk", onDisk}};
  test::WriteRaw(folder / "BBSCORES", "0123456789");
  memory.Put(folder / "BBSCORES", Bytes("0123456789"));
  struct Case {
    const char* file;
    std::uint64_t offset;
    std::size_t count;
  };
  const Case cases[] = {{"BBSCORES", 0, 4}, {"BBSCORES", 7, 6}, {"BBSCORES", 10, 3}, {"BBSCORES", 40, 2}, {"NONE", 0, 3}};
  for (const Layer& layer : layers) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(layer.name) + " " + c.file + " at " + std::to_string(c.offset));
      std::vector<std::uint8_t> read;
      const ReadStatus expected = layer.files.Read(folder / c.file, c.offset, c.count, read);
      std::vector<std::uint8_t> into(c.count, 0xEE);
      std::size_t got = 99;
      EXPECT_EQ(layer.files.ReadInto(folder / c.file, c.offset, into, got), expected);
      ASSERT_EQ(got, read.size());
      EXPECT_TRUE(std::equal(read.begin(), read.end(), into.begin()));
    }
  }
}

TEST(LeagueImageTest, OnTheDiskAFileIsMovedOverTheOld) {
  const test::TempFolder folder;
  test::WriteRaw(folder / "BBTICKER", "day one");
  test::WriteRaw(folder / "BBTICKER2", "day zero, longer");
  {
    const LeagueImageScope scope;
    EXPECT_EQ(ReadText(Files(), folder / "BBTICKER2"), "day zero, longer");
    Files().Rename(folder / "BBTICKER", folder / "BBTICKER2");
    EXPECT_EQ(ReadText(Files(), folder / "BBTICKER2"), "day one");
    EXPECT_THROW(Files().Rename(folder / "BBTICKER", folder / "BBTICKER2"), FileError);
  }
  EXPECT_EQ(test::ReadRaw(folder / "BBTICKER2"), "day one");
  EXPECT_FALSE(std::filesystem::exists(folder / "BBTICKER"));
}

// After a failed write the disk may hold anything: the kept bytes are
// dropped and read again from below.
TEST(LeagueImageTest, AFailedWriteDropsTheKeptBytes) {
  struct Case {
    const char* Name;
    void (*Write)(FileLayer&, const fs::path&);
  };
  const Case cases[] = {
      {"replaced", [](FileLayer& f, const fs::path& p) { f.Replace(p, Bytes("TEAM")); }},
      {"written", [](FileLayer& f, const fs::path& p) { f.OpenForWriting(p)->WriteAt(0, Bytes("TEAM")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FailingFiles disk;
    disk.Put(kLeague / "Teamdata", Bytes("team"));
    LeagueImage image(disk);
    EXPECT_EQ(ReadText(image, kLeague / "Teamdata"), "team");
    disk.Fail = true;
    EXPECT_THROW(c.Write(image, kLeague / "Teamdata"), FileError);
    disk.Put(kLeague / "Teamdata", Bytes("TEam"));
    EXPECT_EQ(ReadText(image, kLeague / "Teamdata"), "TEam");
  }
}

// The disk below the image, refusing to open files for writing once told to.
class RefusingFiles : public MemoryFiles {
 public:
  std::unique_ptr<FileWriter> OpenForWriting(const fs::path& path) override {
    ++Openings;
    if (Refuse) throw FileError(path, "read-only");
    return MemoryFiles::OpenForWriting(path);
  }
  bool Refuse = false;
  int Openings = 0;
};

TEST(LeagueImageTest, AFileFoundWritableIsOpenedBelowOnceAndAnUnwritableOneIsAskedEachTime) {
  RefusingFiles disk;
  LeagueImage image(disk);
  const fs::path probe = kLeague / "TempZVQ.txt";
  disk.Refuse = true;
  EXPECT_FALSE(image.CanWrite(probe));
  EXPECT_FALSE(image.CanWrite(probe));
  EXPECT_EQ(disk.Openings, 2);
  disk.Refuse = false;
  EXPECT_TRUE(image.CanWrite(probe));
  EXPECT_TRUE(disk.FileSize(probe).has_value()) << "the file is created";
  disk.Refuse = true;
  EXPECT_TRUE(image.CanWrite(probe)) << "the run owns the folder";
  EXPECT_EQ(disk.Openings, 3);
  disk.Refuse = false;
  image.Remove(probe);
  EXPECT_TRUE(image.CanWrite(probe));
  EXPECT_EQ(disk.Openings, 4);
  EXPECT_TRUE(disk.FileSize(probe).has_value()) << "a removed file is made again";
}

TEST(LeagueImageTest, TheOutermostScopeKeepsTheImageAndPutsBackTheLayerBelow) {
  CountingFiles disk;
  disk.Put(kLeague / "BBSCORES", Bytes("s"));
  InstallFileLayer(&disk);
  {
    const LeagueImageScope outer;
    FileLayer* kept = &Files();
    EXPECT_NE(kept, &disk);
    {
      const LeagueImageScope inner;
      EXPECT_EQ(&Files(), kept);
      EXPECT_EQ(ReadText(Files(), kLeague / "BBSCORES"), "s");
    }
    EXPECT_EQ(&Files(), kept);
    EXPECT_EQ(ReadText(Files(), kLeague / "BBSCORES"), "s");
  }
  EXPECT_EQ(&Files(), &disk);
  EXPECT_EQ(disk.Reads, 1);
  InstallFileLayer(nullptr);
}

// A run that saves the same records game after game holds its writes:
// nothing reaches below until the flush, which leaves every file as writing
// through would, each changed stretch written once.
TEST(LeagueImageTest, HeldWritesGoBelowAtTheFlushAsWritingThroughLeavesThem) {
  struct Write {
    std::uint64_t Offset;
    std::size_t Count;
    std::uint8_t Byte;  // every byte written; 0 writes the file's own bytes back
  };
  struct Case {
    const char* Name;
    std::vector<Write> Writes;
    std::size_t WritesBelow;  // at the flush
  };
  const Case cases[] = {
      {"unchanged", {{20000, 10000, 0}, {20000, 10000, 0}}, 0},
      {"the same stretch game after game", {{5000, 100, 'a'}, {5000, 100, 'b'}, {5050, 100, 'c'}}, 1},
      {"far apart", {{100, 10, 'x'}, {90000, 10, 'y'}}, 2},
      {"changed and changed back", {{300, 10, 'x'}, {300, 10, 0}}, 1},
      {"past the end", {{99990, 30, 'z'}, {100100, 5, 'w'}}, 1},
      {"across the blocks of two words", {{4000, 200, 'q'}, {8190, 4, 'r'}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::uint8_t> file(100000);
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 7 % 251);
    WriteNotingFiles throughDisk;
    WriteNotingFiles heldDisk;
    throughDisk.Put(kLeague / "BBPlayer3", file);
    heldDisk.Put(kLeague / "BBPlayer3", file);
    LeagueImage through(throughDisk);
    LeagueImage held(heldDisk);
    held.HoldWrites(true);
    for (LeagueImage* image : {&through, &held}) ASSERT_EQ(ReadText(*image, kLeague / "BBPlayer3", 0, 1).size(), 1u);
    for (const Write& w : c.Writes) {
      std::vector<std::uint8_t> bytes(w.Count, w.Byte);
      for (std::size_t i = 0; i < w.Count && w.Byte == 0; ++i) {
        const std::uint64_t at = w.Offset + i;
        bytes[i] = at < file.size() ? file[static_cast<std::size_t>(at)] : 0;
      }
      for (LeagueImage* image : {&through, &held}) image->OpenForWriting(kLeague / "BBPlayer3")->WriteAt(w.Offset, bytes);
    }
    const std::optional<std::vector<std::uint8_t>> expected = throughDisk.Contents(kLeague / "BBPlayer3");
    EXPECT_EQ(heldDisk.Contents(kLeague / "BBPlayer3"), file) << "nothing goes below before the flush";
    std::vector<std::uint8_t> shown;
    ASSERT_EQ(held.Read(kLeague / "BBPlayer3", 0, 200000, shown), ReadStatus::Read);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(held.FileSize(kLeague / "BBPlayer3"), expected->size());
    held.Flush();
    EXPECT_EQ(heldDisk.Contents(kLeague / "BBPlayer3"), expected);
    EXPECT_EQ(heldDisk.Writes.size(), c.WritesBelow);
    held.Flush();
    EXPECT_EQ(heldDisk.Writes.size(), c.WritesBelow) << "a second flush has nothing to write";
  }
}

// The disk below the image, keeping each record of an unfinished save
// written to it after the save has ended.
class RecordKeepingFiles : public CountingFiles {
 public:
  void Replace(const fs::path& path, std::span<const std::uint8_t> bytes) override {
    if (path.filename() == kUnfinishedSaveFile) Record.assign(bytes.begin(), bytes.end());
    CountingFiles::Replace(path, bytes);
  }
  std::vector<std::uint8_t> Record;
};

// What a flush records before it writes comes from the bytes the image
// kept when each block was first held, with no read of the disk, and
// puts the file back as it was.
TEST(LeagueImageTest, AFlushRecordsWhatItChangesFromTheKeptBytesAndTheRecordPutsTheFileBack) {
  struct Write {
    std::uint64_t Offset;
    std::size_t Count;
    std::uint8_t Byte;
  };
  struct Case {
    const char* Name;
    std::vector<Write> Writes;
  };
  const Case cases[] = {
      {"one stretch written twice", {{5000, 100, 'a'}, {5050, 100, 'b'}}},
      {"far apart", {{100, 10, 'x'}, {90000, 10, 'y'}}},
      {"across the blocks of two words", {{4000, 200, 'q'}, {8190, 4, 'r'}}},
      {"over the end and past it", {{99990, 30, 'z'}, {100100, 5, 'w'}}},
      {"a short last block", {{99999, 1, 'e'}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::uint8_t> file(100000);
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 7 % 251);
    RecordKeepingFiles disk;
    disk.Put(kLeague / "BBPlayer3", file);
    LeagueImage image(disk);
    image.RecordSavesIn({kLeague, {}});
    image.HoldWrites(true);
    for (const Write& w : c.Writes) {
      image.OpenForWriting(kLeague / "BBPlayer3")->WriteAt(w.Offset, std::vector<std::uint8_t>(w.Count, w.Byte));
    }
    disk.Reads = 0;
    image.Flush();
    EXPECT_EQ(disk.Reads, 0);
    ASSERT_FALSE(disk.Record.empty());
    EXPECT_NE(disk.Contents(kLeague / "BBPlayer3"), file);
    // The program stopped before the record went: the next open puts the file back.
    disk.Put(kLeague / kUnfinishedSaveFile, disk.Record);
    InstallFileLayer(&disk);
    EXPECT_TRUE(RollBackUnfinishedSave({kLeague, {}}));
    InstallFileLayer(nullptr);
    EXPECT_EQ(disk.Contents(kLeague / "BBPlayer3"), file);
  }
}

// A save rewrites whole records of which a game changes a few bytes: the
// record of the flush keeps only those, and still puts the file back.
TEST(LeagueImageTest, AFlushRecordsOnlyTheBytesItsWritesChanged) {
  std::vector<std::uint8_t> file(10000);
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 7 % 251);
  RecordKeepingFiles disk;
  disk.Put(kLeague / "BBPlayer3", file);
  LeagueImage image(disk);
  image.RecordSavesIn({kLeague, {}});
  image.HoldWrites(true);
  // Two records written whole over three blocks, three bytes changed in them.
  std::vector<std::uint8_t> first(file.begin() + 1000, file.begin() + 1064);
  first[3] ^= 0xff;
  first[40] ^= 0xff;
  std::vector<std::uint8_t> second(file.begin() + 5000, file.begin() + 5064);
  second[63] ^= 0xff;
  image.OpenForWriting(kLeague / "BBPlayer3")->WriteAt(1000, first);
  image.OpenForWriting(kLeague / "BBPlayer3")->WriteAt(5000, second);
  image.Flush();
  ASSERT_FALSE(disk.Record.empty());
  // The words around the three bytes, not the 192 bytes of their blocks
  // (284 bytes of record).
  EXPECT_LT(disk.Record.size(), 200u);
  disk.Put(kLeague / kUnfinishedSaveFile, disk.Record);
  InstallFileLayer(&disk);
  EXPECT_TRUE(RollBackUnfinishedSave({kLeague, {}}));
  InstallFileLayer(nullptr);
  EXPECT_EQ(disk.Contents(kLeague / "BBPlayer3"), file);
}

// A reader that notes a file's write time to know when to read it again
// (the played games, a report) must see a held change as a change.
TEST(LeagueImageTest, AHeldChangeMovesTheWriteTimeOn) {
  WriteNotingFiles disk;
  disk.Put(kLeague / "BBSCORES", Bytes("scores one"));
  LeagueImage image(disk);
  image.HoldWrites(true);
  EXPECT_EQ(ReadText(image, kLeague / "BBSCORES"), "scores one");
  std::vector<fs::file_time_type> seen = {image.WriteTime(kLeague / "BBSCORES")};
  const auto write = [&](std::string_view text) {
    image.OpenForWriting(kLeague / "BBSCORES")->WriteAt(7, Bytes(text));
  };
  write("two");
  seen.push_back(image.WriteTime(kLeague / "BBSCORES"));
  write("two");
  EXPECT_EQ(image.WriteTime(kLeague / "BBSCORES"), seen.back()) << "the same bytes change nothing";
  write("six");
  seen.push_back(image.WriteTime(kLeague / "BBSCORES"));
  image.Flush();
  EXPECT_EQ(image.WriteTime(kLeague / "BBSCORES"), seen.back())
      << "a flush changes nothing a reader sees, so what it keeps by the time stays good";
  write("ten");
  seen.push_back(image.WriteTime(kLeague / "BBSCORES"));
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
  image.Flush();
  EXPECT_EQ(ReadText(disk, kLeague / "BBSCORES"), "scores ten");
}

// A held file moved takes its changes along; removed or replaced whole,
// its held changes are gone with it.
TEST(LeagueImageTest, AHeldFileMovedRemovedOrReplacedEndsAsWrittenThrough) {
  struct Case {
    const char* Name;
    void (*After)(FileLayer&);
    const char* Ticker;   // BBTICKER on the disk after the flush
    const char* Ticker2;  // BBTICKER2
  };
  const Case cases[] = {
      {"moved", [](FileLayer& f) { f.Rename(kLeague / "BBTICKER", kLeague / "BBTICKER2"); }, "<missing>", "day TWO"},
      {"removed", [](FileLayer& f) { f.Remove(kLeague / "BBTICKER"); }, "<missing>", "day zero"},
      {"replaced", [](FileLayer& f) { f.Replace(kLeague / "BBTICKER", Bytes("new day")); }, "new day", "day zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    MemoryFiles disk;
    disk.Put(kLeague / "BBTICKER", Bytes("day one"));
    disk.Put(kLeague / "BBTICKER2", Bytes("day zero"));
    LeagueImage image(disk);
    image.HoldWrites(true);
    EXPECT_EQ(ReadText(image, kLeague / "BBTICKER"), "day one");
    image.OpenForWriting(kLeague / "BBTICKER")->WriteAt(4, Bytes("TWO"));
    c.After(image);
    image.Flush();
    EXPECT_EQ(Text(disk.Contents(kLeague / "BBTICKER")), c.Ticker);
    EXPECT_EQ(Text(disk.Contents(kLeague / "BBTICKER2")), c.Ticker2);
    EXPECT_EQ(ReadText(image, kLeague / "BBTICKER"), c.Ticker);
  }
}

// A scope that holds writes sends them below when it ends, or when told
// the disk should hold the league as it stands; a failure to write them is
// thrown from the scope's end.
TEST(LeagueImageTest, AHoldingScopeWritesAtItsEndAndReportsAFailedWrite) {
  FailingFiles disk;
  disk.Put(kLeague / "BBWL", Bytes("wl"));
  disk.Put(kLeague / "Teamdata", Bytes("team"));
  InstallFileLayer(&disk);
  {
    const LeagueImageScope scope(LeagueImageScope::Writes::Held);
    Files().OpenForWriting(kLeague / "BBWL")->WriteAt(0, Bytes("WL"));
    EXPECT_EQ(Text(disk.Contents(kLeague / "BBWL")), "wl");
    FlushLeagueImage();
    EXPECT_EQ(Text(disk.Contents(kLeague / "BBWL")), "WL");
    Files().OpenForWriting(kLeague / "BBWL")->WriteAt(1, Bytes("l"));
  }
  EXPECT_EQ(Text(disk.Contents(kLeague / "BBWL")), "Wl");
  EXPECT_EQ(&Files(), &disk);

  const auto failingRun = [&] {
    const LeagueImageScope scope(LeagueImageScope::Writes::Held);
    Files().OpenForWriting(kLeague / "Teamdata")->WriteAt(0, Bytes("TEAM"));
    Files().OpenForWriting(kLeague / "BBWL")->WriteAt(0, Bytes("wL"));
    disk.Fail = true;
  };
  EXPECT_THROW(failingRun(), FileError);
  EXPECT_EQ(&Files(), &disk);
  EXPECT_EQ(Text(disk.Contents(kLeague / "Teamdata")), "team");
  EXPECT_EQ(Text(disk.Contents(kLeague / "BBWL")), "Wl");
  InstallFileLayer(nullptr);
}

// The disk below the image, counting the folder questions that reach it.
class FolderAskingFiles : public MemoryFiles {
 public:
  bool IsFolder(const fs::path& folder) override {
    ++Asked;
    return MemoryFiles::IsFolder(folder);
  }
  std::optional<std::uint64_t> FileSize(const fs::path& path) override {
    ++Sized;
    return MemoryFiles::FileSize(path);
  }
  int Asked = 0;
  int Sized = 0;
};

// A folder is asked for below once; a name kept as a file or known missing
// is no folder, until a folder is made there.
TEST(LeagueImageTest, FoldersAreAskedBelowOnceAndFollowTheImagesChanges) {
  FolderAskingFiles disk;
  disk.Put(kLeague / "BBPLAYER", Bytes("p"));
  LeagueImage image(disk);
  EXPECT_TRUE(image.IsFolder(kLeague));
  EXPECT_TRUE(image.IsFolder(kLeague / ""));
  EXPECT_EQ(disk.Asked, 1);

  EXPECT_EQ(ReadText(image, kLeague / "BBPLAYER"), "p");
  EXPECT_FALSE(image.FileSize(kLeague / "BOX1.BOX"));
  const int asked = disk.Asked;
  EXPECT_FALSE(image.IsFolder(kLeague / "BBPLAYER"));
  EXPECT_FALSE(image.IsFolder(kLeague / "BOX1.BOX"));
  EXPECT_EQ(disk.Asked, asked);

  image.MakeFolder(kLeague / "BOX1.BOX" / "Inner");
  EXPECT_TRUE(image.IsFolder(kLeague / "BOX1.BOX"));
  EXPECT_TRUE(image.IsFolder(kLeague / "BOX1.BOX" / "Inner"));
}

// Once the image has listed a folder, a name it does not hold in any
// spelling is missing without a look below, and no folder either where the
// layer below told its folders; a file the image writes there is found, a
// folder it makes there is a folder; a folder holding a name in two
// spellings is asked.
TEST(LeagueImageTest, AListedFolderAnswersForNamesItDoesNotHold) {
  FolderAskingFiles disk;
  disk.Put(kLeague / "BBPLAYER", Bytes("p"));
  disk.Put(kLeague / "Twins" / "Box1.box", Bytes("a"));
  disk.Put(kLeague / "Twins" / "BOX1.BOX", Bytes("b"));
  LeagueImage image(disk);
  EXPECT_EQ(image.FindIgnoringCase(kLeague, "bbplayer"), "BBPLAYER");
  EXPECT_EQ(image.FindIgnoringCase(kLeague / "Twins", "box1.box"), "BOX1.BOX");
  const int sized = disk.Sized;
  const int asked = disk.Asked;
  EXPECT_FALSE(image.FileSize(kLeague / "BOX7.BOX"));
  EXPECT_FALSE(image.IsFolder(kLeague / "BOX8.BOX"));
  EXPECT_EQ(disk.Sized, sized);
  EXPECT_EQ(disk.Asked, asked);
  EXPECT_TRUE(image.IsFolder(kLeague / "Twins"));
  EXPECT_TRUE(image.IsFolder(kLeague / "Twins" / ""));
  EXPECT_TRUE(image.IsFolder(kLeague / ""));
  image.MakeFolder(kLeague / "Made" / "Inner");
  EXPECT_TRUE(image.IsFolder(kLeague / "Made"));
  EXPECT_TRUE(image.IsFolder(kLeague / "Made" / "Inner"));
  image.Replace(kLeague / "BOX7.BOX", Bytes("box"));
  EXPECT_EQ(image.FileSize(kLeague / "BOX7.BOX"), 3u);
  EXPECT_EQ(image.FileSize(kLeague / "bbplayer"), std::nullopt);
  image.Remove(kLeague / "Twins" / "BOX1.BOX");
  EXPECT_EQ(image.FileSize(kLeague / "Twins" / "Box1.box"), 1u);
}

// What the image keeps of a file is what reading it gives, held changes
// included; a missing file keeps no bytes and a folder is not kept.
TEST(LeagueImageTest, TheKeptBytesOfAFileAreWhatReadingItGives) {
  MemoryFiles disk;
  disk.Put(kLeague / "BBPLAYER", Bytes("aaaa"));
  LeagueImage image(disk);
  image.HoldWrites(true);
  image.OpenForWriting(kLeague / "BBPLAYER")->WriteAt(2, Bytes("bbb"));
  const auto kept = image.KeptBytes(kLeague / "BBPLAYER");
  ASSERT_TRUE(kept);
  EXPECT_EQ(std::string(kept->begin(), kept->end()), "aabbb");
  EXPECT_EQ(Text(disk.Contents(kLeague / "BBPLAYER")), "aaaa");
  const auto missing = image.KeptBytes(kLeague / "BBPLAYER2");
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->empty());
  EXPECT_FALSE(image.KeptBytes(kLeague));
  image.HoldWrites(false);
}

}  // namespace
}  // namespace zephra::store
