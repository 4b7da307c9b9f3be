#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/records/record_file.h"
#include "store/records/team_record.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/stats/encyclopedia_files.h"
#include "support/data_tree_test.h"
#include "support/demo_league.h"
#include "support/window_shot.h"

namespace zephra::reports {
namespace {

template <class T>
T* Find(QWidget* window, const QString& name) {
  T* control = window->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name.toStdString();
  return control;
}

QAction* MenuEntry(QWidget* window, const QString& caption) {
  for (QAction* action : Find<QMenuBar>(window, "MenuBar")->findChildren<QAction*>()) {
    if (action->text() == caption) return action;
  }
  ADD_FAILURE() << "no menu entry " << caption.toStdString();
  return nullptr;
}

store::PlayerRecord Batter(const char* first, const char* last, int season) {
  store::PlayerRecord p;
  p.LastName = last;
  p.FirstName = first;
  p.Season = static_cast<std::int16_t>(season);
  p.Team = 5;
  p.TeamMigrated = 251;
  p.FranchiseCode = "NYY";
  p.Batting(2, 2).AB = 30;
  return p;
}

// The demo league open in the main window and an encyclopedia "Classic"
// with three seasons of 1925 and 1927 and a team season of each year.
class MaintenanceWindowsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    narration::LoadStatNames();
    test::OpenShippedDemoLeague(drive_);
    store::SetupRecord& setup = store::Setup();
    setup.EncyclopediaNames[1] = "Classic";
    setup.CurrentEncyclopedia = 1;
    setup.EncyclopediaEditionSeen = 99;
    store::SaveSetupFile();
    std::vector<store::PlayerSeasonEntry> entries;
    for (const store::PlayerRecord& p :
         {Batter("Tom", "Baker", 1927), Batter("Al", "Adams", 1925), Batter("Tom", "Baker", 1928)}) {
      entries.push_back({p, nullptr});
    }
    store::AppendPlayerSeasons(Files(), entries);
    store::RecordFile teams(Files().Teams, store::kTeamRecordLength);
    for (const int season : {1925, 1927}) {
      store::TeamRecord t;
      t.City = "Riverton", t.Abbreviation = "NYY", t.Season = static_cast<std::int16_t>(season);
      t.Wins = 80, t.Losses = 74, t.InLeague = 1;
      teams.Write(season == 1925 ? 1 : 2, t);
    }
  }

  static store::EncyclopediaPaths Files() { return *store::CurrentEncyclopediaFiles(); }
  static std::vector<store::PlayerRecord> Seasons() {
    const store::RecordFile file(Files().Players, store::kPlayerRecordLength);
    std::vector<store::PlayerRecord> records;
    file.ReadAll(store::EncyclopediaRecordCount(file), records);
    return records;
  }

  // Opens the encyclopedia from the main window; `look` drives it.
  void WithEncyclopedia(const std::function<void(QWidget*)>& look) {
    shell::BBMAIN main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    shell::ActivateBBMAIN();
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* window) {
      opened = window->objectName() == "BBENCYCLOPEDIA";
      look(window);
      QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
    });
    Find<QAbstractButton>(&main, "MainCommand(10)")->click();
    EXPECT_TRUE(opened);
  }

  // Triggers the entry; `drive` acts on the window it opens.
  QString OpenFromMenu(QWidget* window, const QString& caption, const std::function<void(QWidget*)>& drive) {
    QString seen;
    platform::ActOnNextModal([&](QWidget* child) {
      seen = child->objectName();
      drive(child);
      if (child->isVisible()) {
        zephra::test::SaveWindowShots(*child);
        QTest::mouseClick(child->findChild<QPushButton*>(seen == "BBEncyclopediaDeleteYear" ? "CancelCommand" : "Command1"),
                          Qt::LeftButton);
      }
    });
    MenuEntry(window, caption)->trigger();
    return seen;
  }

  std::string LastMessage() const {
    for (auto it = dialogs_.shown.rbegin(); it != dialogs_.shown.rend(); ++it) {
      if (it->kind == "message") return it->text;
    }
    return {};
  }
};

TEST_F(MaintenanceWindowsTest, DeleteEntireYearFromItsWindow) {
  WithEncyclopedia([&](QWidget* window) {
    const QString opened = OpenFromMenu(window, "Select A Year To Delete From 'Classic'", [&](QWidget* year) {
      auto* text = Find<QLineEdit>(year, "YearText");
      auto* button = Find<QPushButton>(year, "DeleteCommand");
      EXPECT_EQ(year->windowTitle(), "Delete Year From Encyclopedia");
      QTest::keyClicks(text, "1875");
      EXPECT_EQ(button->text(), "Delete 1875?");
      QTest::mouseClick(button, Qt::LeftButton);
      EXPECT_EQ(LastMessage(), "Enter A Valid Year!");
      EXPECT_TRUE(year->isVisible());
      text->clear();
      QTest::keyClicks(text, "1927x");
      EXPECT_EQ(button->text(), "Delete 1927?");
      zephra::test::SaveWindowShots(*year);
      dialogs_.yesNoAnswers = {true, true};
      QTest::mouseClick(button, Qt::LeftButton);
      EXPECT_FALSE(year->isVisible());
    });
    EXPECT_EQ(opened, "BBEncyclopediaDeleteYear");
    EXPECT_EQ(LastMessage(), "Year Deleted!");
    const std::vector<store::PlayerRecord> seasons = Seasons();
    EXPECT_EQ(seasons[0].Team, 0);
    EXPECT_EQ(seasons[1].Team, 5);
    EXPECT_EQ(seasons[2].Team, 5);
    QListWidget* list = Find<QListWidget>(window, "SeasonsIncludedList");
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
    EXPECT_TRUE(std::ranges::none_of(items, [](const std::string& item) { return item.starts_with("1927"); }));
  });
  const store::RecordFile teams(Files().Teams, store::kTeamRecordLength);
  EXPECT_EQ(teams.Read<store::TeamRecord>(2).Season, 0);
  EXPECT_EQ(teams.Read<store::TeamRecord>(1).Season, 1925);
}

