/*
 * Tests the window that imports game files and the one that synchronises the league's statistics,
 * both opened from the main menu. WriteExport turns unplayed schedule entries into box scores and
 * joins them into one export file, which the window lists and, once its row is marked, imports.
 * The outcome is read from the recorded messages, from the game scores loaded again from disk, and
 * from which files are left in the league folder. The schedule has to be loaded before WriteExport
 * is called, and SetUp sees to that.
 */
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "exchange/files/export/game_export.h"
#include "exchange/files/import/game_import.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "postgame/box_file/box_file_io.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/schedule/schedule.h"
#include "store/setup/background_picture.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/windows/shown_boxes.h"
#include "support/windows/wait_line_at_messages.h"
#include "support/windows/window_shot.h"

namespace zephra::exchange {
namespace {

namespace fs = std::filesystem;

// Records the texts a label shows each time it is painted.
class PaintedTexts : public QObject {
 public:
  // The label is only borrowed and must outlive the painting being watched. Qt drops the filter by
  // itself when this object is destroyed.
  explicit PaintedTexts(QLabel* label) : label_(label) { label->installEventFilter(this); }
  // A filter runs before the label handles the event, so the text noted is the one about to be
  // drawn. Returning false lets the label go on and paint it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ && event->type() == QEvent::Paint) {
      const std::string text = label_->text().toStdString();
      // Repeated paints of one text count once. A text that is replaced before it is painted never
      // gets in, so the list holds what reached the screen.
      if (texts.empty() || texts.back() != text) texts.push_back(text);
    }
    return false;
  }
  std::vector<std::string> texts;

 private:
  QLabel* label_;
};

class ImportSyncWindowsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeagueAsLastUsed(drive_);
    // WriteExport picks its games from this schedule, so it must be loaded once the league is
    // open.
    store::LoadSchedule();
  }

  // An export file in the league folder with boxes of the first unplayed
  // scheduled games, the visitors winning 3-1.
  static fs::path WriteExport(const std::string& name, int games) {
    std::string bytes;
    const store::LeagueTables& league = store::League();
    int written = 0;
    // Schedule entries count from 1 up to and including ScheduleCount. If fewer unplayed games
    // exist than asked for, the file simply holds fewer.
    for (int n = 1; n <= league.ScheduleCount && written < games; ++n) {
      const store::ScheduleRecord& e = league.Schedule[n];
      // Skips entries without a visiting team and those whose status is not U.
      if (e.VisitorTeam == 0 || !store::HasStatus(e, 'U')) continue;
      postgame::BoxScoreState box;
      postgame::BoxHeader& h = box.CurrentBoxScore.Header;
      h.SideTeam[1] = e.VisitorTeam;
      h.SideTeam[2] = e.HomeTeam;
      h.TeamRuns[1] = 3;
      h.TeamRuns[2] = 1;
      h.Month = e.Month;
      h.Day = e.Day;
      // Ties the box to its schedule entry.
      h.ScheduleGame = static_cast<std::int16_t>(n);
      box.CurrentBoxScore.Game.Inning = 9;
      box.CurrentBoxScore.PlayoffGame = "N";
      box.CurrentBoxScore.Complete = 1;
      // An export file is whole box files set end to end. Each box goes through this one scratch
      // file, which is removed at once so that it does not stay in the league folder.
      const fs::path one = store::Folders().LeagueFolder / "one.tmp";
      postgame::WriteBoxFile(one, box);
      bytes += test::ReadRaw(one);
      fs::remove(one);
      ++written;
    }
    const fs::path file = store::Folders().LeagueFolder / name;
    test::WriteRaw(file, bytes);
    return file;
  }

  // The main menu's entry, with `act` on the window it opens.
  static void FromTheMenu(const char* entry, const char* window, const std::function<void(QWidget*)>& act) {
    shell::BBMAIN main;
    main.show();
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* shown) {
      opened = true;
      // Here window is the expected object name, while shown is the widget itself.
      EXPECT_EQ(shown->objectName().toStdString(), window);
      act(shown);
      if (shown->isVisible()) shown->hide();
    });
    main.findChild<QAction*>(entry)->trigger();
    EXPECT_TRUE(opened) << window;
  }

  // Takes the column as well as the row, because only a click in column 0 changes the mark.
  static void ClickCell(QWidget* window, int row, int column) {
    auto* view = window->findChild<QTableView*>("ImportGrid");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(row, column)).center());
  }
};

