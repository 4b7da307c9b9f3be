/*
 * Opens the card printing window from the roster screen and checks its list, its questions and its
 * printed result. WithWindow is the way in for both tests: it registers nested modal callbacks,
 * opens the roster and passes the inner window to the caller's function. Printing goes either to a
 * RecordingPrinter, whose jobs and drawn texts are inspected, or to a QtPrinter whose PDF files
 * are read back from disk. The answer to the print question has to be queued before PrintCommand
 * is clicked.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/services/qt_printer.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_dialogs.h"
#include "support/recording/recording_printer.h"
#include "store/setup/setup_file.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_window.h"

namespace zephra::reports {
namespace {

namespace fs = std::filesystem;

// Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. A missing
// control is reported by name and null is returned.
template <class T>
T* Find(QWidget* window, const char* name) {
  T* control = window->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

// Each selected row adds one, as the bool converts to 1 or 0.
int Selected(QListWidget* list) {
  int n = 0;
  for (int r = 0; r < list->count(); ++r) n += list->item(r)->isSelected();
  return n;
}

class PrintPlayerCardsWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    test::MarkRosterHintsSeen();
    // Kept on disk too: a settings reload on the roster's way in (after an
    // earlier game in the same run) would bring the hints back.
    store::SaveSetupFile();
    game::Game().GameInProgress = false;
    store::Cursor().CurrentTeam = 1;
  }
  void TearDown() override {
    // Removes the roster window before the base class tears down the data it was opened on;
    // deleting null would do nothing.
    delete teams::BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  // The roster screen's Reports > "Print Player Cards"; `look` sees the window.
  void WithWindow(const std::function<void(QWidget*)>& look) {
    // The inner callback is registered while the roster is up and before the menu action that
    // opens the card window. The flag is checked at the end, so a window that never appears fails
    // the test instead of silently skipping the checks in `look`.
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* roster) {
      platform::ActOnNextModal([&](QWidget* window) {
        opened = window->objectName() == "BBPrintPlayerCards";
        look(window);
        // Closes the window when `look` has left it open, so that control can return to the roster
        // callback.
        if (window->isVisible()) window->hide();
      });
      Find<QAction>(roster, "PrintPlayerCards")->trigger();
      roster->close();
    });
    teams::OpenBBROSTER();
    EXPECT_TRUE(opened);
  }

  test::RecordingDialogs dialogs_;
};

// The roster's listed players; the selection buttons; the chosen size kept
// in the setup at once; the print of three chosen players asked and done.
TEST_F(PrintPlayerCardsWindowTest, ChoosesPlayersAndPrintsTheirCards) {
  test::RecordingPrinter printer;
  WithWindow([&](QWidget* window) {
    const QString city = QString::fromStdString(store::Teams(1).City.Str()).trimmed();
    EXPECT_EQ(window->windowTitle(), "Print player cards for " + city);
    EXPECT_EQ(Find<QLabel>(window, "TeamLabel")->text(), "  " + city + " Player Cards  ");
    EXPECT_EQ(Find<QComboBox>(window, "Zlist")->currentText(), "Real Statistics");
    EXPECT_TRUE(Find<QRadioButton>(window, "CardOption(0)")->isChecked());
    auto* list = Find<QListWidget>(window, "PlayerList");
    // ListSlotMap turns a list row into the player's slot on the current side, so it must have one
    // entry per row.
    ASSERT_EQ(list->count(), static_cast<int>(teams::RosterScreen().ListSlotMap.size()));
    ASSERT_GE(list->count(), 10);
    const store::PlayerRecord& first =
        store::Sides().SidePlayers(store::Cursor().CurrentSide, teams::RosterScreen().ListSlotMap[0]);
    EXPECT_EQ(list->item(0)->text().toStdString(), first.LastName.Str() + "," + first.FirstName.Str());

    Find<QPushButton>(window, "SelectAllCommand")->click();
    EXPECT_EQ(Selected(list), list->count());
    Find<QPushButton>(window, "UnselectCommand")->click();
    EXPECT_EQ(Selected(list), 0);
    // Row 9 exists because the list was checked to have at least ten entries.
    for (int r : {0, 4, 9}) list->item(r)->setSelected(true);
    Find<QPushButton>(window, "InvertCommand")->click();
    // A list of 25 players would now have 22 selected.
    EXPECT_EQ(Selected(list), list->count() - 3);
    EXPECT_FALSE(list->item(4)->isSelected());
    // The second inversion brings back the three chosen rows, which the print question counts
    // below.
    Find<QPushButton>(window, "InvertCommand")->click();

    Find<QRadioButton>(window, "CardOption(1)")->click();
    EXPECT_EQ(store::Setup().PlayerCardPrintSize, 1);
    test::SaveWindowShots(*window);
    dialogs_.yesNoAnswers = {true};
    Find<QPushButton>(window, "PrintCommand")->click();
    // One dialog is the question and the other the completion message, so any extra message fails
    // here.
    ASSERT_EQ(dialogs_.shown.size(), 2u);
    EXPECT_EQ(dialogs_.shown[0].text, "Print 3 large cards?");
    EXPECT_EQ(dialogs_.shown[1].text, "Printing Complete!");
    EXPECT_EQ(printer.jobs, 1);
    // The cards follow the list's order.
    const store::PlayerRecord& fifth =
        store::Sides().SidePlayers(store::Cursor().CurrentSide, teams::RosterScreen().ListSlotMap[4]);
    // Stays at -1 if the name was never drawn. Row 4 is the second of the three chosen, so its
    // name must also come after the first drawn text.
    int at = -1;
    for (std::size_t i = 0; i < printer.drawn.size(); ++i) {
      if (printer.drawn[i].Text == fifth.FirstName.Str() + " " + fifth.LastName.Str()) at = static_cast<int>(i);
    }
    EXPECT_GT(at, 0);
  });
  // The size chosen stays for the next opening.
  WithWindow([&](QWidget* window) { EXPECT_TRUE(Find<QRadioButton>(window, "CardOption(1)")->isChecked()); });
}

// Printed to PDF: a file per page, business cards on landscape pages and
// postcards on portrait ones.
TEST_F(PrintPlayerCardsWindowTest, CardsPrintToAPdfFilePerPage) {
  struct Case {
    const char* option;
    int cards;
    const char* file;
    bool landscape;
  };
  // Both card counts are picked to fill one page and spill onto a second, but not onto a third.
  for (const Case& c : {Case{"CardOption(0)", 12, "cards", true}, Case{"CardOption(1)", 5, "postcards", false}}) {
    const fs::path pdf = fs::path(folder_.Path()) / (std::string(c.file) + ".pdf");
    platform::QtPrinter printer(platform::QtPrinter::Target::PdfFile, pdf);
    // The installed pointer refers to a printer local to this loop pass, so it is taken out again
    // before the printer is destroyed.
    platform::InstallPrinter(&printer);
    // The recorder lives through both cases; without clearing, the second case would count the
    // first one's dialogs too.
    dialogs_.shown.clear();
    WithWindow([&](QWidget* window) {
      Find<QRadioButton>(window, c.option)->click();
      auto* list = Find<QListWidget>(window, "PlayerList");
      for (int r = 0; r < c.cards; ++r) list->item(r)->setSelected(true);
      dialogs_.yesNoAnswers = {true};
      Find<QPushButton>(window, "PrintCommand")->click();
    });
    platform::InstallPrinter(nullptr);
    ASSERT_EQ(dialogs_.shown.size(), 2u) << c.file;
    EXPECT_EQ(dialogs_.shown[1].text, "Printing Complete!");
    // The first page takes the plain name and the second adds "-2" before the extension.
    for (const fs::path& file : {pdf, pdf.parent_path() / (std::string(c.file) + "-2.pdf")}) {
      ASSERT_TRUE(fs::exists(file)) << file;
      const std::string bytes = test::ReadRaw(file);
      EXPECT_TRUE(bytes.starts_with("%PDF"));
      std::smatch box;
      ASSERT_TRUE(std::regex_search(bytes, box, std::regex(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])"))) << file;
      // The two captures are page width and height in points; a page of 792 by 612 counts as
      // landscape.
      EXPECT_EQ(std::stod(box[1]) > std::stod(box[2]), c.landscape) << file;
    }
    EXPECT_FALSE(fs::exists(pdf.parent_path() / (std::string(c.file) + "-3.pdf")));
    // Copies are made only when the variable names a folder, and only of the first page.
    if (const char* shots = std::getenv("ZEPHRA_SHOT")) {
      fs::copy_file(pdf, fs::path(shots) / pdf.filename(), fs::copy_options::overwrite_existing);
    }
  }
}

}  // namespace
}  // namespace zephra::reports
