/*
 * Opens the export games window from the main window's menu and checks its marks, its messages and
 * the file it writes. SetUp lays down three played games with their box files in the demo league,
 * so the window finds them when it opens. The window is modal, so the checks run in a callback
 * that is registered before the menu action is triggered. Messages land in the shared record
 * dialogs_.shown, which is mostly cleared just before the step being judged.
 */
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "exchange/files/export/game_export.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "postgame/box_file/box_file_io.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_tables.h"
#include "store/records/league/game_score_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/fixed_clock.h"
#include "support/files/raw_file.h"
#include "support/windows/wait_line_at_messages.h"
#include "support/windows/window_shot.h"

namespace zephra::exchange {
namespace {

namespace fs = std::filesystem;

// A folder as the folder list shows it: no separator at its end.
fs::path Plain(const fs::path& folder) {
  // Works on the text of the path alone. "a/b/" has an empty file name once normalised, so its
  // parent "a/b" is returned, while "a/b" comes back unchanged.
  const fs::path normal = folder.lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

struct Game {
  int Month;
  int Day;
};

class ExportGamesWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    // The league must be open before Play runs, because Play takes its folder from
    // store::Folders().
    test::OpenShippedDemoLeagueAsLastUsed(drive_);
    ScreenName("Sam");
    Play({{4, 10}, {4, 20}, {5, 5}});
  }

  static void ScreenName(const char* name) {
    store::Setup().ScreenName = name;
    // Zero lets the reminder question come up again; the window stores a non-zero value once it
    // has asked.
    store::Setup().ScreenNameReminderShown = 0;
    store::SaveSetupFile();
  }

  // Played games with box files of their dates, visitors team 1 at team 2.
  static void Play(const std::vector<Game>& games) {
    const fs::path league = store::Folders().LeagueFolder;
    store::RecordFile scores(league / store::kGameScoresFile, store::kGameScoreRecordLength);
    for (std::size_t i = 0; i < games.size(); ++i) {
      // Records and box files are numbered from 1. The number is also the home side's runs, so the
      // three games end 3-1, 3-2 and 3-3.
      const int number = static_cast<int>(i) + 1;
      store::GameScoreRecord score;
      score.Game.VisitorTeam = 1;
      score.Game.HomeTeam = 2;
      score.Game.Month = static_cast<std::uint8_t>(games[i].Month);
      score.Game.Day = static_cast<std::uint8_t>(games[i].Day);
      score.Game.Year = 2025;
      score.Game.Status = "P";
      score.Game.Runs[1] = 3;
      score.Game.Runs[2] = static_cast<std::uint8_t>(number);
      // The record holds the name without its extension, and the file written below adds .BOX.
      // Both use the same number so that they agree.
      score.Game.BoxFile = "BOX" + std::to_string(number);
      score.Game.PlayedDate = "06-01-2025";
      scores.Write(number, score);
      postgame::BoxScoreState box;
      box.CurrentBoxScore.Header.Month = static_cast<std::uint8_t>(games[i].Month);
      box.CurrentBoxScore.Header.Day = static_cast<std::uint8_t>(games[i].Day);
      box.CurrentBoxScore.Complete = 1;
      postgame::WriteBoxFile(league / ("BOX" + std::to_string(number) + ".BOX"), box);
    }
  }

  // Export > "Export Games", with `act` on the window once it shows.
  static void FromTheMenu(const std::function<void(QWidget*)>& act) {
    shell::BBMAIN main;
    main.show();
    bool opened = false;
    // The handler must be in place before trigger(), and it has run by the time trigger() returns.
    // That keeps the captured references alive and lets opened be checked straight afterwards.
    platform::ActOnNextModal([&](QWidget* window) {
      opened = true;
      EXPECT_EQ(window->objectName(), "BBEXPORTGAMES");
      act(window);
      // Ends the modal run when act left the window open; a completed export has already hidden
      // it.
      if (window->isVisible()) window->hide();
    });
    main.findChild<QAction*>("EXPORTGAMES")->trigger();
    // Without this check, an action that opened nothing would skip every expectation inside act
    // and still pass.
    EXPECT_TRUE(opened);
  }

