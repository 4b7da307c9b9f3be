/*
 * Checks which picture files ResolvePlayerPhotos deletes for the team of the current side. It
 * takes the side from the cursor, the team from SideTeam and the file names from the player, team
 * and manager records, and then judges the files by size in the photo, logo and uniform folders.
 * The tests write real files and look at which ones are left.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "store/setup/data_folders.h"
#include "store/team_load/side_pictures.h"
#include "store/state/state.h"
#include "support/fixtures/data_tree_test.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

constexpr int kSide = 3;
constexpr int kTeam = 7;

// The content is filler and no real image, since the size is what counts here.
void WriteBytes(const fs::path& path, std::size_t count) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << std::string(count, 'x');
}

class SidePicturesTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    Cursor().CurrentSide = kSide;
    Sides().SideTeam[kSide] = kTeam;
  }

  // Fills in the record but writes no file, so a test can also name a picture that does not exist.
  static void Photo(int side, int slot, int team, const std::string& name) {
    PlayerRecord& player = Sides().SidePlayers(side, slot);
    player.Team = static_cast<std::int16_t>(team);
    player.PhotoFile.Set(name);
  }
};

TEST_F(SidePicturesTest, TinyPicturesOfTheSidesTeamAreDeletedInTheirOwnFolders) {
  // These two calls give the folders their paths, so they come before Folders() is read below.
  LoadDataDriveMarker();
  CreateDataFolders();
  const fs::path photos = Folders().PhotoFolder;
  const fs::path logos = Folders().LogoFolder;
  const fs::path uniforms = Folders().UniformFolder;

  // Blanks in front of the name must not keep the file from being found.
  Photo(kSide, 1, kTeam, "  tiny.jpg");
  Photo(kSide, 2, kTeam, "real.jpg");
  Photo(kSide, 3, kTeam + 1, "traded.jpg");
  Photo(kSide, 4, kTeam, "../outside.jpg");
  Photo(kSide, 5, kTeam, "small.png");
  Photo(kSide, 6, kTeam, "missing.jpg");
  Photo(1, 1, kTeam, "otherside.jpg");
  Teams(kTeam).LogoFile.Set("logo.bmp");
  Managers(kTeam).UniformFiles[1].Set("road.jpg");
  Managers(kTeam).UniformFiles[2].Set("home.JPEG");

  // The limit is pinned from both sides: 49 bytes is deleted and 50 is kept. The 10-byte files
  // that stay do so for the reason given beside them or because of their side.
  const struct {
    fs::path path;
    std::size_t size;
    bool kept;
  } files[] = {
      {photos / "tiny.jpg", 10, false},
      {photos / "real.jpg", 50, true},
      {photos / "traded.jpg", 10, true},  // not a player of the side's team
      {DataRoot() / "outside.jpg", 10, true},  // outside the photo folder
      {photos / "small.png", 10, true},  // not a picture kind that is checked
      {photos / "otherside.jpg", 10, true},
      {photos / "logo.bmp", 10, true},  // logos are looked for among the logos only
      {logos / "logo.bmp", 10, false},
      {uniforms / "road.jpg", 49, false},
      {uniforms / "home.JPEG", 400, true},
  };
  for (const auto& f : files) WriteBytes(f.path, f.size);

  ResolvePlayerPhotos();

  for (const auto& f : files) EXPECT_EQ(fs::exists(f.path), f.kept) << f.path;
  EXPECT_FALSE(fs::exists(photos / "missing.jpg")) << "a missing picture is not created";
}

TEST_F(SidePicturesTest, FoldersNotSetYetAreSkipped) {
  const fs::path work = folder_ / "work";
  WriteBytes(work / "tiny.jpg", 10);
  Photo(kSide, 1, kTeam, "tiny.jpg");
  Teams(kTeam).LogoFile.Set("tiny.jpg");
  const fs::path before = fs::current_path();
  // Without a folder a bare file name could be looked up in the working directory, so the test
  // moves to one holding a tiny file of that name. The directory belongs to the whole process and
  // is put back before the check.
  fs::current_path(work);

  ResolvePlayerPhotos();

  fs::current_path(before);
  EXPECT_TRUE(fs::exists(work / "tiny.jpg"));
}

TEST_F(SidePicturesTest, ASideOutOfRangeOrWithoutATeamChangesNothing) {
  LoadDataDriveMarker();
  CreateDataFolders();
  WriteBytes(Folders().LogoFolder / "logo.jpg", 10);
  Teams(kTeam).LogoFile.Set("logo.jpg");
  // The 10-byte logo would be deleted for a valid side with a team, so its survival shows that
  // these calls stopped early.
  for (int side : {0, 5}) {
    Cursor().CurrentSide = side;
    ResolvePlayerPhotos();
  }
  Cursor().CurrentSide = kSide;
  Sides().SideTeam[kSide] = 0;
  ResolvePlayerPhotos();
  EXPECT_TRUE(fs::exists(Folders().LogoFolder / "logo.jpg"));
}

}  // namespace
}  // namespace zephra::store
