/*
 * Checks which picture file the opening screen takes for a leading team's logo and for the
 * league's logo. Pictures are made in a temporary folder that serves as the logo folder. A team's
 * own logo file is tried first; when it cannot be used, a picture named after the city is loaded
 * but stays hidden. Names that lead out of the folder must not be followed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "shell/opening/logos.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

class LogosTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LogoFolder = folder_.Path();
    store::Teams(1).City = "Harbor City";
  }
  // The content is filler, not an image: the tests depend on a file's name and size alone.
  void Picture(const std::string& name, std::size_t bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << std::string(bytes, 'x');
  }
};

TEST_F(LogosTest, ALeadersLogoNeedsAPlainLongEnoughNameAndFile) {
  Picture("a.jpg", 500);
  Picture("Harbor.jpg", 50);
  Picture("Small.jpg", 49);
  Picture("Other.gif", 500);
  struct Case {
    const char* name;
    bool shown;
  };
  // "a.jpg" is refused for its short name although the file has 500 bytes. The size limit lies
  // between the next two: 50 bytes are enough and 49 are not. Names with a folder in them fail
  // even though their last part exists here.
  const Case cases[] = {{"a.jpg", false},       {"Harbor.jpg", true},   {"Small.jpg", false},
                        {"../Harbor.jpg", false}, {"x/Harbor.jpg", false}, {"Missing.jpg", false}};
  for (const Case& c : cases) {
    store::Teams(1).LogoFile = c.name;
    const StandingsLogo logo = StandingsLogoOf(1);
    EXPECT_EQ(logo.Shown, c.shown) << c.name;
    if (c.shown) {
      EXPECT_EQ(logo.Picture, folder_ / c.name) << c.name;
    }
  }
}

// Beside the standings every picture the loader reads shows, a GIF too,
// though the team load keeps only its four endings in the team record.
TEST_F(LogosTest, ALeadersGifLogoShowsBesideTheStandings) {
  const char* names[] = {"Harbor.gif", "Harbor.GIF", "Harbor.jpeg", "Harbor.wmf", "Harbor.bmp"};
  for (const char* name : names) {
    Picture(name, 50);
    store::Teams(1).LogoFile = name;
    const StandingsLogo logo = StandingsLogoOf(1);
    EXPECT_TRUE(logo.Shown) << name;
    EXPECT_EQ(logo.Picture, folder_ / name) << name;
  }
  EXPECT_FALSE(store::IsUsableLogoFile("Harbor.gif"));
  EXPECT_TRUE(store::IsUsableLogoFile("Harbor.jpg"));
  // Too short a name or another ending is refused, whatever the file.
  for (const char* name : {"a.gif", "Harbor.png", "Harbor.gi"}) {
    Picture(name, 500);
    store::Teams(1).LogoFile = name;
    EXPECT_FALSE(StandingsLogoOf(1).Shown) << name;
  }
}

TEST_F(LogosTest, TheCityPictureLoadsHiddenAndStaysInTheLogoFolder) {
  store::Teams(1).LogoFile = "a.jpg";
  // The logo name is too short and no city picture exists yet, so there is nothing to load.
  EXPECT_TRUE(StandingsLogoOf(1).Picture.empty());
  // 26 bytes are enough for a city picture, though a team's own logo needs 50.
  Picture("Harbor City.jpg", 26);
  const StandingsLogo logo = StandingsLogoOf(1);
  EXPECT_EQ(logo.Picture, folder_ / "Harbor City.jpg");
  EXPECT_FALSE(logo.Shown);
  // A city that names another folder is cleaned to a name in this one.
  store::Teams(1).City = "x/Harbor";
  // The slash in the city becomes a space, which turns "x/Harbor" into the file name "x
  // Harbor.jpg".
  Picture("x Harbor.jpg", 26);
  EXPECT_EQ(StandingsLogoOf(1).Picture, folder_ / "x Harbor.jpg");
  store::Teams(1).City = "..";
  EXPECT_TRUE(StandingsLogoOf(1).Picture.empty());
}

TEST_F(LogosTest, TheLeagueLogoIsANameInTheLogoFolder) {
  // The league's logo is accepted at 10 bytes, so the 50-byte limit of team logos does not hold
  // for it.
  Picture("LeagueLogo.jpg", 10);
  store::League().LeagueRules.LeagueLogoFile = "LeagueLogo.jpg";
  EXPECT_EQ(LeagueLogoPicture(), folder_ / "LeagueLogo.jpg");
  // Joining an absolute path to a folder with std::filesystem drops the folder, so such a name has
  // to be refused before it is joined.
  store::League().LeagueRules.LeagueLogoFile = "/etc/LeagueLogo.jpg";
  EXPECT_FALSE(LeagueLogoPicture().has_value());
  store::League().LeagueRules.LeagueLogoFile = "";
  EXPECT_FALSE(LeagueLogoPicture().has_value());
}

}  // namespace
}  // namespace zephra::shell
