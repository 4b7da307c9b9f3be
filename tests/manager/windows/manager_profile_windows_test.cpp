#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "manager/profiles/manager_editor.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/teams/team_files.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/state/state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::manager {
namespace {

class ManagerProfileWindowsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    test::OpenShippedDemoLeague(drive_);
    // The demo league is the active one of the recent-leagues list.
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
  }

  static store::ManagerRecord OnDisk(int team) {
    const store::RecordFile file(store::Folders().LeagueFolder / store::kManagerFile, store::kManagerRecordLength);
    return file.Read<store::ManagerRecord>(team);
  }
  // The team file's bytes of teams 81..200, which no step may touch.
  static std::vector<std::uint8_t> TeamsOutsideTheLeague() {
    const store::RecordFile file(store::Folders().LeagueFolder / store::kTeamFile, store::kTeamRecordLength);
    std::vector<std::uint8_t> bytes;
    for (int team = 81; team <= 200; ++team) {
      const std::vector<std::uint8_t> record = file.ReadBytes(team, store::kTeamRecordLength);
      bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
  }
};

TEST_F(ManagerProfileWindowsTest, TeamManagersGivesEveryClubTheProfileDefaults) {
  const std::vector<int> clubs = LeagueClubsByNumber();
  ASSERT_FALSE(clubs.empty());
  for (int team : clubs) {
    store::Managers(team).Tendencies[1] = 6;
    store::Managers(team).Tendencies[7] = 0;
    store::SaveManagerRecords(team);
  }
  const std::vector<std::uint8_t> outside = TeamsOutsideTheLeague();
  shell::BBMAIN window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  std::string button;
  platform::ActOnNextModal([&](QWidget* shown) {
    EXPECT_EQ(shown->objectName(), "BBDEFAULTMANAGERS");
    button = shown->findChild<QPushButton*>("Command1")->text().toStdString();
    shown->findChild<QCheckBox*>("PreferencesCheck")->setChecked(true);
    dialogs_.yesNoAnswers = {true};
    shown->findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(shown->isVisible());
  });
  window.findChild<QAction*>("DEFAULTMANAGERS")->trigger();
  EXPECT_EQ(button, "Generate Managers For All Teams");
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().text, "Generate Default Managers For All Teams?");
  EXPECT_EQ(dialogs_.shown.back().title, "Warning: All changes are permanent!");
  for (int team : clubs) {
    const store::ManagerRecord m = OnDisk(team);
    EXPECT_EQ(m.Tendencies[1], 3) << team;
    EXPECT_EQ(m.Tendencies[7], store::Teams(team).Season < 1930 ? 3 : 4) << team;
  }
  EXPECT_EQ(TeamsOutsideTheLeague(), outside);
}

TEST_F(ManagerProfileWindowsTest, ManagersOpensTheEditorAndOkSavesAChoice) {
  shell::BBMAIN window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  int team = 0;
  int chosen = -1;
  std::string caption;
  platform::ActOnNextModal([&](QWidget* shown) {
    EXPECT_EQ(shown->objectName(), "BBMANAGERform");
    team = store::Cursor().CurrentTeam;
    caption = shown->windowTitle().toStdString();
    auto* steal = shown->findChild<QComboBox*>("OffenseList(2)");
    ASSERT_NE(steal, nullptr);
    chosen = steal->currentIndex() == 4 ? 1 : 4;
    steal->setCurrentIndex(chosen);
    emit steal->activated(chosen);
    auto* left = shown->findChild<QComboBox*>("NextVsLeftList");
    left->setCurrentIndex(2);
    shown->findChild<QPushButton*>("OkCommand")->click();
    EXPECT_FALSE(shown->isVisible());
  });
  window.findChild<QAction*>("MANAGERSMENU")->trigger();
  ASSERT_GT(team, 0);
  EXPECT_EQ(caption, store::Teams(team).City.Str() + " Manager Preferences");
  const store::ManagerRecord m = OnDisk(team);
  EXPECT_EQ(m.Tendencies[2], chosen) << "\"Steal 2nd\"";
  EXPECT_EQ(m.NextLineupVsLeft, 3);
}

}  // namespace
}  // namespace zephra::manager
