#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/main_window.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "shell/windows/season_setup_window.h"
#include "store/league/address_book.h"
#include "store/league/league_teams.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::shell {
namespace {

namespace fs = std::filesystem;

// Two small leagues: the demo league and a copy of it under its own name,
// the demo the active one.
class OpeningScreenTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    test::OpenShippedDemoLeague(drive_);
    demo_ = store::Folders().LeagueFolder.string();
    second_ = (DataRoot() / "Seasons" / "Second League").string() + "/";
    fs::create_directories(second_);
    fs::copy(demo_, second_, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    store::Folders().LeagueFolder = second_;
    store::LoadAddressBook(store::Teams(1).Season, true);
    store::AddressBooks().AddressBook.LeagueName = "Second League";
    store::SaveAddressBook();
    store::Folders().LeagueFolder = demo_;
    auto& recent = store::DataTree().RecentLeagues;
    recent[1] = demo_;
    recent[2] = second_;
    store::SaveRecentLeagues();
  }

  template <class T>
  static T* Named(QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }

  std::string demo_;
  std::string second_;
};

TEST_F(OpeningScreenTest, TheStandingsShowAndTheRecentLeaguesSwitchBothWays) {
  store::LoadSetupFile();
  store::Setup().MainLeaderPictureChoice = 200;  // a saved view beyond the list
  store::SaveSetupFile();
  BBMAIN window;
  window.SetProgramEnd([] {});
  window.resize(1280, 900);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ActivateBBMAIN();

  auto* current = Named<QLabel>(window, "CurrentLabel");
  const QString demoName = current->text();
  EXPECT_TRUE(demoName.startsWith(' ') && demoName.endsWith(' ')) << demoName.toStdString();
  EXPECT_NE(demoName, " Second League ");
  auto* slab = Named<QLabel>(window, "Slab(1)");
  EXPECT_TRUE(slab->isVisible());
  EXPECT_TRUE(slab->text().contains("W") || !slab->text().trimmed().isEmpty());
  auto* caption = Named<QLabel>(window, "RealLifeStandingsLabel");
  EXPECT_TRUE(caption->isVisible());
  EXPECT_TRUE(caption->text().contains("Standings")) << caption->text().toStdString();
  auto* views = Named<QComboBox>(window, "LeaderPictureList");
  EXPECT_EQ(views->currentIndex(), 0);
  EXPECT_EQ(views->itemText(0), "Snapshot");
  EXPECT_EQ(store::Setup().MainLeaderPictureChoice, 0);

  // The other league from the opening screen's box.
  auto* recent = Named<QComboBox>(window, "RecentList");
  ASSERT_EQ(recent->count(), 2);
  emit recent->activated(1);
  EXPECT_EQ(current->text(), " Second League ");
  EXPECT_EQ(store::DataTree().RecentLeagues[1], second_);

  // Back by a double-click in the season chooser.
  BBSETUPFORM chooser;
  chooser.Activate();
  chooser.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
  auto* list = Named<QListWidget>(chooser, "RecentList");
  ASSERT_EQ(list->count(), 2);
  QListWidgetItem* demo = list->item(1);
  list->setCurrentItem(demo);
  const QPoint at = list->visualItemRect(demo).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  EXPECT_FALSE(chooser.isVisible());
  EXPECT_EQ(store::DataTree().RecentLeagues[1], demo_);
  ActivateBBMAIN();
  EXPECT_EQ(current->text(), demoName);
}

TEST_F(OpeningScreenTest, ClearingTheRecentSeasonsFromTheMenuKeepsTheActiveLeague) {
  BBMAIN window;
  window.SetProgramEnd([] {});
  dialogs_.yesNoAnswers.push_back(true);
  Named<QAction>(window, "Clearlistofrecentseasons")->trigger();
  EXPECT_EQ(dialogs_.shown.back().text, "List Cleared!");
  EXPECT_EQ(store::DataTree().RecentLeagues[1], demo_);
  EXPECT_TRUE(store::DataTree().RecentLeagues[2].empty());
}

TEST_F(OpeningScreenTest, TheChooserRefusesTheSeasonsFolder) {
  BBSETUPFORM chooser;
  chooser.Activate();
  chooser.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
  Named<QLabel>(chooser, "PLAYERDIRLABEL")->setText(QString::fromStdString((DataRoot() / "Seasons").string()));
  QTest::mouseClick(Named<QWidget>(chooser, "SAVECOMMAND"), Qt::LeftButton);
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().text, "Please select a season or hit cancel.");
  EXPECT_TRUE(chooser.isVisible());
  EXPECT_EQ(store::DataTree().RecentLeagues[1], demo_);
}

}  // namespace
}  // namespace zephra::shell
