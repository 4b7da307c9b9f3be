/*
 * Drives the roster's CSV export from menu to file and compares the file's first line with the
 * columns left visible. Actions for modal windows are registered before the call that opens them,
 * so the CSV window's action is nested inside the roster's. Headings and widths are copied out of
 * the callback because the file is checked after the roster has closed.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "store/state/cursors.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_window.h"

namespace zephra::reports {
namespace {

template <class T>
T* Find(QWidget* window, const char* name) {
  // A missing control is recorded as a failure and still returned as null, because fatal
  // assertions need a void function.
  T* control = window->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

class CsvWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    test::MarkRosterHintsSeen();
    game::Game().GameInProgress = false;
    store::Cursor().CurrentTeam = 1;
  }
  void TearDown() override {
    delete teams::BBROSTER::Existing();
    DataTreeTest::TearDown();
  }
};

// The roster's export leaves out a column the grid does not show and keeps
// the marks choice.
TEST_F(CsvWindowTest, TheRosterExportWritesTheShownColumnsUnderTheTypedName) {
  std::vector<std::string> headings;
  std::vector<int> widths;
  bool exported = false;
  platform::ActOnNextModal([&](QWidget* roster) {
    teams::RosterGridTable& grid = teams::RosterScreen().Grid;
    ASSERT_GT(grid.Headings.size(), 3u);
    // Resizing gives 600 to added entries alone; existing widths stay, so other columns may
    // already be hidden.
    grid.Widths.resize(grid.Headings.size(), 600);
    grid.Widths[1] = 0;
    headings = grid.Headings;
    widths = grid.Widths;
    platform::ActOnNextModal([&](QWidget* csv) {
      EXPECT_EQ(csv->windowTitle(), "Save CSV As File");
      EXPECT_EQ(Find<QLabel>(csv, "FileNameExtLabel")->text(), ".csv");
      Find<QCheckBox>(csv, "RemoveLeftRightCheck")->setChecked(true);
      QTest::mouseClick(Find<QPushButton>(csv, "SAVECommand"), Qt::LeftButton);
      ASSERT_EQ(dialogs_.shown.size(), 1u);
      EXPECT_EQ(dialogs_.shown[0].text, "Please select a valid file name!");
      EXPECT_TRUE(csv->isVisible());
      Find<QLineEdit>(csv, "FileNameText")->setText("roster");
      QTest::mouseClick(Find<QPushButton>(csv, "SAVECommand"), Qt::LeftButton);
      exported = !csv->isVisible();
    });
    Find<QAction>(roster, "ExportRostertoCSVMenu")->trigger();
    roster->close();
  });
  teams::OpenBBROSTER();
  // True here also means that headings and widths were filled, since an assertion failing in a
  // callback leaves just that callback.
  ASSERT_TRUE(exported);
  EXPECT_EQ(store::Setup().CsvRemoveBatsThrows, 1);
  const std::string text = test::ReadRaw(store::Folders().LeagueFolder / "roster.csv");
  ASSERT_EQ(widths[1], 0);
  std::string titles;
  // With headings A, B, C and widths 600, 0, 600 this builds "A,C". The comma depends on the
  // column's position among all headings, not among the shown ones.
  for (std::size_t c = 0; c < headings.size(); ++c) {
    if (widths[c] <= 0) continue;
    std::string title = headings[c];
    title.erase(0, title.find_first_not_of(' '));
    title.erase(title.find_last_not_of(' ') + 1);
    titles += title;
    if (c + 1 < headings.size()) titles += ',';
  }
  EXPECT_EQ(text.substr(0, text.find("\r\n")), titles);
}

}  // namespace
}  // namespace zephra::reports
