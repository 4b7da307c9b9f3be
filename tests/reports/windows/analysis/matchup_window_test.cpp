/*
 * Drives the batter against pitcher window from its two menu entries, the main window's and the
 * roster's, and reads its grids as a user would see them. A modal window holds up its opener, so
 * each test hands its checks to ActOnNextModal before it triggers the entry. The checks run while
 * the window is up and end by closing it, which lets the trigger return. Only then does the test
 * look at what stays behind: the kept minimum and the side and team cursors.
 */
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>

#include "analysis_window_test.h"
#include "game/state.h"
#include "platform/qt/qt_text.h"
#include "reports/analysis/matchup_state.h"
#include "store/state/cursors.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/windows/window_shot.h"
#include "teams/windows/openers.h"

namespace zephra::reports {
namespace {

// Reads the display text through the model, so a row need not be scrolled into view and row 0 is
// the first in the present sort order. An invalid index gives an empty string, not a failure.
QString Text(const QTableView* grid, int row, int column) { return grid->model()->index(row, column).data().toString(); }

// EXPECT is used because ASSERT returns without a value and would not compile in a function that
// returns a pointer; the name in the message tells which control is missing.
template <class T>
T* Find(QWidget* w, const char* name) {
  T* control = w->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

// In Qt setCurrentIndex does not send activated, which stands for a user's choice, so it is sent
// by hand. It goes out even when the index was already the current one.
void Pick(QComboBox* list, int index) {
  list->setCurrentIndex(index);
  emit list->activated(index);
}

using MatchupWindowTest = AnalysisWindowTest;

// The main menu's "Batter vs Pitcher Matchup Analysis" outside a game: two
// teams chosen, the visitors' batters measured against a home pitcher and
// the home pitchers against a visiting batter; the minimums kept on exit.
TEST_F(MatchupWindowTest, TwoTeamsChosenFromTheMainMenu) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  // A copy, taken before the window opens, so that the values can be compared once it has closed.
  const store::Cursors cursors = store::Cursor();
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* w) {
    opened = true;
    EXPECT_EQ(w->objectName(), "BBBatterVsPitcherAnalysis");
    EXPECT_EQ(w->windowTitle(), "Matchup  Analysis");
    // The team lists count the sides from 1, the frames, grids and opponent lists from 0:
    // TeamList(1) belongs with TeamFrame(0), BatterGrid(0) and OpponentPitcherList(0).
    auto* visitors = Find<QComboBox>(w, "TeamList(1)");
    auto* home = Find<QComboBox>(w, "TeamList(2)");
    auto* batters = Find<QTableView>(w, "BatterGrid(0)");
    auto* pitchers = Find<QTableView>(w, "PitcherGrid(1)");
    EXPECT_TRUE(visitors->isEnabled());
    EXPECT_EQ(visitors->itemText(0), QString(25, '-'));
    EXPECT_GT(visitors->count(), 10);
    EXPECT_FALSE(batters->isVisible());
    EXPECT_FALSE(Find<QCheckBox>(w, "HidePlayersInLineupCheck")->isEnabled());
    EXPECT_EQ(Find<QGroupBox>(w, "TeamFrame(0)")->title(), "Choose Team");
    EXPECT_EQ(Find<QComboBox>(w, "MinPaList")->itemText(0), QString(19, '-'));

    Pick(visitors, 1);
    Pick(home, 2);
    EXPECT_TRUE(batters->isVisible());
    EXPECT_EQ(Find<QGroupBox>(w, "TeamFrame(0)")->title(), visitors->itemText(1));
    EXPECT_TRUE(Find<QLabel>(w, "AtLabel")->text().startsWith("@ "));
    ASSERT_GT(batters->model()->rowCount(), 5);
    EXPECT_EQ(batters->model()->headerData(7, Qt::Horizontal).toString(), " Hit%");
    EXPECT_EQ(Text(batters, 0, 7), "") << "no opposing pitcher yet";

    auto* against = Find<QComboBox>(w, "OpponentPitcherList(0)");
    ASSERT_GT(against->count(), 3);
    Pick(against, 0);
    // The wide band only proves that a rate was worked out, in percent: an empty cell reads as 0
    // and a value written like .250 as 0.25, and both fail the lower bound.
    for (int row = 0; row < batters->model()->rowCount(); ++row) {
      const double hits = Text(batters, row, 7).toDouble();
      EXPECT_GT(hits, 5) << Text(batters, row, 2).toStdString();
      EXPECT_LT(hits, 50);
    }
    Pick(Find<QComboBox>(w, "OpponentBatterList(1)"), 0);
    ASSERT_GT(pitchers->model()->rowCount(), 3);
    EXPECT_FALSE(Text(pitchers, 0, 6).isEmpty());
    test::SaveWindowShots(*w, "rates");

    // The choice reaches the settings record at once, without activated being sent and before the
    // window closes.
    Find<QComboBox>(w, "AnalysisDisplayTypeList")->setCurrentIndex(1);
    EXPECT_EQ(store::Setup().AnalysisDisplayType, 1);
    EXPECT_EQ(batters->model()->headerData(10, Qt::Horizontal).toString(), "  OPS");
    // Averages are written without the leading zero, so .250 stands where the rates display would
    // have 25.0.
    EXPECT_TRUE(Text(batters, 0, 7).startsWith(".")) << Text(batters, 0, 7).toStdString();
    test::SaveWindowShots(*w, "averages");

    // A left press on "  PA" sorts the batters, fewest first; a right press most first.
    QHeaderView* header = batters->horizontalHeader();
    // The middle of heading 4 in viewport coordinates: a section that starts at 120 and is 40 wide
    // gives x = 140.
    const QPoint pa(header->sectionViewportPosition(4) + header->sectionSize(4) / 2, header->height() / 2);
    // A press without a release is enough to sort.
    QTest::mousePress(header->viewport(), Qt::RightButton, {}, pa);
    // Neighbours are compared with "or equal", since two batters may have the same count.
    for (int row = 1; row < batters->model()->rowCount(); ++row)
      EXPECT_GE(Text(batters, row - 1, 4).toInt(), Text(batters, row, 4).toInt());
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, pa);
    for (int row = 1; row < batters->model()->rowCount(); ++row)
      EXPECT_LE(Text(batters, row - 1, 4).toInt(), Text(batters, row, 4).toInt());

