/*
 * Writes or installs the demo league's pictures in a temporary folder and reads them back through
 * the code that displays them. Generated pictures are checked for being readable and, for one tiny
 * bitmap, for exact pixels. The shipped logos and uniforms are installed under the data root
 * first, then looked up by file name as the game screen does, so a badly named file fails as
 * surely as a damaged one.
 */
#include "support/source_folders.h"
#include "generator/demo_pictures.h"

#include <QImage>
#include <gtest/gtest.h>

#include "gamescreen/photos/generic_pictures.h"
#include "gamescreen/photos/picture_lookup.h"
#include "platform/qt/qt_picture_box.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"
#include "store/setup/shipped_files.h"
#include "support/fixtures/data_tree_test.h"

namespace zephra::generator {
namespace {

namespace fs = std::filesystem;

class DemoPicturesTest : public test::DataTreeTest {};

TEST_F(DemoPicturesTest, EveryGenericAndWeatherPictureReads) {
  const fs::path folder = folder_.Path() / "program";
  fs::create_directories(folder);
  WriteGenericPictures(folder);
  for (int i = 0; i < gamescreen::kGenericPictureCount; ++i) {
    // The cast relies on the GenericPicture values running from 0 to kGenericPictureCount - 1
    // without gaps.
    const char* name = gamescreen::GenericPictureName(static_cast<gamescreen::GenericPicture>(i));
    EXPECT_TRUE(platform::PictureReadable(folder / name)) << name;
  }
  for (int level = 0; level < gamescreen::kWeatherPictures; ++level) {
    EXPECT_TRUE(platform::PictureReadable(folder / gamescreen::WeatherPictureName(level))) << level;
  }
}

TEST_F(DemoPicturesTest, ABitmapKeepsItsPixelsAndOddWidths) {
  const fs::path file = folder_.Path() / "odd.bmp";
  // Only the last pixel of the top row differs. A bitmap written upside down, mirrored or with its
  // rows shifted by the odd width would put that colour somewhere else.
  WriteBitmap(file, 3, 2, [](int x, int y) { return x == 2 && y == 0 ? 0x0000FF : 0x00FF00; });
  const QImage image(QString::fromStdString(file.string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(3, 2));
  // Red is in the low byte of the colour number: 0x0000FF reads back as (255, 0, 0).
  EXPECT_EQ(image.pixelColor(2, 0), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(0, 1), QColor(0, 255, 0));
}

TEST_F(DemoPicturesTest, TheShippedDemoLeaguesLogosAndUniformsAreInstalledAndFound) {
  // The data root has to be set before the installation, which is told only where the pictures
  // come from.
  store::Folders().DataRoot = DataRoot();
  store::InstallShippedPictures(zephra::test::ShippedDataFolder() / "pictures");
  const DemoTeam team{1, "Capital City", "Comets", "CAP", "", 0xFFFFFF, 0x802010, {}};
  for (const fs::path& installed :
       {DataRoot() / store::kLogoFolderName, DataRoot() / store::kUniformFolderName}) {
    ASSERT_TRUE(fs::is_directory(installed)) << installed;
    // An empty folder would let the loops below pass without checking a single picture.
    EXPECT_FALSE(fs::is_empty(installed)) << installed;
  }
  // Every installed picture passes the game screen's tests for its kind.
  for (const auto& entry : fs::directory_iterator(DataRoot() / store::kLogoFolderName)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(gamescreen::FindPicture(DataRoot() / store::kLogoFolderName, name, gamescreen::PictureKind::Logo))
        << name;
    // Logos have this further test of their name; uniforms go through the lookup and the reading
    // alone.
    EXPECT_TRUE(store::IsUsableLogoFile(name)) << name;
    EXPECT_TRUE(platform::PictureReadable(entry.path())) << name;
  }
  for (const auto& entry : fs::directory_iterator(DataRoot() / store::kUniformFolderName)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(gamescreen::FindPicture(DataRoot() / store::kUniformFolderName, name, gamescreen::PictureKind::Uniform))
        << name;
    EXPECT_TRUE(platform::PictureReadable(entry.path())) << name;
  }
  // The name is built from the team's abbreviation, here CAP, and not from its city or nickname.
  EXPECT_EQ(DemoLogoFile(team), "CAP-Logo.bmp");
}

}  // namespace
}  // namespace zephra::generator