TEST_F(ImportSyncWindowsTest, AMarkedFileIsImportedByBeginImport) {
  const fs::path file = WriteExport("From Sam.BBX", 2);
  const int before = store::League().GameScoreCount;
  FromTheMenu("ImportMenu(1)", "BBIMPORTGAMES", [&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Zephra Baseball Import Games");
    EXPECT_FALSE(window->findChild<QLabel*>("PleaseWaitLabel")->isVisible());
    QAbstractItemModel* grid = window->findChild<QTableView*>("ImportGrid")->model();
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->headerData(0, Qt::Horizontal).toString(), "Import?");
    // The trailing blanks belong to the cell's text, as do those around the count in the next
    // column.
    EXPECT_EQ(grid->index(0, 1).data().toString(), "From Sam.BBX     ");
    EXPECT_EQ(grid->index(0, 2).data().toString(), "   2 ");
    // A click on the file name must leave the row unmarked; the click in column 0 after it sets
    // the mark.
    ClickCell(window, 0, 1);
    EXPECT_EQ(grid->index(0, 0).data().toString(), "");
    ClickCell(window, 0, 0);
    EXPECT_EQ(grid->index(0, 0).data().toString(), "Yes");
    test::SaveWindowShots(*window);
    dialogs_.shown.clear();
    window->findChild<QPushButton*>("Command2")->click();
    EXPECT_FALSE(window->isVisible());
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().title, "Import Complete!");
    EXPECT_EQ(dialogs_.shown.back().text, "Import Complete!\r2 games imported, 0 not imported.");
  });
  // Loads the scores from disk again, so the count shows what was stored.
  store::LoadGameScores();
  EXPECT_EQ(store::League().GameScoreCount, before + 2);
  // A file whose games were all imported is deleted.
  EXPECT_FALSE(fs::exists(file));
}

// The window wears the program's background picture, and a game the league
// has already played is refused under the error icon.
TEST_F(ImportSyncWindowsTest, TheWindowWearsTheBackgroundPictureAndARefusalShowsTheErrorIcon) {
  QImage texture(8, 8, QImage::Format_RGB32);
  texture.fill(QColor(120, 80, 40));
  // The picture's folder may not exist yet, and saving the image does not create it.
  fs::create_directories(store::BackgroundPicture().parent_path());
  ASSERT_TRUE(texture.save(QString::fromStdString(store::BackgroundPicture().string()), "JPG"));
  const fs::path file = WriteExport("From Sam.BBX", 1);
  // The bytes are kept because a full import deletes the file, and the second round needs the same
  // game again.
  const std::string bytes = test::ReadRaw(file);
  // The first round imports the game; the second offers it again, when the league already holds
  // it.
  for (int offer = 1; offer <= 2; ++offer) {
    test::WriteRaw(file, bytes);
    FromTheMenu("ImportMenu(1)", "BBIMPORTGAMES", [&](QWidget* window) {
      EXPECT_TRUE(window->autoFillBackground());
      EXPECT_FALSE(window->palette().brush(QPalette::Window).texture().isNull());
      ClickCell(window, 0, 0);
      dialogs_.shown.clear();
      window->findChild<QPushButton*>("Command2")->click();
    });
    ASSERT_FALSE(dialogs_.shown.empty());
    if (offer == 1) {
      EXPECT_EQ(dialogs_.shown.size(), 1u);
      continue;
    }
    ASSERT_EQ(dialogs_.shown.size(), 2u);
    EXPECT_EQ(dialogs_.shown[0].title, "Game Will Not Be Imported!");
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(dialogs_.shown[0].text.rfind("Game Already Played: ", 0), 0u) << dialogs_.shown[0].text;
    EXPECT_EQ(dialogs_.shown[0].icon, platform::DialogIcon::Critical);
    EXPECT_EQ(dialogs_.shown[1].text, "Import Complete!\r0 games imported, 1 not imported.");
  }
}

