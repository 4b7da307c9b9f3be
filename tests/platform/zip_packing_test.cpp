/*
 * Archives are packed and unpacked with LibzipZip on real files in a temporary folder. Packing
 * takes files from several folders and stores them by bare name, and ExtractFlat puts them side by
 * side in one folder. A second packing to the same path replaces the archive only if it succeeds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/libraries/libzip_zip.h"
#include "support/files/raw_file.h"
#include "support/files/temp_folder.h"

namespace zephra::platform {
namespace {

namespace fs = std::filesystem;

TEST(ZipPackingTest, FilesArePackedUnderTheirBareNamesAndUnpackAsTheyWere) {
  test::TempFolder folder;
  // The closing "end" after 30000 equal bytes shows that the tail of a longer file survives as
  // well.
  test::WriteRaw(folder / "games" / "D107 Boston 4 Chicago 2.BBx", std::string(30000, 'x') + "end");
  test::WriteRaw(folder / "notes.txt", "note");
  LibzipZip zip;
  ASSERT_TRUE(zip.ZipFiles(folder / "Boston 4 Chicago 2.zip",
                           {folder / "games" / "D107 Boston 4 Chicago 2.BBx", folder / "notes.txt"}));
  fs::create_directories(folder / "out");
  const UnzipReport report = zip.ExtractFlat(folder / "Boston 4 Chicago 2.zip", folder / "out");
  EXPECT_EQ(report.Extracted, 2);
  EXPECT_TRUE(report.Refused.empty());
  EXPECT_EQ(test::ReadRaw(folder / "out" / "D107 Boston 4 Chicago 2.BBx"), std::string(30000, 'x') + "end");
  EXPECT_EQ(test::ReadRaw(folder / "out" / "notes.txt"), "note");
}

TEST(ZipPackingTest, ANewArchiveReplacesTheOldOneWhole) {
  test::TempFolder folder;
  test::WriteRaw(folder / "a.txt", "a");
  test::WriteRaw(folder / "b.txt", "b");
  LibzipZip zip;
  ASSERT_TRUE(zip.ZipFiles(folder / "pack.zip", {folder / "a.txt"}));
  ASSERT_TRUE(zip.ZipFiles(folder / "pack.zip", {folder / "b.txt"}));
  fs::create_directories(folder / "out");
  // Had the second packing added to the first archive, two files would come out here.
  EXPECT_EQ(zip.ExtractFlat(folder / "pack.zip", folder / "out").Extracted, 1);
  EXPECT_FALSE(fs::exists(folder / "out" / "a.txt"));
  EXPECT_EQ(test::ReadRaw(folder / "out" / "b.txt"), "b");
}

// A file that cannot be read fails the packing and leaves the old archive
// and no part archive behind.
TEST(ZipPackingTest, AMissingFileFailsAndKeepsTheOldArchive) {
  test::TempFolder folder;
  test::WriteRaw(folder / "a.txt", "a");
  LibzipZip zip;
  ASSERT_TRUE(zip.ZipFiles(folder / "pack.zip", {folder / "a.txt"}));
  const std::string before = test::ReadRaw(folder / "pack.zip");
  // The first file can be read and the second cannot, so the packing fails with one good file
  // already in its list.
  EXPECT_FALSE(zip.ZipFiles(folder / "pack.zip", {folder / "a.txt", folder / "missing.txt"}));
  EXPECT_EQ(test::ReadRaw(folder / "pack.zip"), before);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path())) ++entries;
  // The two entries are a.txt and pack.zip; a part archive left behind would be a third.
  EXPECT_EQ(entries, 2);
  // The folder of the archive must exist already: packing does not create it.
  EXPECT_FALSE(zip.ZipFiles(folder / "no-folder" / "pack.zip", {folder / "a.txt"}));
}

}  // namespace
}  // namespace zephra::platform