    // A double click on a player's row opens his card.
    const std::string first = Text(batters, 0, 2).toStdString();
    // Tells afterwards whether the card came up at all; without it, checks that never ran would go
    // unnoticed.
    bool card = false;
    platform::ActOnNextModal([&](QWidget* shown) {
      card = true;
      EXPECT_EQ(shown->objectName(), "BBPLAYER");
      EXPECT_NE(platform::FromQString(shown->windowTitle()).find(first), std::string::npos);
      shown->close();
    });
    // Sent straight from the grid, so no pixel position is needed. The call returns when the card
    // has closed.
    emit batters->doubleClicked(batters->model()->index(0, 2));
    EXPECT_TRUE(card);

    Find<QComboBox>(w, "MinPaList")->setCurrentIndex(8);  // 400 plate appearances
    for (int row = 0; row < batters->model()->rowCount(); ++row) EXPECT_GE(Text(batters, row, 4).toInt(), 400);
    EXPECT_EQ(Text(batters, 0, 7), "") << "a minimum clears the opposing choices";
    // Leaving by the button ends the modal window, and the trigger below returns.
    QTest::mouseClick(Find<QAbstractButton>(w, "ExitCommand"), Qt::LeftButton);
  });
  QAction* entry = main.findChild<QAction*>("BatterVsPitcherAnalysisMenu");
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  EXPECT_TRUE(opened);
  // Choice 8 was made inside the window and has to outlast it.
  EXPECT_EQ(store::Setup().MatchupMinPaChoice, 8);
  EXPECT_EQ(store::Cursor().CurrentSide, cursors.CurrentSide);
  EXPECT_EQ(store::Cursor().CurrentTeam, cursors.CurrentTeam);
  EXPECT_EQ(store::Sides().SideTeam[1], 0) << "the game's sides stay as they were";
}

// The roster screen's menu entry opens the window over the roster, whose
// side and team come back when it closes.
TEST_F(MatchupWindowTest, FromTheRosterMenu) {
  // The entry is tried outside a game, with a known side and team for the roster to start from.
  game::Game().GameInProgress = false;
  store::Cursor().CurrentTeam = 1;
  store::Cursor().CurrentSide = 1;
  bool opened = false;
  // The handlers are nested: the outer one runs when the roster is up and sets the inner one for
  // the window that the roster's entry opens.
  platform::ActOnNextModal([&](QWidget* roster) {
    QAction* entry = roster->findChild<QAction*>("BatterVsPitcherMatchupAnalysisMenu");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), "Batter vs Pitcher Matchup Analysis");
    // Copied after the roster has opened, so the comparison covers the matchup window alone and
    // not what the roster's own opening does to the cursors.
    const store::Cursors before = store::Cursor();
    platform::ActOnNextModal([&](QWidget* w) {
      opened = true;
      EXPECT_EQ(w->objectName(), "BBBatterVsPitcherAnalysis");
      Pick(Find<QComboBox>(w, "TeamList(1)"), 3);
      Pick(Find<QComboBox>(w, "TeamList(2)"), 4);
      EXPECT_GT(Find<QTableView>(w, "PitcherGrid(0)")->model()->rowCount(), 3);
      // The grids take the display the list shows.
      const bool averages = Find<QComboBox>(w, "AnalysisDisplayTypeList")->currentIndex() == 1;
      EXPECT_EQ(Find<QTableView>(w, "BatterGrid(0)")->model()->columnCount(), averages ? 11 : 13);
      test::SaveWindowShots(*w);
      QTest::mouseClick(Find<QAbstractButton>(w, "ExitCommand"), Qt::LeftButton);
    });
    entry->trigger();
    EXPECT_EQ(store::Cursor().CurrentSide, before.CurrentSide);
    EXPECT_EQ(store::Cursor().CurrentTeam, before.CurrentTeam);
    // Without this the roster would stay up and OpenBBROSTER would not return.
    roster->close();
  });
  teams::OpenBBROSTER();
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace zephra::reports