  static QAbstractItemModel* Grid(QWidget* window) { return window->findChild<QTableView*>("GameGrid")->model(); }
  // Reads column 1 from top to bottom: empty for not chosen, "Yes" for chosen, "Done" for
  // exported. With the newest game on top, the entries stand for 5/5, 4/20 and 4/10.
  static std::vector<std::string> Marks(QWidget* window) {
    std::vector<std::string> marks;
    QAbstractItemModel* grid = Grid(window);
    for (int row = 0; row < grid->rowCount(); ++row) marks.push_back(grid->index(row, 1).data().toString().toStdString());
    return marks;
  }
  static void Click(QWidget* window, const char* name) { window->findChild<QPushButton*>(name)->click(); }
  // Sends a real mouse click to the viewport, since visualRect gives its coordinates relative to
  // that and not to the view.
  static void ClickMark(QWidget* window, int row) {
    auto* view = window->findChild<QTableView*>("GameGrid");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 1)).center());
  }
  // Months and days count from 1 but list entries from 0, so April 30 selects entries 3 and 29.
  // This only sets the lists; a range button has to be clicked to apply them.
  static void Range(QWidget* window, int startMonth, int startDay, int endMonth, int endDay) {
    window->findChild<QComboBox*>("StartMonthList")->setCurrentIndex(startMonth - 1);
    window->findChild<QComboBox*>("StartDayList")->setCurrentIndex(startDay - 1);
    window->findChild<QComboBox*>("EndMonthList")->setCurrentIndex(endMonth - 1);
    window->findChild<QComboBox*>("EndDayList")->setCurrentIndex(endDay - 1);
  }

  // Fixes today's date, which the proposed export name shows as 04-17-2025.
  test::FixedClock clock_{2025, 4, 17};
};

TEST_F(ExportGamesWindowTest, ChosenGamesAreExportedIntoTheNamedFileAndShowDone) {
  const fs::path league = store::Folders().LeagueFolder;
  FromTheMenu([&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Zephra Baseball Export Games");
    EXPECT_EQ(window->findChild<QLineEdit*>("ExportText")->text().toStdString(),
              store::League().LeagueFolderName + " Sam 04-17-2025");
    EXPECT_FALSE(window->findChild<QLabel*>("PleaseWaitLabel")->isVisible());
    QAbstractItemModel* grid = Grid(window);
    ASSERT_EQ(grid->rowCount(), 3);
    // The most recent game first.
    EXPECT_EQ(grid->index(0, 3).data().toString(), "5/5/2025");
    EXPECT_EQ(grid->headerData(2, Qt::Horizontal).toString(), "Game Score");
    EXPECT_EQ(Marks(window), (std::vector<std::string>{"", "", ""}));
    Click(window, "Command1");
    EXPECT_EQ(Marks(window), (std::vector<std::string>{"Yes", "Yes", "Yes"}));
    // April 1 to 30 covers the games in rows 1 and 2 but not the one of May 5, so only row 0 keeps
    // its mark.
    Range(window, 4, 1, 4, 30);
    Click(window, "DeselectRangeCommand");
    EXPECT_EQ(Marks(window), (std::vector<std::string>{"Yes", "", ""}));
    ClickMark(window, 2);
    EXPECT_EQ(Marks(window), (std::vector<std::string>{"Yes", "", "Yes"}));
    test::SaveWindowShots(*window);

    Click(window, "LookInLeagueFolderFolderCommand");
    EXPECT_EQ(fs::path(window->findChild<QLabel*>("Label6")->text().toStdString()),
              Plain(league));
    // The blanks around the name are dropped and .BBX is added, while the blank inside it stays.
    window->findChild<QLineEdit*>("ExportText")->setText("  May games ");
    dialogs_.shown.clear();
    Click(window, "Command3");
    const fs::path file = Plain(league) / "May games.BBX";
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Games Exported To:" + file.string());
    EXPECT_EQ(dialogs_.shown[0].title, "Export Games Complete!");
    EXPECT_FALSE(window->isVisible());
    // The count is worked out from the file's size alone and must match the two rows still marked.
    EXPECT_EQ(exchange::files::ExportFileGameCount(test::ReadRaw(file).size()), 2);
    EXPECT_EQ(Marks(window), (std::vector<std::string>{"Done", "", "Done"}));

    // The hidden window keeps its list: a click on a "Done" row is refused.
    dialogs_.shown.clear();
    auto* view = window->findChild<QTableView*>("GameGrid");
    // The window is hidden by now, so the signal is emitted by hand instead of sending a mouse
    // click.
    emit view->clicked(view->model()->index(0, 1));
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "This game has already been exported!");
    EXPECT_EQ(Marks(window)[0], "Done");
  });
  // "League Folder" is remembered; the marks start afresh.
  FromTheMenu([&](QWidget* window) {
    EXPECT_EQ(fs::path(window->findChild<QLabel*>("Label6")->text().toStdString()),
              Plain(league));
    EXPECT_EQ(Marks(window), (std::vector<std::string>{"", "", ""}));
  });
}

