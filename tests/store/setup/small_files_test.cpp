/*
 * Runs the small-file helpers on real files in the fixture's folder: the tests write files of
 * chosen sizes, call a helper and look at what is left on disk. The last test compares the system
 * version text with the platform layer and with the copy kept in DataTree().
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/system_info.h"
#include "store/setup/small_files.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

using SmallFilesTest = test::StoreTest;

// The temporary stream closes at the end of the statement, so the full size is on disk before a
// helper looks at it.
void WriteBytes(const fs::path& path, std::size_t count) { std::ofstream(path, std::ios::binary) << std::string(count, 'x'); }

TEST_F(SmallFilesTest, OnlyTinyPicturesAreDeleted) {
  // The limit is 50 bytes: 49 goes, 50 stays. The extension matches in either case, and a file
  // named just jpg has none.
  const struct {
    const char* name;
    std::size_t size;
    bool kept;
  } cases[] = {
      {"tiny.jpg", 40, false}, {"TINY.JPEG", 49, false}, {"tiny.bmp", 0, false}, {"tiny.Wmf", 10, false},
      {"real.jpg", 50, true},  {"tiny.png", 40, true},   {"tiny.gif", 1, true},  {"jpg", 1, true},
  };
  for (const auto& c : cases) {
    WriteBytes(folder_ / c.name, c.size);
    DeleteTinyPicture(folder_.Path(), c.name);
    EXPECT_EQ(fs::exists(folder_ / c.name), c.kept) << c.name;
  }
  DeleteTinyPicture(folder_.Path(), "missing.jpg");
  EXPECT_FALSE(fs::exists(folder_ / "missing.jpg"));
}

TEST_F(SmallFilesTest, NamesThatAreNotPlainFileNamesAreLeftAlone) {
  fs::create_directories(folder_ / "inner");
  WriteBytes(folder_ / "outside.jpg", 3);
  // At 3 bytes the file is under both helpers' limits, so only the refused name keeps it.
  DeleteTinyPicture(folder_ / "inner", "../outside.jpg");
  EXPECT_FALSE(RemoveEmptyFile(folder_ / "inner", "../outside.jpg"));
  EXPECT_TRUE(fs::exists(folder_ / "outside.jpg"));
}

TEST_F(SmallFilesTest, RemoveEmptyFileKeepsFilesOfTenBytesOrMore) {
  const struct {
    const char* name;
    std::size_t size;  // 0 with present false: no file
    bool present;
  } cases[] = {{"nine", 9, false}, {"ten", 10, true}, {"none", 0, false}};
  for (const auto& c : cases) {
    if (c.size > 0) WriteBytes(folder_ / c.name, c.size);
    // The result tells whether a file remains: 9 bytes are deleted and give false, as a missing
    // file does.
    EXPECT_EQ(RemoveEmptyFile(folder_.Path(), c.name), c.present) << c.name;
    EXPECT_EQ(fs::exists(folder_ / c.name), c.present) << c.name;
  }
}

TEST_F(SmallFilesTest, TheSystemVersionIsTheOperatingSystemsNameAndRelease) {
  const std::string name = GetWindowsVersion();
  EXPECT_EQ(name, platform::SystemVersionName());
  EXPECT_EQ(DataTree().WindowsVersionName, name);
  EXPECT_NE(name.find(' '), std::string::npos);
}

}  // namespace
}  // namespace zephra::store
