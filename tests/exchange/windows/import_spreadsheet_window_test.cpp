/*
 * Imports players from CSV sheets through the window the main menu opens, and also has that window
 * write a blank sheet with the marked columns. The sheets are written into the league folder
 * before the window opens, so that its file list can offer them. An import asks for confirmation
 * first, so a yes is queued ahead of each double click. Refused sheets are judged by their message
 * and by unchanged player data, accepted ones by the records read back from the store.
 */
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_players.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/windows/window_shot.h"

namespace zephra::exchange {
namespace {

namespace fs = std::filesystem;

class ImportSpreadsheetWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
  }

  // Import > "User Created Player Spreadsheet", with `act` on the window.
  static void FromTheMenu(const std::function<void(QWidget*)>& act) {
    shell::BBMAIN main;
    main.show();
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* window) {
      opened = true;
      EXPECT_EQ(window->objectName(), "BbImportPlayerSpreadsheet");
      act(window);
      if (window->isVisible()) window->hide();
    });
    // The brackets and the number are part of the object name, which is matched as plain text.
    main.findChild<QAction*>("ImportMenu(7)")->trigger();
    EXPECT_TRUE(opened);
  }

  static QTableWidget* Grid(QWidget* window) { return window->findChild<QTableWidget*>("ImportInfoGrid"); }
  // Emits the list's signal directly, so the item need not be scrolled into view. A failed
  // assertion leaves only this helper, and the caller carries on with its next line.
  static void DoubleClick(QWidget* window, const char* file) {
    auto* list = window->findChild<QListWidget*>("File1");
    const QList<QListWidgetItem*> found = list->findItems(file, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << file;
    emit list->itemDoubleClicked(found[0]);
  }
};

TEST_F(ImportSpreadsheetWindowTest, MarksMakeTheBlankSheetAndADoubleClickImports) {
  const fs::path league = store::Folders().LeagueFolder;
  // Three sheets for three outcomes: one that imports, one with known headers but a bad value
  // under Bats, and one whose headers NG, G and AB are not recognised.
  test::WriteRaw(league / "Good.csv", "Name-First,Name-Last,Bat-AB\nQuen,Varrow,500\n");
  test::WriteRaw(league / "Bad.csv", "Name-First,Name-Last,Bats\nQuen,Varrow,X\n");
  test::WriteRaw(league / "Headers.csv", "Name-First,Name-Last,NG,G,AB\nQuen,Varrow,1,2,3\n");
  const int before = store::CountLeaguePlayers();
  FromTheMenu([&](QWidget* window) {
    QTableWidget* grid = Grid(window);
    // Row 0 holds the captions, so the sheet's columns start at row 1.
    ASSERT_EQ(grid->rowCount(), 146);
    EXPECT_EQ(grid->item(0, 0)->text(), "Column Header");
    EXPECT_EQ(grid->item(38, 0)->text(), "Bat-AB");
    // Clears every mark except those of the two name columns. With Bat-AB marked next, that makes
    // the 3 columns the question below speaks of.
    window->findChild<QPushButton*>("DeselectAllCommand")->click();
    emit grid->cellClicked(38, 2);
    EXPECT_EQ(grid->item(38, 2)->text(), "X");
    emit grid->cellClicked(1, 2);  // the name columns stay marked
    // The stored checks use the same numbers as the grid rows, so entry 1 belongs to row 1.
    EXPECT_EQ(store::Setup().SpreadsheetColumnChecks[1], 1);
    // The first click sets the mark and the second takes it away, so this column stays out of the
    // blank sheet.
    emit grid->cellClicked(40, 2);
    emit grid->cellClicked(40, 2);
    EXPECT_EQ(grid->item(40, 2)->text(), "");
    test::SaveWindowShots(*window);

    dialogs_.yesNoAnswers = {true};
    window->findChild<QPushButton*>("CreateSpreadSheetCommand")->click();
    // Entry 0 is the right one only as long as nothing earlier in this test has raised a message.
    EXPECT_EQ(dialogs_.shown[0].text, "Create blank spreadsheet ImportSpreadSheet.csv with the 3 selected columns?");
    // The blank sheet is a single header line in grid order, ended by a carriage return and a line
    // feed.
    EXPECT_EQ(test::ReadRaw(league / "ImportSpreadSheet.csv"), "Name-First,Name-Last,Bat-AB\r\n");
    EXPECT_EQ(window->findChild<QListWidget*>("File1")->findItems("ImportSpreadSheet.csv", Qt::MatchExactly).size(), 1);

    dialogs_.shown.clear();
    dialogs_.yesNoAnswers = {true};
    DoubleClick(window, "Bad.csv");
    EXPECT_EQ(dialogs_.shown.back().text, "Invalid data for Quen Varrow: Bats-X");
    // The question and the bad cell both show the error icon.
    ASSERT_EQ(dialogs_.shown.size(), 2u);
    EXPECT_EQ(dialogs_.shown[0].text, "Import data from Bad.csv?");
    EXPECT_EQ(dialogs_.shown[0].icon, platform::DialogIcon::Critical);
    EXPECT_EQ(dialogs_.shown[1].icon, platform::DialogIcon::Critical);
    EXPECT_EQ(store::CountLeaguePlayers(), before);

    // The title bar holds one line; the message lists the headers.
    dialogs_.yesNoAnswers = {true};
    DoubleClick(window, "Headers.csv");
    EXPECT_EQ(dialogs_.shown.back().title, "Invalid spreadsheet column header(s)");
    EXPECT_EQ(dialogs_.shown.back().text, "Invalid spreadsheet column header(s): \n\nNG\nG\nAB");
    EXPECT_EQ(store::CountLeaguePlayers(), before);

    dialogs_.yesNoAnswers = {true};
    DoubleClick(window, "Good.csv");
    EXPECT_EQ(dialogs_.shown.back().title, "Import Complete!");
    // A new player is added at the end, so the record to read back is number before + 1.
    EXPECT_EQ(store::CountLeaguePlayers(), before + 1);
    EXPECT_EQ(store::ReadPlayer(before + 1).SeasonBatting.AB, 500);
    window->findChild<QPushButton*>("ExitCommand")->click();
    EXPECT_FALSE(window->isVisible());
  });
}