TEST_F(ExportGamesWindowTest, AnEmptyNameOrNoChoiceKeepsTheWindowOpen) {
  FromTheMenu([&](QWidget* window) {
    // Neither refusal shows the wait line behind it.
    struct Case {
      const char* name;
      bool choose;
      const char* told;
    };
    // Each case breaks one condition only: blanks as a name with games chosen, then a usable name
    // with none chosen.
    for (const Case c : {Case{"   ", true, "You must specify an export file name!"},
                         Case{"mine", false, "You have not selected any games to export!"}}) {
      // Drops the marks the previous case left, so that the second case really has no game chosen.
      Click(window, "Command2");
      if (c.choose) Click(window, "Command1");
      window->findChild<QLineEdit*>("ExportText")->setText(c.name);
      dialogs_.shown.clear();
      const test::WaitLineAtMessages watch(window->findChild<QLabel*>("PleaseWaitLabel"));
      Click(window, "Command3");
      EXPECT_EQ(watch.shownBehind, std::vector<bool>{false}) << c.told;
      ASSERT_EQ(dialogs_.shown.size(), 1u) << c.told;
      EXPECT_EQ(dialogs_.shown[0].text, c.told);
      EXPECT_EQ(dialogs_.shown[0].title, c.told);
      EXPECT_TRUE(window->isVisible());
    }
  });
}

TEST_F(ExportGamesWindowTest, TheDefaultScreenNameIsRemindedOnceAndYesOpensTheSetupOnItsTab) {
  ScreenName("MyName");
  dialogs_.yesNoAnswers = {true};
  bool setupOpened = false;
  int tab = -1;
  bool exportOpened = false;
  shell::BBMAIN main;
  main.show();
  // The question comes once the window is on screen; Yes opens the
  // preferences over it.
  platform::ActOnNextModal([&](QWidget* window) {
    exportOpened = window->objectName() == "BBEXPORTGAMES";
    // Registered from inside the first handler, so it meets the window that opens over the export
    // window. It captures window by value because the outer handler's parameter may be gone when
    // it runs.
    platform::ActOnNextModal([&, window](QWidget* setup) {
      setupOpened = setup->objectName() == "BBGAMESETUP";
      tab = setup->findChild<QTabWidget*>("PreferenceTabs")->currentIndex();
      EXPECT_NE(setup->findChild<QLineEdit*>("ScreenNameText"), nullptr);
      setup->hide();
      window->hide();
    });
  });
  main.findChild<QAction*>("EXPORTGAMES")->trigger();
  EXPECT_TRUE(setupOpened);
  EXPECT_EQ(tab, 5);
  EXPECT_TRUE(exportOpened);
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown[0].kind, "yesno");
  EXPECT_EQ(dialogs_.shown[0].text, "To change your screen name (MyName) go to the setup sceen.");
  EXPECT_EQ(dialogs_.shown[0].title, "Change Your Screen Name?");
  // Reading the file again shows that the flag was saved and not just set in memory.
  store::LoadSetupFile();
  EXPECT_EQ(store::Setup().ScreenNameReminderShown, 144);

  // A second opening, left on screen while its first events run, asks nothing.
  dialogs_.shown.clear();
  // The question comes from events that run after the window shows. Hiding the window at once
  // could let this check pass without the question ever having had its chance.
  FromTheMenu([](QWidget*) { QTest::qWait(50); });
  for (const auto& shown : dialogs_.shown) EXPECT_NE(shown.kind, "yesno");
}

TEST_F(ExportGamesWindowTest, ALeagueWithoutPlayedGamesHasNothingToExport) {
  fs::remove(store::Folders().LeagueFolder / store::kGameScoresFile);
  shell::BBMAIN main;
  main.show();
  platform::ActOnNextModal([](QWidget* window) {
    if (window->isVisible()) window->hide();
  });
  main.findChild<QAction*>("EXPORTGAMES")->trigger();
  // Lets a message that is still waiting in the event queue appear before the record is read.
  QApplication::processEvents();
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().text, "No games are available for export!");
}

}  // namespace
}  // namespace zephra::exchange
