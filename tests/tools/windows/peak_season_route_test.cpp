#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/teams/league_team_loader.h"
#include "store/setup/folders_state.h"
#include "support/windows/tools_form_route.h"
#include "support/windows/window_shot.h"

// The peak-season tool reached as the developer reaches it: Alt-D on the
// main window, then its button on the tools form.
namespace zephra::tools {
namespace {

namespace fs = std::filesystem;

using PeakSeasonRouteTest = test::ToolsFormRouteTest;

TEST_F(PeakSeasonRouteTest, TheButtonRefusesTheDemoLeagueAndReadiesAPeakSeasonCopy) {
  ASSERT_TRUE(AltD([this](QWidget& form) {
    auto* tabs = form.findChild<QTabWidget*>("SSTab1");
    const int kept = tabs->currentIndex();
    tabs->setCurrentIndex(10);
    test::SaveWindowShots(form, "peak_tab");
    Click(form, "CreatePeakSeasonCommand");
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Must Be Peak-Season!");

    // A copy of the open league named as a peak season.
    const fs::path demo = store::Folders().LeagueFolder.parent_path();
    const fs::path peak = demo.parent_path() / "BB2019-Peak-Season";
    fs::copy(demo, peak);
    store::Folders().LeagueFolder = peak;
    store::OpenLeague();
    store::LoadLeagueTeams();
    Click(form, "CreatePeakSeasonCommand");
    EXPECT_EQ(dialogs_.shown.back().text, "DONE: " + store::Folders().LeagueFolder.string());
    EXPECT_EQ(form.findChild<QPushButton*>("CreatePeakSeasonCommand")->text(), "Create Peak Season");
    tabs->setCurrentIndex(kept);
  }));
}

}  // namespace
}  // namespace zephra::tools
