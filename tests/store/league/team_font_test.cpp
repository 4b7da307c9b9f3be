#include "store/league/teams/team_font.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/fonts.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

// A machine that has two font families.
class TwoFonts : public platform::FontCatalog {
 public:
  TwoFonts() { platform::InstallFontCatalog(this); }
  ~TwoFonts() override { platform::InstallFontCatalog(nullptr); }
  bool HasFont(std::string_view family) const override { return family == "Georgia" || family == "Arial"; }
};

class TeamFontTest : public test::StoreTest {
 protected:
  TwoFonts fonts_;
};

// A team's font this machine cannot show becomes "Arial" in its manager
// record; a known one stays; numbers that are no team change nothing.
TEST_F(TeamFontTest, AFontTheMachineLacksBecomesArial) {
  struct Case {
    int team;
    const char* font;
    const char* after;
  };
  for (const Case& c : {Case{1, "Georgia", "Georgia"}, Case{240, "Fancy Script", "Arial"}, Case{41, "", "Arial"},
                        Case{81, "Fancy Script", "Fancy Script"}}) {
    Managers(c.team).TeamFont.Set(c.font);
    Cursor().CurrentTeam = c.team;
    ApplyTeamFont();
    EXPECT_EQ(Managers(c.team).TeamFont.Str(), c.after) << c.team;
  }
  for (const int team : {0, 241}) {
    Cursor().CurrentTeam = team;
    ApplyTeamFont();
  }
}

// Without the window toolkit's catalog any name that is not blank is taken.
TEST(FontAvailableTest, UntilACatalogIsInstalledOnlyABlankNameIsRefused) {
  EXPECT_TRUE(platform::FontAvailable("Fancy Script"));
  EXPECT_FALSE(platform::FontAvailable(""));
  EXPECT_FALSE(platform::FontAvailable("   "));
}

}  // namespace
}  // namespace zephra::store