TEST_F(MaintenanceWindowsTest, PlayerNamesWindowRenamesEverySeasonOfThePlayer) {
  WithEncyclopedia([&](QWidget* window) {
    const QString opened = OpenFromMenu(window, "Encyclopedia Player Names", [&](QWidget* names) {
      EXPECT_EQ(names->windowTitle(), "Edit Encyclopedia Player Names");
      QTest::keyClicks(Find<QLineEdit>(names, "FirstNameText(0)"), "TOM ");
      QTest::keyClicks(Find<QLineEdit>(names, "LastNameText(0)"), "BAKER");
      EXPECT_EQ(Find<QLineEdit>(names, "FirstNameText(1)")->text(), "TOM");
      auto* last = Find<QLineEdit>(names, "LastNameText(1)");
      last->clear();
      QTest::keyClicks(last, "Becker");
      dialogs_.yesNoAnswers = {true};
      QTest::mouseClick(Find<QPushButton>(names, "EditCommand"), Qt::LeftButton);
    });
    EXPECT_EQ(opened, "BBEditEncyclopediaPlayerNames");
    EXPECT_EQ(LastMessage(), "Modification Complete!");
  });
  const std::vector<store::PlayerRecord> seasons = Seasons();
  EXPECT_EQ(seasons[0].LastName.Str(), "Becker");
  EXPECT_EQ(seasons[0].FirstName.Str(), "TOM");
  EXPECT_EQ(seasons[1].LastName.Str(), "Adams");
  EXPECT_EQ(seasons[2].LastName.Str(), "Becker");
}

TEST_F(MaintenanceWindowsTest, AbbreviationsWindowChangesTheYearsInRange) {
  WithEncyclopedia([&](QWidget* window) {
    const QString opened = OpenFromMenu(window, "Encyclopedia Team Abbreviations", [&](QWidget* codes) {
      EXPECT_EQ(Find<QLineEdit>(codes, "FirstYearText")->text(), "0");
      EXPECT_EQ(Find<QLineEdit>(codes, "LastYearText")->text(), "9999");
      QTest::keyClicks(Find<QLineEdit>(codes, "OldText"), "nyy");
      QTest::mouseClick(Find<QPushButton>(codes, "EditCommand"), Qt::LeftButton);
      EXPECT_EQ(LastMessage(), "You Must Specify A New Abbreviation!");
      QTest::keyClicks(Find<QLineEdit>(codes, "NewText"), "NYA");
      Find<QLineEdit>(codes, "FirstYearText")->setText("1927");
      dialogs_.yesNoAnswers = {true};
      QTest::mouseClick(Find<QPushButton>(codes, "EditCommand"), Qt::LeftButton);
    });
    EXPECT_EQ(opened, "BBEditEncyclopediaTeamAbbreviations");
    EXPECT_EQ(LastMessage(), "Changes Made:\n\nTeams: 1\nPlayers: 2");
  });
  const std::vector<store::PlayerRecord> seasons = Seasons();
  EXPECT_EQ(seasons[0].FranchiseCode.Str(), "NYA");
  EXPECT_EQ(seasons[1].FranchiseCode.Str(), "NYY");
  EXPECT_EQ(seasons[2].FranchiseCode.Str(), "NYA");
}

TEST_F(MaintenanceWindowsTest, DeleteFoundRecordsOnlyAfterAPlayerSeasonList) {
  WithEncyclopedia([&](QWidget* window) {
    auto* tabs = Find<QTabWidget>(window, "EncTab");
    tabs->setCurrentIndex(1);
    dialogs_.shown.clear();
    MenuEntry(window, "Delete Found Records")->trigger();
    EXPECT_EQ(LastMessage(), "No records found to delete!");
    tabs->setCurrentIndex(0);
    QTest::mouseClick(Find<QPushButton>(window, "Command2"), Qt::LeftButton);
    dialogs_.yesNoAnswers = {true, true};
    MenuEntry(window, "Delete Found Records")->trigger();
  });
  for (const store::PlayerRecord& p : Seasons()) EXPECT_EQ(p.Team, 0);
}

}  // namespace
}  // namespace zephra::reports