// A file cut in the middle of its fifth game, as a copy stopped part way
// leaves it: the grid lists the five games the length counts, Begin Import
// refuses the fifth by name and counts it among those not imported.
TEST_F(ImportSyncWindowsTest, AGameCutShortIsRefusedByNameAndCountedNotImported) {
  const fs::path file = WriteExport("From Sam.BBX", 5);
  std::string bytes = test::ReadRaw(file);
  // Keeps four whole games and 90000 of the fifth game's 180000 bytes. The begun game still counts
  // towards the length, so the grid shows 5.
  bytes.resize(4 * exchange::files::kExportGameLength + 90000);
  test::WriteRaw(file, bytes);
  const int before = store::League().GameScoreCount;
  FromTheMenu("ImportMenu(1)", "BBIMPORTGAMES", [&](QWidget* window) {
    QAbstractItemModel* grid = window->findChild<QTableView*>("ImportGrid")->model();
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->index(0, 2).data().toString(), "   5 ");
    ClickCell(window, 0, 0);
    test::SaveWindowShots(*window);
    dialogs_.shown.clear();
    window->findChild<QPushButton*>("Command2")->click();
    std::vector<std::string> told;
    // Title and text are joined so that one comparison covers both.
    for (const auto& shown : dialogs_.shown) told.push_back(shown.title + ": " + shown.text);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].rfind("Game Will Not Be Imported!: Game 5 of From Sam.BBX (", 0), 0u) << told[0];
    EXPECT_NE(told[0].find(") is cut short: the file holds 90000 of its 180000 bytes. It is not imported."),
              std::string::npos)
        << told[0];
    EXPECT_EQ(told[1], "Import Complete!: Import Complete!\r4 games imported, 1 not imported.");
  });
  store::LoadGameScores();
  // The four whole games before the cut are still posted.
  EXPECT_EQ(store::League().GameScoreCount, before + 4);
  // After the four posted games the cut one would have been number before + 5, so a box file of
  // that number must not exist.
  EXPECT_FALSE(fs::exists(store::Folders().LeagueFolder / ("BOX" + std::to_string(before + 5) + ".BOX")));
}