// The sheets of the reports: a short or a long row between two whole ones
// of league players; a short last row imports with blanks.
TEST_F(ImportSpreadsheetWindowTest, AShortOrLongRowInTheMiddleIsNamedAndNothingIsImported) {
  const fs::path league = store::Folders().LeagueFolder;
  // Five columns, the number that the messages about short and long rows quote.
  const std::string header = "Name-First,Name-Last,Bat-G,Bat-AB,Bat-H\n";
  // As the first data row this is row 2 of the sheet, because the header counts as row 1. The
  // faulty row after it is therefore row 3.
  const std::string whole = "Quen,Varrow,150,500,120\n";
  // Fills the tables that the three copies below are taken from.
  store::ReadLeaguePlayers();
  const store::PlayerRecord first = store::PlayerTables().LeaguePlayers(1);
  const store::PlayerRecord second = store::PlayerTables().LeaguePlayers(2);
  const store::PlayerRecord third = store::PlayerTables().LeaguePlayers(3);
  const auto names = [](const store::PlayerRecord& p) { return p.FirstName.Str() + "," + p.LastName.Str(); };
  test::WriteRaw(league / "Short.csv", header + whole + "Caleb,Kettering\nDale,Orbin,140,450,100\n");
  // The extra 7 gives the second player 6 cells against 5 headers. The rows use names already in
  // the league, so a wrong import would change existing players.
  test::WriteRaw(league / "Long.csv", header + names(first) + ",150,500,120\n" + names(second) +
                                          ",7,140,450,100\n" + names(third) + ",130,400,90\n");
  test::WriteRaw(league / "ShortLast.csv", header + whole + "Ansel,Brack\n");
  // Comparing the bytes of both player files also catches a changed record, which the player count
  // alone would miss.
  const std::string players = test::ReadRaw(league / "BBPLAYER");
  const std::string extended = test::ReadRaw(league / "BBPLAYER2");
  const int before = store::CountLeaguePlayers();
  FromTheMenu([&](QWidget* window) {
    dialogs_.yesNoAnswers = {true};
    DoubleClick(window, "Short.csv");
    EXPECT_EQ(dialogs_.shown.back().title, "Missing Data!");
    EXPECT_EQ(dialogs_.shown.back().text, "Missing data for Caleb Kettering: row 3 fills 2 of the header's 5 columns");
    EXPECT_EQ(test::ReadRaw(league / "BBPLAYER"), players);
    EXPECT_EQ(test::ReadRaw(league / "BBPLAYER2"), extended);

    dialogs_.yesNoAnswers = {true};
    DoubleClick(window, "Long.csv");
    EXPECT_EQ(dialogs_.shown.back().title, "Extra Data!");
    EXPECT_EQ(dialogs_.shown.back().text, "Extra data for " + second.FirstName.Str() + " " + second.LastName.Str() +
                                              ": row 3 holds 6 cells, 1 more than the header's 5 columns");
    EXPECT_EQ(test::ReadRaw(league / "BBPLAYER"), players);
    EXPECT_EQ(test::ReadRaw(league / "BBPLAYER2"), extended);

    dialogs_.yesNoAnswers = {true};
    DoubleClick(window, "ShortLast.csv");
    // Quen Varrow also stood in the refused Short.csv. Counting him as new here shows that the
    // earlier attempt left nothing behind.
    EXPECT_EQ(dialogs_.shown.back().text, "Import Complete:\n\nTotal Players Imported: 2\nNew Players: 2 (2 Free Agents)");
    EXPECT_EQ(store::CountLeaguePlayers(), before + 2);
    const store::PlayerRecord ansel = store::ReadPlayer(before + 2);
    EXPECT_EQ(ansel.LastName.Str(), "Brack");
    // The cells missing from the short last row are stored as zero.
    EXPECT_EQ(ansel.SeasonBatting.AB, 0);
    EXPECT_EQ(ansel.SeasonBatting.H, 0);
  });
}

}  // namespace
}  // namespace zephra::exchange
