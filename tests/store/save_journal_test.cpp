#include "store/files/save_journal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "store/files/file_error.h"
#include "store/files/league_image.h"
#include "store/files/memory_files.h"
#include "store/records/record_file.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

const fs::path kLeague = "/no-such-drive/Seasons/League";

// Memory files where every write to one file fails, as on a file made
// read-only.
class OneUnwritableFile : public MemoryFiles {
 public:
  std::unique_ptr<FileWriter> OpenForWriting(const fs::path& path) override {
    Refuse(path);
    return MemoryFiles::OpenForWriting(path);
  }
  void WriteAt(const fs::path& path, std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    Refuse(path);
    MemoryFiles::WriteAt(path, offset, bytes);
  }
  void Replace(const fs::path& path, std::span<const std::uint8_t> bytes) override {
    Refuse(path);
    MemoryFiles::Replace(path, bytes);
  }
  std::string Text(const fs::path& path) {
    std::vector<std::uint8_t> bytes;
    if (Read(path, 0, 1 << 20, bytes) == ReadStatus::Missing) return "<missing>";
    return std::string(bytes.begin(), bytes.end());
  }
  fs::path Refused;

 private:
  void Refuse(const fs::path& path) const {
    if (path == Refused) throw FileError(path, "Could not open the file for writing");
  }
};

class SaveJournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files_.Put(kLeague / "BBManager", Bytes("manager-record"));
    files_.Put(kLeague / "Teamdata", Bytes("teams"));
    files_.Put(kLeague / "BBSCORES", Bytes("scores"));
    files_.Put(kLeague / "Old", Bytes("old file"));
    files_.Put(kLeague / "BBPLAYER", Bytes("players"));
    InstallFileLayer(&files_);
  }
  void TearDown() override { InstallFileLayer(nullptr); }

  // The save under a journal, as the program's saves run, its write to
  // BBPLAYER refused.
  void SaveRefusedAtThePlayers() {
    files_.Refused = kLeague / "BBPLAYER";
    EXPECT_THROW(
        {
          SaveJournal journal;
          Save();
          journal.Keep();
        },
        FileError);
  }

  // A save touching files every way a save does, its last write to BBPLAYER.
  static void Save() {
    RecordFile manager(kLeague / "BBManager", 7);
    manager.WriteBytes(1, Bytes("MANAGER"));       // a record over old bytes
    manager.WriteBytes(3, Bytes("GROWN"));         // past the old end, filling its slot
    Files().Replace(kLeague / "Teamdata", Bytes("TEAMS, longer"));
    Files().WriteAt(kLeague / "BBSCORES", 2, Bytes("OR"));
    Files().Replace(kLeague / "BBSCORES", Bytes("new"));  // whole after a range
    Files().Replace(kLeague / "NewFile", Bytes("made"));
    Files().Remove(kLeague / "Old");
    Files().WriteAt(kLeague / "BBPLAYER", 0, Bytes("PLAYERS"));
  }

  OneUnwritableFile files_;
};

TEST_F(SaveJournalTest, AFailedSaveLeavesEveryFileAsItWas) {
  SaveRefusedAtThePlayers();
  EXPECT_EQ(files_.Text(kLeague / "BBManager"), "manager-record");
  EXPECT_EQ(files_.Text(kLeague / "Teamdata"), "teams");
  EXPECT_EQ(files_.Text(kLeague / "BBSCORES"), "scores");
  EXPECT_EQ(files_.Text(kLeague / "NewFile"), "<missing>");
  EXPECT_EQ(files_.Text(kLeague / "Old"), "old file");
  EXPECT_EQ(files_.Text(kLeague / "BBPLAYER"), "players");
  EXPECT_EQ(&Files(), &files_);  // the journal leaves the layer it found
}

// Over a league image the journal takes the bytes a write replaces from the
// image, which holds them: the image shows the files as they were, and so
// does the disk once held writes go below.
TEST_F(SaveJournalTest, AFailedSaveOverALeagueImageLeavesEveryFileAsItWas) {
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held writes" : "writes through");
    SetUp();
    LeagueImage image(files_);
    image.HoldWrites(held);
    InstallFileLayer(&image);
    SaveRefusedAtThePlayers();
    EXPECT_EQ(&Files(), &image);
    const auto shown = [&](const char* name) {
      std::vector<std::uint8_t> bytes;
      if (image.Read(kLeague / name, 0, 1 << 20, bytes) == ReadStatus::Missing) return std::string("<missing>");
      return std::string(bytes.begin(), bytes.end());
    };
    files_.Refused.clear();
    image.Flush();
    const std::pair<const char*, const char*> before[] = {{"BBManager", "manager-record"}, {"Teamdata", "teams"},
                                                          {"BBSCORES", "scores"},          {"NewFile", "<missing>"},
                                                          {"Old", "old file"},             {"BBPLAYER", "players"}};
    for (const auto& [name, text] : before) {
      EXPECT_EQ(shown(name), text) << name;
      EXPECT_EQ(files_.Text(kLeague / name), text) << name;
    }
    InstallFileLayer(&files_);
  }
}

// A file lengthened by the save and then written across its old end keeps
// only its old bytes; replaced whole afterwards, it is put back whole.
TEST_F(SaveJournalTest, AFileLengthenedThenWrittenAcrossItsOldEndIsPutBack) {
  for (const char* layer : {"disk", "image", "held image"}) {
    SCOPED_TRACE(layer);
    SetUp();
    std::optional<LeagueImage> image;
    if (std::string_view(layer) != "disk") {
      image.emplace(files_);
      image->HoldWrites(std::string_view(layer) == "held image");
      InstallFileLayer(&*image);
    }
    files_.Refused = kLeague / "BBPLAYER";
    EXPECT_THROW(
        {
          SaveJournal journal;
          RecordFile manager(kLeague / "BBManager", 7);
          manager.WriteBytes(3, Bytes("GROWN"));             // bytes 14-18, past the old end
          manager.WriteBytesAt(2, 4, Bytes("ACROSS-END"));   // bytes 11-20
          Files().Replace(kLeague / "BBManager", Bytes("whole"));
          Files().WriteAt(kLeague / "BBPLAYER", 0, Bytes("PLAYERS"));
          journal.Keep();
        },
        FileError);
    files_.Refused.clear();
    if (image) image->Flush();
    EXPECT_EQ(files_.Text(kLeague / "BBManager"), "manager-record");
    InstallFileLayer(&files_);
  }
}

TEST_F(SaveJournalTest, ACompletedSaveKeepsItsWritesAndAnInnerJournalIsTheOuterOnesPart) {
  {
    SaveJournal outer;
    {
      SaveJournal inner;  // ends without Keep: the outer save decides
      Save();
    }
    outer.Keep();
  }
  EXPECT_EQ(files_.Text(kLeague / "BBManager"), std::string("MANAGER-recordGROWN") + std::string(2, '\0'));
  EXPECT_EQ(files_.Text(kLeague / "Teamdata"), "TEAMS, longer");
  EXPECT_EQ(files_.Text(kLeague / "BBSCORES"), "new");
  EXPECT_EQ(files_.Text(kLeague / "NewFile"), "made");
  EXPECT_EQ(files_.Text(kLeague / "Old"), "<missing>");
  EXPECT_EQ(files_.Text(kLeague / "BBPLAYER"), "PLAYERS");
}

}  // namespace
}  // namespace zephra::store