// A league's own games offered to it again, league games and a playoff
// game alike: one box lists every one refused, and the playoff game is not
// posted a second time.
TEST_F(ImportSyncWindowsTest, GamesTheLeagueHoldsAreRefusedInOneBoxThatListsThem) {
  const fs::path file = WriteExport("Own.BBX", 3);
  std::string bytes = test::ReadRaw(file);
  {
    // A playoff game of the first scheduled game's clubs, on October 5.
    const store::ScheduleRecord& e = store::League().Schedule[1];
    postgame::BoxScoreState box;
    postgame::BoxHeader& h = box.CurrentBoxScore.Header;
    h.SideTeam[1] = e.VisitorTeam;
    h.SideTeam[2] = e.HomeTeam;
    h.TeamRuns[1] = 2;
    h.TeamRuns[2] = 4;
    h.TeamHits[1] = 7;
    h.TeamHits[2] = 8;
    // ScheduleGame is not set here, unlike in WriteExport, because a playoff game has no entry in
    // the schedule.
    h.Month = 10;
    h.Day = 5;
    box.CurrentBoxScore.Game.Inning = 9;
    box.CurrentBoxScore.PlayoffGame = "Y";
    box.CurrentBoxScore.Complete = 1;
    const fs::path one = store::Folders().LeagueFolder / "one.tmp";
    postgame::WriteBoxFile(one, box);
    // Added behind the three league games, this makes the 4 games that the messages count.
    bytes += test::ReadRaw(one);
    fs::remove(one);
  }
  // Shared by both rounds. It clears the record after the window has opened, so only messages from
  // the import itself remain.
  const auto importFromMenu = [this] {
    FromTheMenu("ImportMenu(1)", "BBIMPORTGAMES", [&](QWidget* window) {
      ClickCell(window, 0, 0);
      dialogs_.shown.clear();
      window->findChild<QPushButton*>("Command2")->click();
    });
  };
  test::WriteRaw(file, bytes);
  importFromMenu();
  ASSERT_FALSE(dialogs_.shown.empty());
  // Stops the test here if any game failed to post, since the second round makes sense only when
  // the league holds all four.
  ASSERT_EQ(dialogs_.shown.back().text, "Import Complete!\r4 games imported, 0 not imported.");
  store::LoadGameScores();
  const int held = store::League().GameScoreCount;

  // The first import used up the file, so the same bytes are written again.
  test::WriteRaw(file, bytes);
  {
    // The boxes as the user meets them.
    test::ShownBoxes boxes;
    importFromMenu();
    // Four refusals must give one list and one closing count, not a box for each game.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].title.toStdString(), "Game Will Not Be Imported!");
    EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Critical);
    const std::string listed = boxes.shown[0].text.toStdString();
    EXPECT_EQ(listed.rfind("Not imported (4):\r\rGame Already Played: ", 0), 0u) << listed;
    // The blank line in front shows that the playoff game is a further entry of the list and not
    // its first.
    EXPECT_NE(listed.find("\r\rGame Already Played: October 5, "), std::string::npos) << listed;
    // The list grows with the number of refused games, and the box must still fit on the screen.
    EXPECT_LE(boxes.shown[0].height, boxes.shown[0].screenHeight);
    EXPECT_EQ(boxes.shown[1].text.toStdString(), "Import Complete!\r0 games imported, 4 not imported.");
  }
  store::LoadGameScores();
  EXPECT_EQ(store::League().GameScoreCount, held);
  // With no game imported, the file stays where it is.
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(ImportSyncWindowsTest, BeginImportWithNothingMarkedSaysSo) {
  const fs::path file = WriteExport("From Sam.BBX", 1);
  FromTheMenu("ImportMenu(1)", "BBIMPORTGAMES", [&](QWidget* window) {
    dialogs_.shown.clear();
    // Set up before the click so that it sees the message arrive; its single false means one
    // message with the wait line hidden.
    const test::WaitLineAtMessages watch(window->findChild<QLabel*>("PleaseWaitLabel"));
    window->findChild<QPushButton*>("Command2")->click();
    EXPECT_EQ(watch.shownBehind, std::vector<bool>{false});
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "There are no games marked for import!");
    EXPECT_EQ(dialogs_.shown[0].title, "There are no games marked for import!");
    // Unlike the export window's refusals, this message closes the window.
    EXPECT_FALSE(window->isVisible());
  });
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(ImportSyncWindowsTest, BeginStepsThroughTheSynchronisation) {
  const fs::path files[] = {WriteExport("Two.BBX", 2)};
  // Imports without a window, so that the league holds two games to synchronise. In front of the
  // colons only the namespace files is considered, so the local array of the same name does not
  // get in the way.
  ASSERT_EQ(files::ImportGames(LeagueFolder(), talk_, files).Imported, 2);
  FromTheMenu("SYNCHRONIZEMENU", "BBSYNCHRONIZE", [&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Synchronize League Statistic Files");
    EXPECT_EQ(window->findChild<QLabel*>("Label1")->text().toStdString(),
              "Use 'synchronize stats' to re-organize league files after importing games from different computers");
    auto* label3 = window->findChild<QLabel*>("Label3");
    EXPECT_EQ(label3->text(), "");
    test::SaveWindowShots(*window);
    // A window that is not yet exposed gets no paint events, and the recorder below would then see
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Installed only now, so that the first paint of the still empty label is not recorded ahead
    // of the steps.
    PaintedTexts painted(label3);
    dialogs_.shown.clear();
    window->findChild<QPushButton*>("Command2")->click();
    // Each step has to be painted while the work runs, not just set on the label. The last entry
    // is the label being cleared at the end.
    EXPECT_EQ(painted.texts, (std::vector<std::string>{"Exporting games...", "Reseting statistics...",
                                                       "Importing games...", ""}));
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().text, "Synchronize complete!");
    EXPECT_FALSE(window->isVisible());
  });
  store::LoadGameScores();
  // The games are exported, the statistics reset and the games imported again, so the same two
  // must come back, neither lost nor doubled.
  EXPECT_EQ(store::League().GameScoreCount, 2);
}

}  // namespace
}  // namespace zephra::exchange
