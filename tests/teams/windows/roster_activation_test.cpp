#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "season/autoplay/autoplay_state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

namespace fs = std::filesystem;

class RosterActivationTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    test::MarkRosterHintsSeen();
    game::Game().GameInProgress = false;
    store::Cursor().CurrentTeam = 1;
  }
  void TearDown() override {
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }
};

// Showing the roster screen stops a run of scheduled games going on behind
// it, and its photos come from the open league's photo folder: the league's
// own when its saved rules keep one.
TEST_F(RosterActivationTest, ShowingTheRosterStopsAnAutoplayAndTakesTheLeaguesPhotoFolder) {
  for (const bool privateFolder : {false, true}) {
    store::League().LeagueRules.PrivatePhotoFolder = privateFolder ? 1 : 0;
    store::SaveLeagueRules();
    store::Folders().PhotoFolder = folder_.Path() / "elsewhere";
    season::RunState().AutoPlayTimerOn = true;
    bool runOnWhileShown = true;
    fs::path photos;
    platform::ActOnNextModal([&](QWidget* window) {
      runOnWhileShown = season::RunState().AutoPlayTimerOn;
      photos = store::Folders().PhotoFolder;
      window->close();
    });
    OpenBBROSTER();
    EXPECT_FALSE(runOnWhileShown) << privateFolder;
    fs::path expected = store::Folders().DataRoot / "PlayerPhotos";
    if (privateFolder) expected /= "Demo League";
    EXPECT_EQ(photos.lexically_normal(), (expected / "").lexically_normal()) << privateFolder;
  }
}

// "Exit Roster" outside a game deletes the shown team's photos too small to
// be pictures, as the end of a game does, and keeps the real ones.
TEST_F(RosterActivationTest, ExitRosterDeletesTheTeamsTinyPhotos) {
  fs::path tiny;
  fs::path real;
  platform::ActOnNextModal([&](QWidget* window) {
    store::LoadedSides& sides = store::Sides();
    int named = 0;
    for (int slot = 1; slot <= store::kRosterSlots && named < 2; ++slot) {
      store::PlayerRecord& p = sides.SidePlayers(1, slot);
      if (p.Team != sides.SideTeam[1]) continue;
      p.PhotoFile.Set(named == 0 ? "tiny.jpg" : "real.jpg");
      ++named;
    }
    const fs::path photos = store::Folders().PhotoFolder;
    tiny = photos / "tiny.jpg";
    real = photos / "real.jpg";
    fs::create_directories(photos);
    std::ofstream(tiny, std::ios::binary) << std::string(20, 'x');
    std::ofstream(real, std::ios::binary) << std::string(400, 'x');
    window->findChild<QAction*>("EXITROSTER")->trigger();
  });
  OpenBBROSTER();
  ASSERT_FALSE(tiny.empty());
  EXPECT_FALSE(fs::exists(tiny));
  EXPECT_TRUE(fs::exists(real));
}

// The team list stands on the program's pale cream.
TEST_F(RosterActivationTest, TheTeamListWearsTheFormColour) {
  QColor field;
  platform::ActOnNextModal([&](QWidget* window) {
    field = window->findChild<QComboBox*>("TeamList")->palette().color(QPalette::Button);
    window->close();
  });
  OpenBBROSTER();
  EXPECT_EQ(field, QColor(245, 246, 219)) << field.name().toStdString();
}

// The "Photos" and "Display All Players" boxes show the stored settings the
// photo strip and the grid's listing follow; a stored photo setting above 1
// counts as 1 and is kept as 1.
TEST_F(RosterActivationTest, TheDisplayBoxesShowTheStoredSettings) {
  using Setting = std::uint8_t store::SetupRecord::*;
  const struct {
    const char* box;
    Setting setting;
    std::uint8_t stored;
    bool checked;
    std::uint8_t kept;
  } cases[] = {
      {"PhotosCheck", &store::SetupRecord::RosterPhotos, 0, false, 0},
      {"PhotosCheck", &store::SetupRecord::RosterPhotos, 1, true, 1},
      {"PhotosCheck", &store::SetupRecord::RosterPhotos, 3, true, 1},
      {"DisplayCheck", &store::SetupRecord::RosterDisplayOption, 0, false, 0},
      {"DisplayCheck", &store::SetupRecord::RosterDisplayOption, 1, true, 1},
  };
  for (const auto& c : cases) {
    store::Setup().*c.setting = c.stored;
    store::SaveSetupFile();
    bool checked = !c.checked;
    platform::ActOnNextModal([&](QWidget* window) {
      checked = window->findChild<QCheckBox*>(c.box)->isChecked();
      window->close();
    });
    OpenBBROSTER();
    EXPECT_EQ(checked, c.checked) << c.box << " " << int{c.stored};
    EXPECT_EQ(store::Setup().*c.setting, c.kept) << c.box << " " << int{c.stored};
  }
}

}  // namespace
}  // namespace zephra::teams
