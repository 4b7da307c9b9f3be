/*
 * Writes one file at a time into the logo folder, stores a name for team 3 and checks whether side
 * 1, which plays as that team, gets a logo file. The stored name, the file's type and its size all
 * decide the result.
 */
#include "gamescreen/preferences/team_logo.h"

#include <gtest/gtest.h>

#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"

namespace zephra::gamescreen {
namespace {

class TeamLogoTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    store::LoadSetupFile();
    store::Sides().SideTeam[1] = 3;
  }
};

TEST_F(TeamLogoTest, OnlyARealPictureOfTheLogoFolderQualifies) {
  struct Case {
    const char* stored;  // the 20-character field as stored
    const char* file;    // the file written in the logo folder
    std::size_t bytes;
    bool shown;
  };
  // Size counts from 50 bytes: 50 qualifies and 49 does not. Upper and lower case may differ
  // between the stored name and the file.
  const Case cases[] = {
      {"Hawks.jpg", "Hawks.jpg", 50, true},     {"Hawks.jpg", "Hawks.jpg", 49, false},
      {"HAWKS.GIF", "hawks.gif", 80, true},     {"Hawks.jpeg", "Hawks.jpeg", 80, true},
      {"Hawks.wmf", "Hawks.wmf", 80, true},     {"Hawks.png", "Hawks.png", 80, false},
      {"a\\Hawk.jpg", "a\\Hawk.jpg", 80, false}, {" Hawks.jpg", "Hawks.jpg", 80, false},
      {"H.jpg", "H.jpg", 80, false},            {"Missing.jpg", "Other.jpg", 80, false},
  };
  for (const Case& c : cases) {
    test::WriteRaw(store::Folders().LogoFolder / c.file, std::string(c.bytes, 'x'));
    store::Teams(3).LogoFile.Set(c.stored);
    EXPECT_EQ(TeamLogoFile(1).has_value(), c.shown) << c.stored << " " << c.bytes;
    // Removed at once so that a later case cannot find an earlier file.
    std::filesystem::remove(store::Folders().LogoFolder / c.file);
  }
  // A side without a team has no logo.
  store::Sides().SideTeam[1] = 0;
  EXPECT_FALSE(TeamLogoFile(1).has_value());
}

}  // namespace
}  // namespace zephra::gamescreen
