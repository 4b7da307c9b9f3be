#include <gtest/gtest.h>

#include <string_view>

#include "platform/files/folders.h"
#include "tools/data/kit/input_folders.h"

namespace zephra::tools::data {
namespace {

// The data sets whose folder the tools name on drive C keep that name at
// the top of the developer root, where the manual tells a developer to put
// their files.
TEST(InputFoldersTest, TheFoldersNamedOnDriveCKeepTheirNames) {
  const struct {
    InputSet set;
    std::string_view name;
  } folders[] = {{InputSet::GameLogArchive, "Baseball-Schedules"},
                 {InputSet::OldLineupTexts, "Daily Baseball Lineups"},
                 {InputSet::EraFiles, "Baseball Era Data"},
                 {InputSet::SpringStatistics, "Baseball Statistics"}};
  for (const auto& f : folders) {
    EXPECT_EQ(InputFolderName(f.set), f.name);
    EXPECT_EQ(InputFolder(f.set), platform::DeveloperRoot() / f.name);
  }
}

}  // namespace
}  // namespace zephra::tools::data
