/*
 * Checks which photo files may fill the splash slots, using small files and player records written
 * into the fixture's own folder. SetUp points the league and photo folders there, so
 * FillSplashSlots reads just what WritePhoto and MakePlayers have put down. The name rule and the
 * gap rule are tested by direct calls, without player records.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/splash/splash_photos.h"
#include "shell/state.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

class SplashPhotosTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ResetShellState();
    store::Folders().LeagueFolder = folder_.Path();
    store::Folders().PhotoFolder = folder_.Path() / "photos";
    std::filesystem::create_directories(store::Folders().PhotoFolder);
  }
  // The contents are no real picture, so these tests turn on a file's name and size. The default
  // of 500 bytes is enough to be shown; 100 is not.
  void WritePhoto(const std::string& name, std::size_t bytes = 500) {
    std::ofstream(store::Folders().PhotoFolder / name, std::ios::binary) << std::string(bytes, 'p');
  }
  // `count` players of team 1, each with the photo "player.jpg".
  void MakePlayers(int count) {
    store::RecordFile file(folder_ / store::kPlayerFile, store::kPlayerRecordLength);
    store::PlayerRecord p;
    p.Team = 1;
    p.PhotoFile = "player.jpg";
    // Records count from 1, so calling again with 100 after 99 rewrites the same players and adds
    // one.
    for (int n = 1; n <= count; ++n) file.Write(n, p);
  }
};

TEST_F(SplashPhotosTest, OnlyPlainPictureNamesOfPlayersQualify) {
  for (const char* name : {"abcdef.jpg", "1photo.JPEG", "zz.gif.bmp", "photo.wmf"}) WritePhoto(name);
  struct Case {
    std::string name;
    int team;
    bool qualifies;
  };
  // Upper-case extensions, a leading 1 and a second dot all pass, and so do teams 1, 99 and 240.
  const std::vector<Case> cases{
      {"abcdef.jpg", 1, true},   {"1photo.JPEG", 99, true}, {"zz.gif.bmp", 240, true}, {"photo.wmf", 0, false},
      {"a.jpg", 1, false},       {"0photo.jpg", 1, false},  {"_photo.jpg", 1, false},  {"photo.png", 1, false},
      {"missing.jpg", 1, false}, {"x/../abcdef.jpg", 1, false}, {"..\\abcdef.jpg", 1, false},
      {"sub/abcdef.jpg", 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplashPhotoQualifies(c.name, c.team, store::Folders().PhotoFolder), c.qualifies) << c.name;
  }
}

TEST_F(SplashPhotosTest, ALeagueOf100PlayersFillsSlotsAnd99ShowNone) {
  WritePhoto("player.jpg");
  MakePlayers(99);
  int shown = 0;
  const auto show = [&](const SplashPhoto& photo) {
    ++shown;
    EXPECT_EQ(photo.File.filename(), "player.jpg");
    return true;
  };
  FillSplashSlots(show);
  EXPECT_EQ(shown, 0);
  MakePlayers(100);
  const std::array<bool, kSplashSlots> slots = FillSplashSlots(show);
  EXPECT_EQ(shown, kSplashSlots);
  for (const bool s : slots) EXPECT_TRUE(s);
}

TEST_F(SplashPhotosTest, SmallPicturesStayHidden) {
  WritePhoto("player.jpg", 100);
  MakePlayers(120);
  int shown = 0;
  const std::array<bool, kSplashSlots> slots = FillSplashSlots([&](const SplashPhoto&) { return ++shown > 0; });
  EXPECT_EQ(shown, 0);
  for (const bool s : slots) EXPECT_FALSE(s);
}

TEST_F(SplashPhotosTest, OnlyTheSlotAfterAGapIsHidden) {
  std::array<bool, kSplashSlots> shown{};
  shown.fill(true);
  shown[4] = false;
  HideSlotsAfterGaps(shown);
  // Slot 5 goes because slot 4 is empty, but slot 6 stays although 5 is now hidden: hiding must
  // not run on down the row.
  for (int i = 0; i < kSplashSlots; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i)], i != 4 && i != 5) << i;
}

}  // namespace
}  // namespace zephra::shell
