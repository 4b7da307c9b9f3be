/*
 * Lays an OverlayFiles over a filled MemoryFiles and checks that changes show through the overlay
 * while the base keeps its bytes. Writes, replacements, removals and new folders are held in the
 * overlay; reads look there first and then in the base, and Reset drops the changes. The fixture
 * installs the overlay as the file layer, so writes made through RecordFile end up in it as well.
 */
#include "store/files/overlay_files.h"

#include <gtest/gtest.h>

#include <string>

#include "store/files/file_error.h"
#include "store/records/record_file.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

std::string Text(FileLayer& files, const fs::path& path) {
  std::vector<std::uint8_t> bytes;
  // Asks for up to 1 MiB, far more than any file here holds, so one read gets the whole file.
  if (files.Read(path, 0, 1 << 20, bytes) == ReadStatus::Missing) return "<missing>";
  return std::string(bytes.begin(), bytes.end());
}

// A folder that is on no disk: any access that missed the memory layers would find nothing there.
const fs::path kLeague = "/no-such-drive/Seasons/League";

class OverlayFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_.Put(kLeague / "Teamdata", Bytes("teamdata"));
    base_.Put(kLeague / "BBnews", Bytes("news"));
    base_.Put(kLeague / "Films" / "G1.flm", Bytes("film"));
    InstallFileLayer(&overlay_);
  }
  void TearDown() override { InstallFileLayer(nullptr); }

  // Reads base_ directly instead of through the installed layer, so a change that leaked down
  // would show here.
  void ExpectBaseUnchanged() {
    EXPECT_EQ(Text(base_, kLeague / "Teamdata"), "teamdata");
    EXPECT_EQ(Text(base_, kLeague / "BBnews"), "news");
    EXPECT_EQ(Text(base_, kLeague / "Schedule"), "<missing>");
    EXPECT_EQ(base_.FileNames(kLeague), (std::vector<std::string>{"BBnews", "Teamdata"}));
  }

  MemoryFiles base_;
  // Built from base_, so it has to be declared after it: members are built in order of declaration
  // and destroyed in reverse.
  OverlayFiles overlay_{base_};
};

TEST_F(OverlayFilesTest, ChangesStayOverTheBaseUntilReset) {
  RecordFile team(kLeague / "Teamdata", 4);
  // Record 2 of length 4 starts at byte 4, which turns "teamdata" into "teamDAta".
  team.WriteBytes(2, Bytes("DA"));  // the base's bytes around the write are kept
  overlay_.Replace(kLeague / "Schedule", Bytes("games"));
  overlay_.Remove(kLeague / "BBnews");
  overlay_.MakeFolder(kLeague / "Boxes");

  EXPECT_EQ(Text(overlay_, kLeague / "Teamdata"), "teamDAta");
  EXPECT_EQ(Text(overlay_, kLeague / "Schedule"), "games");
  EXPECT_EQ(Text(overlay_, kLeague / "BBnews"), "<missing>");
  EXPECT_FALSE(overlay_.FileSize(kLeague / "BBnews"));
  // The list merges both layers: Schedule exists only in the overlay, Teamdata is in both but
  // appears once, and the removed BBnews is hidden.
  EXPECT_EQ(overlay_.FileNames(kLeague), (std::vector<std::string>{"Schedule", "Teamdata"}));
  EXPECT_TRUE(overlay_.IsFolder(kLeague / "Boxes"));
  EXPECT_TRUE(overlay_.IsFolder(kLeague / "Films"));
  EXPECT_EQ(Text(overlay_, kLeague / "Films" / "G1.flm"), "film");
  ExpectBaseUnchanged();

  // A removed file written again starts empty; one written again over the base starts from its bytes.
  overlay_.OpenForWriting(kLeague / "BBnews")->WriteAt(2, Bytes("ws"));
  // The two bytes before the write are zeros; the base's "ne" must not come back.
  EXPECT_EQ(Text(overlay_, kLeague / "BBnews"), std::string(2, '\0') + "ws");
  // Without this removal the next write would change one byte of the overlay's version and give
  // "TeamDAta".
  overlay_.Remove(kLeague / "Teamdata");
  overlay_.OpenForWriting(kLeague / "Teamdata")->WriteAt(0, Bytes("T"));
  EXPECT_EQ(Text(overlay_, kLeague / "Teamdata"), "T");
  ExpectBaseUnchanged();

  // Forgets removals as well as writes, so BBnews and the base's Teamdata can be seen again.
  overlay_.Reset();
  EXPECT_EQ(Text(overlay_, kLeague / "Teamdata"), "teamdata");
  EXPECT_EQ(Text(overlay_, kLeague / "BBnews"), "news");
  EXPECT_EQ(Text(overlay_, kLeague / "Schedule"), "<missing>");
  EXPECT_FALSE(overlay_.IsFolder(kLeague / "Boxes"));
  EXPECT_EQ(overlay_.FileNames(kLeague), (std::vector<std::string>{"BBnews", "Teamdata"}));
}

// A read into place finds the overlay's bytes first, then the base's, and
// nothing for a file removed in the overlay.
TEST_F(OverlayFilesTest, ReadsIntoPlaceFindTheOverlayFirst) {
  RecordFile(kLeague / "Teamdata", 4).WriteBytes(2, Bytes("DA"));
  overlay_.Remove(kLeague / "BBnews");
  const auto into = [this](const fs::path& path) {
    // The buffer is longer than any of these files, so the reads come up short and only the first
    // got bytes count.
    std::vector<std::uint8_t> bytes(16, '-');
    std::size_t got = 0;
    if (overlay_.ReadInto(path, 1, bytes, got) == ReadStatus::Missing) return std::string("<missing>");
    return std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(got));
  };
  // Starts at offset 1, so seven of the eight bytes come back, with the overlay's "DA" among them.
  EXPECT_EQ(into(kLeague / "Teamdata"), "eamDAta");
  EXPECT_EQ(into(kLeague / "Films" / "G1.flm"), "ilm");
  EXPECT_EQ(into(kLeague / "BBnews"), "<missing>");
  EXPECT_EQ(into(kLeague / "Schedule"), "<missing>");
}

TEST_F(OverlayFilesTest, AWriteOverABaseFolderFails) {
  // Films is a folder only in the base, and only because a file lies under it, so the overlay has
  // to ask the base before it creates a file.
  EXPECT_THROW(overlay_.OpenForWriting(kLeague / "Films"), FileError);
  EXPECT_THROW(overlay_.Replace(kLeague / "Films", Bytes("x")), FileError);
  // The failed calls must leave nothing in the overlay that hides the folder.
  EXPECT_TRUE(overlay_.IsFolder(kLeague / "Films"));
}

}  // namespace
}  // namespace zephra::store
