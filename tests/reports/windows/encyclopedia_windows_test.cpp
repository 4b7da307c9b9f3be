/*
 * Drives the encyclopedia add and names windows through their real controls and then checks what
 * reached the record files and the setup state. The fixture gives every test the same start: two
 * written seasons, numbered slot names and slot 1 as the current encyclopedia. The window tests
 * hand their steps to a callback before opening the window; the callback works the controls while
 * the window is up and ends by clicking a button that closes it. Checks after the show call
 * therefore see the finished result, while the last test only looks at the service table.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/qt/qt_modal.h"
#include "reports/encyclopedia/tools/league_copy.h"
#include "reports/windows/encyclopedia/encyclopedia_add_window.h"
#include "reports/windows/encyclopedia/encyclopedia_names_window.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/encyclopedia_files.h"
#include "support/fixtures/data_tree_test.h"
#include "support/season_folder.h"
#include "teams/league_tools/tool_services.h"

namespace zephra::reports {
namespace {

template <class T>
T* Find(QWidget* window, const QString& name) {
  // A control that isn't found is reported under its name as a non-fatal failure, and the null
  // pointer still goes back to the caller.
  T* control = window->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name.toStdString();
  return control;
}

std::vector<std::string> Items(QListWidget* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
  return items;
}

// Two completed seasons under the data tree's seasons folder and an empty
// current encyclopedia, "Classic".
class EncyclopediaWindowsTest : public test::DataTreeTest {
 protected:
  // The base set-up runs first because the folders and seasons below are built on its data tree.
  // Folder and setup state is global, so it is assigned again for each test.
  void SetUp() override {
    DataTreeTest::SetUp();
    store::Folders().DataRoot = DataRoot();
    std::filesystem::create_directories(folder_.Path() / "league");
    store::Folders().LeagueFolder = folder_.Path() / "league";
    // Slots count from 1 up to and including kEncyclopediaSlots. The default names carry the slot
    // number, so a test can tell an untouched slot from a renamed one.
    for (int k = 1; k <= store::kEncyclopediaSlots; ++k) {
      store::Setup().EncyclopediaNames[k] = "Encyclopedia " + std::to_string(k);
    }
    store::Setup().EncyclopediaNames[1] = "Classic";
    store::Setup().CurrentEncyclopedia = 1;
    const std::filesystem::path seasons = DataRoot() / "Seasons";
    // 1998 is written before 1997, so the 1997-first order the tests expect cannot come from the
    // order of creation.
    for (const int year : {1998, 1997}) {
      test::SeasonFolder season(seasons / ("League " + std::to_string(year)), year);
      season.Club(1, year == 1997 ? "OLD" : "NEW", 90, 72);
      season.Club(2, "TWO", 80, 82);
      const int star = season.Player("Star" + std::to_string(year), "Sam", 1);
      // Only the star gets playoff figures; the "Other" player has none. That difference shows up
      // later as two star records against one for the other player.
      season.PlayoffAt(star).PlayoffBattingExtra.G = 5;
      season.PlayoffAt(star).PlayoffPitching.W = 3;
      season.Player("Other" + std::to_string(year), "Ole", 2);
      season.Write();
    }
  }
};

TEST_F(EncyclopediaWindowsTest, AddingAllSeasonsAppendsPlayersAndTeamsInFolderOrder) {
  QWidget* shown = nullptr;
  platform::ActOnNextModal([&](QWidget* window) {
    shown = window;
    // The window stays loaded between openings: it shows the drive of the
    // test that first opened it.
    QLineEdit* drive = Find<QLineEdit>(window, "Drive1");
    drive->setText(QString::fromStdString(drive_.string()));
    // setText alone does not emit editingFinished, so the signal is sent by hand to make the
    // window act on the new drive.
    emit drive->editingFinished();
    EXPECT_EQ(window->windowTitle(), "Add Data To 'Classic'");
    EXPECT_EQ(Find<QLabel>(window, "CurrentEncyclopediaLabel")->text(), "Current Encyclopedia: Classic");
    EXPECT_EQ(Items(Find<QListWidget>(window, "SeasonsIncludedList")), std::vector<std::string>{"None"});
    QListWidget* folders = Find<QListWidget>(window, "FolderList");
    EXPECT_EQ(Items(folders), (std::vector<std::string>{"League 1997", "League 1998"}));
    QTest::mouseClick(Find<QPushButton>(window, "SelectAllSeasonsCommand"), Qt::LeftButton);
    EXPECT_EQ(folders->selectedItems().size(), 2);
    // Leaving the drive box without changing it keeps the list and its choice.
    emit Find<QLineEdit>(window, "Drive1")->editingFinished();
    EXPECT_EQ(folders->selectedItems().size(), 2);
    Find<QCheckBox>(window, "PlayerDataCheck")->setChecked(true);
    Find<QCheckBox>(window, "TeamDataCheck")->setChecked(true);
    // The answers must be queued before the click, since the questions come up while the click is
    // being handled.
    dialogs_.yesNoAnswers = {true, true};
    QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
  });
  ShowBBENCYCLOPEDIAADD();
  ASSERT_NE(shown, nullptr);
  // The window is closed but still loaded, so its lists can be read here. Each season counts three
  // players from two written ones, because the star is stored twice.
  const std::vector<std::string> shownAfter = Items(Find<QListWidget>(shown, "SeasonsIncludedList"));
  EXPECT_EQ(shownAfter, (std::vector<std::string>{"1997 (Players-3, Teams-3)", "1998 (Players-3, Teams-3)",
                                                  "Seasons: All 2"}));
  EXPECT_TRUE(Find<QListWidget>(shown, "FolderList")->selectedItems().isEmpty());
  EXPECT_EQ(dialogs_.shown.back().text, "Career Encyclopedia Updated!");

  const store::EncyclopediaPaths files = *store::CurrentEncyclopediaFiles();
  const store::RecordFile players(files.Players, store::kPlayerRecordLength);
  std::vector<std::string> seasons;
  // Records are numbered from 1, so the loop includes the count itself.
  for (int n = 1; n <= store::EncyclopediaRecordCount(players); ++n) {
    const store::PlayerRecord p = players.Read<store::PlayerRecord>(n);
    seasons.push_back(p.LastName.Str() + " " + std::string(p.FranchiseCode.Raw()) + " " + std::to_string(p.VelocityMarker));
  }
  // For 1997 the star gives a record marked 0 and one marked 251, then the other player a single
  // 0; 1998 follows with the same pattern, six records in all.
  EXPECT_EQ(seasons, (std::vector<std::string>{"Star1997 OLD 0", "Star1997 OLD 251", "Other1997 TWO 0", "Star1998 NEW 0",
                                               "Star1998 NEW 251", "Other1998 TWO 0"}));
  const store::RecordFile teams(files.Teams, store::kTeamRecordLength);
  std::vector<std::string> clubs;
  for (int n = 1; n <= store::EncyclopediaRecordCount(teams); ++n) {
    const store::TeamRecord t = teams.Read<store::TeamRecord>(n);
    clubs.push_back(std::to_string(t.Season) + " " + t.Abbreviation.Str() + " " + std::to_string(t.Field88));
  }
  // Club 1 appears twice per season, marked 0 and 251, and club 2 once, which makes the three
  // teams shown in the list.
  EXPECT_EQ(clubs, (std::vector<std::string>{"1997 OLD 0", "1997 OLD 251", "1997 TWO 0", "1998 NEW 0", "1998 NEW 251",
                                             "1998 TWO 0"}));
  EXPECT_EQ(store::CareerFileCurrent(1), 44);
}

TEST_F(EncyclopediaWindowsTest, ADriveWithoutSeasonsOffersNoFolder) {
  platform::ActOnNextModal([&](QWidget* window) {
    QLineEdit* drive = Find<QLineEdit>(window, "Drive1");
    // Set-up creates only "league" under this folder, so the path typed here does not exist.
    drive->setText(QString::fromStdString((folder_.Path() / "empty drive").string()));
    emit drive->editingFinished();
    // This has to come before back(), which is undefined on an empty container.
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().text, "Season data not available on this drive!");
    EXPECT_EQ(Find<QListWidget>(window, "FolderList")->count(), 0);
    QTest::mouseClick(Find<QPushButton>(window, "Command2"), Qt::LeftButton);
  });
  ShowBBENCYCLOPEDIAADD();
  // Closing by Command2 with nothing added must not leave a players file behind.
  EXPECT_FALSE(std::filesystem::exists(store::CurrentEncyclopediaFiles()->Players));
}

TEST_F(EncyclopediaWindowsTest, TheNamesEditorRenamesASlot) {
  platform::ActOnNextModal([&](QWidget* window) {
    EXPECT_EQ(Find<QLabel>(window, "EncLabel(26)")->text(), "26");
    EXPECT_EQ(Find<QLineEdit>(window, "EncText(1)")->text(), "Classic");
    EXPECT_EQ(Find<QLineEdit>(window, "EncText(50)")->text(), "Encyclopedia 50");
    Find<QLineEdit>(window, "EncText(26)")->setText("Old Timers");
    // This entry is the one that is not taken: slot 2 keeps "Encyclopedia 2", while slot 26 is
    // renamed and the window still closes.
    Find<QLineEdit>(window, "EncText(2)")->setText("2nd League");
    QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
  });
  ShowBBEncEditNames();
  EXPECT_EQ(store::EncyclopediaName(26), "Old Timers");
  EXPECT_EQ(store::EncyclopediaName(2), "Encyclopedia 2");
  EXPECT_EQ(store::EncyclopediaName(1), "Classic");
}

// The league reset tools copy their players through the encyclopedia's file
// set once the program has started.
TEST_F(EncyclopediaWindowsTest, StartUpInstallsTheResetToolsCopy) {
  // Compares function addresses, so a different function doing the same copy would fail here too.
  EXPECT_EQ(teams::LeagueToolServiceTable().AddLeagueToEncyclopedia, &AddLeagueToEncyclopedia);
}

}  // namespace
}  // namespace zephra::reports
