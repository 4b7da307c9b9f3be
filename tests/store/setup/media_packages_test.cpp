/*
 * Writes three small zip archives into a program folder, unpacks them and checks which files
 * arrive under the data root. SetUp installs the zip backend and TearDown removes it, so unpacking
 * has to happen between the two. Both tests load the setup file first, because it holds the update
 * level that stops packages from being unpacked again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/libraries/libzip_zip.h"
#include "store/setup/media_packages.h"
#include "store/setup/setup_file.h"
#include "store/state/state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/zip_writer.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

class MediaPackagesTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    platform::InstallZip(&zip_);
    fs::create_directories(drive_ / "program");
    test::WriteZip(drive_ / "program" / "BaseballStadiumPackage.zip", {{"parks/Ebbets.jpg", "park"}});
    // The second entry climbs out of its target folder, so it must be listed as refused while
    // Organ.wav beside it still unpacks.
    test::WriteZip(drive_ / "program" / "BaseballSoundPackage.zip", {{"Organ.wav", "organ"}, {"../Evil.wav", "x"}});
    test::WriteZip(drive_ / "program" / "BaseballLogos.zip", {{"logos/NYY.jpg", "logo"}});
  }
  void TearDown() override {
    platform::InstallZip(nullptr);
    DataTreeTest::TearDown();
  }

  platform::LibzipZip zip_;
};

TEST_F(MediaPackagesTest, EachPackageUnpacksIntoItsFolder) {
  LoadSetupFile();
  EXPECT_EQ(UnzipStadiumPackage().Extracted, 1);
  const platform::UnzipReport sounds = UnzipSoundPackage();
  EXPECT_EQ(sounds.Extracted, 1);
  EXPECT_EQ(sounds.Refused, std::vector<std::string>{"../Evil.wav"});
  EXPECT_EQ(UnzipLogoPackage().Extracted, 1);
  EXPECT_TRUE(fs::exists(DataRoot() / "Ballparks" / "Ebbets.jpg"));
  EXPECT_TRUE(fs::exists(DataRoot() / "Sounds" / "Organ.wav"));
  EXPECT_TRUE(fs::exists(DataRoot() / "TeamLogos" / "NYY.jpg"));
  EXPECT_FALSE(fs::exists(DataRoot() / "Evil.wav"));
}

TEST_F(MediaPackagesTest, PackagesUnpackOncePerEdition) {
  LoadSetupFile();
  UpdateMediaPackages();
  EXPECT_TRUE(fs::exists(DataRoot() / "Sounds" / "Organ.wav"));
  EXPECT_EQ(store::Setup().DataUpdateLevel, 11);

  // Once the file is deleted, the second update could bring it back only by disregarding the level
  // of 11 read from disk.
  fs::remove(DataRoot() / "Sounds" / "Organ.wav");
  LoadSetupFile();
  EXPECT_EQ(store::Setup().DataUpdateLevel, 11) << "the level was saved";
  UpdateMediaPackages();
  EXPECT_FALSE(fs::exists(DataRoot() / "Sounds" / "Organ.wav"));
}

}  // namespace
}  // namespace zephra::store
