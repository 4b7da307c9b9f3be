/*
 * Checks how the files of an encyclopedia are named and found, how many records a file is taken to
 * hold, and how a season's team number is upgraded or marked deleted. The path test sets the data
 * root and the current encyclopedia in shared state, while the other two work on a scratch file or
 * on single records.
 */
#include "store/stats/careers/encyclopedia_files.h"

#include <gtest/gtest.h>

#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/files/raw_file.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

class EncyclopediaFilesTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Folders().DataRoot = folder_.Path();
  }
};

TEST_F(EncyclopediaFilesTest, TheFourFilesLieUnderTheDataRootInAnyLetterCase) {
  // Of the four files this one exists, in lower case, and its path must come back spelled as on
  // disk. The others keep the spelling built from the name.
  test::WriteRaw(folder_ / "classic-team", "");
  store::Setup().EncyclopediaNames[3] = "Classic";
  store::Setup().CurrentEncyclopedia = 3;
  const std::optional<EncyclopediaPaths> paths = CurrentEncyclopediaFiles();
  ASSERT_TRUE(paths);
  EXPECT_EQ(paths->Players, folder_.Path() / "Classic");
  EXPECT_EQ(paths->Extension, folder_.Path() / "Classic-2");
  EXPECT_EQ(paths->Teams, folder_.Path() / "classic-team");
  EXPECT_EQ(paths->Career, folder_.Path() / "Career-Classic");
  // An empty name, a parent folder or a name with a slash is refused, so paths cannot leave the
  // data root.
  for (const char* name : {"", "..", "a/b", "../x"}) EXPECT_FALSE(EncyclopediaFilesNamed(name)) << name;
  // Number 0 falls back to encyclopedia 1.
  store::Setup().CurrentEncyclopedia = 0;
  EXPECT_EQ(CurrentEncyclopediaNumber(), 1);
}

TEST_F(EncyclopediaFilesTest, ARecordCountsOnceHalfItsLengthIsThere) {
  // With records of 1200 bytes a remainder counts from 600 on: 1799 is 1200 + 599 and gives 1,
  // 1800 gives 2.
  const std::pair<std::size_t, int> cases[] = {{0, 0}, {599, 0}, {600, 1}, {1041, 1}, {1799, 1}, {1800, 2}, {3000, 3}};
  for (const auto& [length, count] : cases) {
    test::WriteRaw(folder_ / "f", std::string(length, 'x'));
    EXPECT_EQ(EncyclopediaRecordCount(RecordFile(folder_.Path() / "f", 1200)), count) << length;
  }
}

TEST_F(EncyclopediaFilesTest, TeamNumbersUpgradeAndDeleteByTheMark) {
  struct Case {
    int team, old, mark;
    int upgradedTeam;
    bool live;
  };
  // Mark 251 means the number is already upgraded, so old number 7 is ignored for team 12.
  const Case cases[] = {{0, 7, 0, 7, true},      {12, 7, 251, 12, true}, {12, 0, 0, 12, true}, {0, 99, 0, 99, true},
                        {181, 0, 251, 181, false}, {241, 0, 251, 241, false}, {140, 0, 251, 140, true}};
  for (const Case& c : cases) {
    PlayerRecord p;
    p.Team = static_cast<std::int16_t>(c.team);
    p.OldTeamNumber = static_cast<std::uint8_t>(c.old);
    p.TeamMigrated = static_cast<std::uint8_t>(c.mark);
    ApplyTeamNumberUpgrade(p);
    EXPECT_EQ(p.Team, c.upgradedTeam) << c.team << "/" << c.old;
    EXPECT_EQ(IsLivePlayerSeason(p), c.live) << c.team << "/" << c.old;
    MarkPlayerSeasonDeleted(p);
    // A deleted season must stay deleted when the upgrade runs over it again.
    ApplyTeamNumberUpgrade(p);
    EXPECT_FALSE(IsLivePlayerSeason(p));
  }
}

}  // namespace
}  // namespace zephra::store
