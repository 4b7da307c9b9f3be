/*
 * Tests how package installs that were cut short are finished later. The test builds staging
 * folders by hand, marks some of them as moving to a target, and runs FinishCutPackageInstalls
 * once over all of them. It then checks which files arrived and what the single closing message
 * says of each package.
 */
#include "exchange/files/packages/package_moves.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "exchange/files/staging/staging_folders.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "support/files/raw_file.h"
#include "support/fixtures/data_tree_test.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

using PackageMovesTest = test::DataTreeTest;

// What a killed install left is taken where its mark says only inside the
// data root: a mark naming another folder moves nothing there, and a
// staging folder without a mark (killed while it unpacked) is no package.
TEST_F(PackageMovesTest, OnlyAMarkNamingAFolderOfTheDataRootIsFinished) {
  store::LoadDataDriveMarker();
  store::CreateDataFolders();
  const fs::path outside = folder_.Path() / "outside";
  fs::create_directories(outside);
  // The last target begins with the logo folder's path but climbs three levels, so comparing only
  // the start of the path would wrongly accept it.
  const struct {
    const char* staging;
    const char* package;
    fs::path target;
  } marked[] = {
      {"package-0", "Baseball-Logos-Mine.zip", store::Folders().LogoFolder},
      {"package-1", "Baseball-Logos-Away.zip", outside},
      {"package-2", "Baseball-Logos-Climb.zip", store::Folders().LogoFolder / ".." / ".." / ".."},
  };
  for (const auto& m : marked) {
    const fs::path staging = StagingArea() / m.staging;
    // Each file is named after its staging folder and holds its package's name, so a file found
    // later shows where it came from.
    test::WriteRaw(UnpackedFilesIn(staging) / (std::string(m.staging) + ".jpg"), m.package);
    MarkPackageMoving(staging, m.package, m.target);
  }
  // No MarkPackageMoving follows for this folder, which leaves it as an unfinished unpacking.
  test::WriteRaw(UnpackedFilesIn(StagingArea() / "package-3") / "Unpacking.jpg", "half");

  // The result is true even though two of the packages are refused; the refusals appear only in
  // the message, as files that could not be written.
  ASSERT_TRUE(FinishCutPackageInstalls(talk_));
  EXPECT_EQ(test::ReadRaw(store::Folders().LogoFolder / "package-0.jpg"), "Baseball-Logos-Mine.zip");
  EXPECT_FALSE(fs::exists(outside / "package-1.jpg"));
  EXPECT_FALSE(fs::exists(folder_.Path() / "package-2.jpg"));
  EXPECT_FALSE(fs::exists(store::Folders().LogoFolder / "Unpacking.jpg"));
  ASSERT_EQ(talk_.Said.size(), 1u);
  const std::string told = talk_.Said[0].Text;
  EXPECT_NE(told.find("\nBaseball-Logos-Mine.zip: 1 more files"), std::string::npos) << told;
  for (const char* refused : {"\nBaseball-Logos-Away.zip: 0 more files, 1 could not be written (install it again)",
                              "\nBaseball-Logos-Climb.zip: 0 more files, 1 could not be written (install it again)"}) {
    EXPECT_NE(told.find(refused), std::string::npos) << told;
  }
  EXPECT_EQ(told.find("package-3"), std::string::npos);
}

}  // namespace
}  // namespace zephra::exchange::files
