/*
 * Checks the roster window as a whole: browsing and saving teams outside a game, the rules for
 * leaving it before and during one, the calendar, saved lineups after a team switch, and the fit
 * on small screens. Checks are queued for the next modal window before the roster is opened, and a
 * flag shows that they ran. Outside a game it is opened for the cursor's team; in a game it is
 * shown for the current side, and cursor and side have to be set first. Saving is judged by
 * comparing the league folder's files byte for byte, either with a plain load and save or with a
 * copy taken just before.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "game/state.h"
#include "loading/team_load.h"
#include "manager/screen_services.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/daily/roster_date.h"
#include "teams/roster/roster_session.h"
#include "teams/roster/roster_state.h"
#include "teams/roster/roster_tabs.h"
#include "teams/roster_views/roster_grid.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_colors.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

using Files = std::map<std::string, std::string>;

// Takes a copy of the league folder as file name to content. Files are read in binary so no line
// ending is changed, and subfolders are neither entered nor listed, so two copies can be compared
// directly.
Files LeagueFiles() {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(store::Folders().LeagueFolder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

class RosterWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    OpenDemoLeague();
    test::MarkRosterHintsSeen();
    game::Game().GameInProgress = false;
    store::Cursor().CurrentTeam = 1;
  }
  void TearDown() override {
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  // The demo league open as the active one of the recent-leagues list, as
  // opening a league leaves it: the window's activation re-reads the list.
  void OpenDemoLeague() {
    test::OpenShippedDemoLeague(drive_);
    // Must follow the opening of the league, since the league folder is taken from there. The list
    // counts from 1.
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
  }

  // What the league files hold after each of `teams` is loaded and saved
  // plainly, with the roster's own writes of a showing: the lineup names,
  // the roster date and the grid's refresh of pitch counts and fatigue.
  static Files PlainSaves(std::initializer_list<int> teams) {
    // The teams pass one after another through side 1, each saved before the next load replaces
    // it. The renaming and the date come after the load, whose data they work on, and the save
    // comes last so that it carries their changes to disk.
    for (int team : teams) {
      store::Cursor().CurrentTeam = team;
      store::Cursor().CurrentSide = 1;
      store::Sides().SideTeam[1] = team;
      loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
      RenameBlankLineupNames(team);
      PickDisplayDate();
      UpdateCalendarDates();
      // Held true just while the grid is filled, to match the state of a real showing, and put
      // back so that nothing afterwards takes the roster to be open.
      RosterScreen().WindowVisible = true;
      FillRosterGrid();
      RosterScreen().WindowVisible = false;
      loading::SaveTeam(store::Cursor().CurrentSide);
    }
    return LeagueFiles();
  }

  template <class T>
  static T* Find(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
};

TEST_F(RosterWindowTest, OutsideAGameTheTeamIsBrowsedAndSavedOnClosing) {
  const int other = 41;
  // The files to compare with are made first. The league is then opened afresh, so the window
  // starts from the same data, and the cursor, left on team 41 by the plain saves, returns to team
  // 1.
  const Files plain = PlainSaves({1, other});
  OpenDemoLeague();
  store::Cursor().CurrentTeam = 1;
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* roster = static_cast<BBROSTER*>(window);
    auto* tabs = Find<QTabBar>(window, "SSTab1");
    ASSERT_EQ(tabs->count(), 19);
    roster->SelectTab("Info");
    EXPECT_EQ(tabs->currentIndex(), 8);
    auto* grid = Find<QTableView>(window, "RosterGrid");
    ASSERT_GT(grid->model()->rowCount(), 5);
    EXPECT_TRUE(grid->isColumnHidden(0));
    roster->SelectTab("Pitchers");
    roster->SelectTab("Info");
    auto* label = Find<QLabel>(window, "PlayerLabel");
    EXPECT_TRUE(label->isVisible());
    EXPECT_NE(label->text().indexOf(" players, "), -1);

    // Two clicks on the same heading turn the sort round, leaving the ages from high to low. Equal
    // ages may follow each other, hence the comparison with "or equal".
    emit grid->horizontalHeader()->sectionClicked(4);
    emit grid->horizontalHeader()->sectionClicked(4);
    const auto age = [&](int row) { return grid->model()->index(row, 4).data().toString().toInt(); };
    for (int row = 1; row < grid->model()->rowCount(); ++row) EXPECT_GE(age(row - 1), age(row));

    grid->setCurrentIndex(grid->model()->index(2, 2));
    // After sorting, a row number says nothing about the roster slot, so the slot is asked of the
    // model for row 2 as it now stands.
    const int slot = roster->GridModel().SlotAt(2);
    EXPECT_EQ(RosterScreen().SelectedPlayerSlot, slot);
    // Moving the mouse to the middle of the cell brings up the hover card, which must have the
    // club's background colour and the last name of the player in that row.
    QTest::mouseMove(grid->viewport(), grid->visualRect(grid->model()->index(2, 2)).center());
    auto* card = Find<QWidget>(window, "DragPicture");
    EXPECT_TRUE(card->isVisible());
    const store::TeamRecord& team = store::Teams(1);
    EXPECT_EQ(card->palette().color(QPalette::Window), ColorFromBgr(team.HomeBackColor));
    const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    EXPECT_NE(Find<QLabel>(window, "DragLabel")->text().indexOf(QString::fromStdString(p.LastName.Str())), -1);

    auto* teamList = Find<QComboBox>(window, "TeamList");
    EXPECT_TRUE(teamList->isVisible());
    const auto& listed = RosterScreen().TeamListTeams;
    // The box lists its teams in the order of TeamListTeams, so the position found there serves as
    // the box's index. A team that is not listed gives the length of the list, which the ASSERT
    // below rejects.
    const int index = static_cast<int>(std::find(listed.begin(), listed.end(), other) - listed.begin());
    ASSERT_LT(index, teamList->count());
    // The switch puts team 41 into side 1 in place of team 1 and hides the hover card, whose
    // player is no longer on view.
    emit teamList->activated(index);
    EXPECT_EQ(store::Cursor().CurrentTeam, other);
    EXPECT_EQ(store::Sides().SideTeam[1], other);
    EXPECT_FALSE(card->isVisible());
    checked = true;
    window->close();
  });
  OpenBBROSTER();
  EXPECT_TRUE(checked);
  EXPECT_FALSE(BBROSTER::Instance().isVisible());
  EXPECT_FALSE(manager::RosterWindowVisible());
  const Files after = LeagueFiles();
  // Compares the files of the plain run and names the one that differs. Plain equality is used so
  // that a failure does not print whole files; a file missing from the folder makes `at` throw.
  for (const auto& [name, bytes] : plain) EXPECT_TRUE(after.at(name) == bytes) << name;
}

TEST_F(RosterWindowTest, BeforeTheFirstPitchTheLoadedSideShowsAndTheFrameCannotCloseIt) {
  test::StartDemoGame(drive_);
  game::GameState& g = game::Game();
  // Puts the started game back to the moment before the first pitch, when the lineup may still be
  // made. Emptying the three tables for side 2 leaves its card without a single batter.
  g.GameUnderWay = false;
  for (int row = 1; row <= game::kLineupSpots; ++row) {
    g.Counts.Fielders(2, row) = 0;
    g.Counts.BattingOrder(2, row) = 0;
    g.Counts.BattingOrderPosition(2, row) = 0;
  }
  store::Cursor().CurrentSide = 2;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[2];
  // Answers waiting for the yes/no questions that come up along the way, so that each gets a yes.
  dialogs_.yesNoAnswers = {true, true, true, true, true, true};
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    EXPECT_FALSE(Find<QComboBox>(window, "TeamList")->isVisible());
    EXPECT_EQ(store::Cursor().CurrentSide, 2);
    // With the designated hitter there is one position more to fill: 10 instead of 9.
    EXPECT_EQ(Find<QListWidget>(window, "PositionList")->count(), g.Rules.SideUsesDH[2] ? 10 : 9);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    checked = true;
    // An empty card is refused; the computer's lineup passes.
    Find<QPushButton>(window, "Command1")->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(dialogs_.shown.back().text,
              "Your lineup is not complete!\r\nPress \"Computer Lineup\", or fill batting spots 1 to 9 yourself.");
    Find<QPushButton>(window, "ComputerCommand")->click();
    Find<QPushButton>(window, "Command1")->click();
    // If the roster refused to close, the call that shows it would never return. The failure is
    // recorded and the window hidden, so the test ends instead of hanging.
    if (window->isVisible()) {
      ADD_FAILURE() << "the roster stayed open";
      window->hide();
    }
  });
  ShowBBROSTER();
  EXPECT_TRUE(checked);
  // Leaving with a full card starts the game. The fielder in spot 1 was set to 0 above, so any
  // other value comes from the computer's lineup.
  EXPECT_TRUE(g.GameUnderWay);
  EXPECT_NE(g.Counts.Fielders(2, 1), 0);
}

// The calendar takes dates only outside a game: in a loaded game the roster
// date is the game's, though its card may still be loaded from and saved to
// that date before the first pitch.
TEST_F(RosterWindowTest, InAGameTheCalendarIsHeldAtTheGamesDate) {
  struct Case {
    bool game, underWay, calendar, dateButtons;
  };
  // The order of the cases matters: the one without a game must come first, because the demo game
  // started for the second stays loaded for the third. Only the under-way flag differs between
  // those two, and it takes the two date buttons away.
  const Case cases[] = {{false, false, true, true}, {true, false, false, true}, {true, true, false, false}};
  for (const Case& c : cases) {
    if (c.game && !game::Game().GameInProgress) test::StartDemoGame(drive_);
    game::Game().GameUnderWay = c.underWay;
    store::Cursor().CurrentSide = 1;
    store::Cursor().CurrentTeam = c.game ? store::Sides().SideTeam[1] : 1;
    bool checked = false;
    platform::ActOnNextModal([&](QWidget* window) {
      auto* strip = Find<QTabWidget>(window, "SSTab2");
      for (int i = 0; i < strip->count(); ++i) {
        // Pages are found by caption, so the test does not depend on their order in the strip.
        if (strip->tabText(i) == "Daily Lineups") strip->setCurrentIndex(i);
      }
      QApplication::processEvents();
      EXPECT_EQ(Find<QWidget>(window, "MonthView")->isEnabled(), c.calendar) << c.game << c.underWay;
      EXPECT_EQ(Find<QWidget>(window, "LoadDateCommand")->isEnabled(), c.dateButtons) << c.game << c.underWay;
      EXPECT_EQ(Find<QWidget>(window, "SaveDateCommand")->isEnabled(), c.dateButtons) << c.game << c.underWay;
      checked = true;
      // Hidden and not closed, since the frame cannot close the roster in the two cases with a
      // game.
      window->hide();
    });
    if (c.game) {
      ShowBBROSTER();
    } else {
      OpenBBROSTER();
    }
    EXPECT_TRUE(checked);
  }
}

// Another team chosen in the team list shows its own saved lineups in the
// view, from its first, whichever lineup the view showed before.
TEST_F(RosterWindowTest, ATeamSwitchShowsTheNewTeamsFirstSavedLineup) {
  const int other = 41;
  // Side 3 is used so that sides 1 and 2 stay as they are. The new name is saved at once, because
  // the switch below loads team 41 again.
  loading::LoadTeam(other, 3);  // as a load leaves its lineup record
  store::TeamLineups(other).LineupNames[1].Set("Other First");
  store::SaveManagerRecords(other);
  store::Cursor().CurrentTeam = 1;
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* strip = Find<QTabWidget>(window, "SSTab2");
    for (int i = 0; i < strip->count(); ++i) {
      if (strip->tabText(i) == "Saved Lineups") strip->setCurrentIndex(i);
    }
    QApplication::processEvents();
    auto* names = Find<QListWidget>(window, "ViewPreSetLineupList");
    ASSERT_EQ(names->count(), 10);
    // The signal runs what a click on the third lineup does, and the next line moves the highlight
    // there. The view thus stands on row 2 before the switch, and row 0 afterwards can only come
    // from the switch.
    emit names->itemClicked(names->item(2));
    names->setCurrentRow(2);
    auto* teamList = Find<QComboBox>(window, "TeamList");
    const auto& listed = RosterScreen().TeamListTeams;
    const int index = static_cast<int>(std::find(listed.begin(), listed.end(), other) - listed.begin());
    ASSERT_LT(index, teamList->count());
    emit teamList->activated(index);
    ASSERT_EQ(store::Cursor().CurrentTeam, other);
    EXPECT_EQ(names->currentRow(), 0);
    EXPECT_NE(names->item(0)->text().indexOf("Other First"), -1) << names->item(0)->text().toStdString();
    checked = true;
    window->close();
  });
  OpenBBROSTER();
  EXPECT_TRUE(checked);
}

TEST_F(RosterWindowTest, DuringAGameClosingByTheFrameOnlyRefusesAndWritesNothing) {
  test::StartDemoGame(drive_);
  game::Game().GameUnderWay = true;
  store::Cursor().CurrentSide = 1;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[1];
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    // Copied once the roster is showing, so what opening it writes does not count; a difference
    // could come from the refused close alone.
    const Files before = LeagueFiles();
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(LeagueFiles() == before);
    checked = true;
    // The frame is refused during a game, so hiding is the way to end the modal showing.
    window->hide();
  });
  ShowBBROSTER();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(game::Game().GameInProgress);
}

// A laptop screen (1366 x 768 less the task bar and title) holds the whole
// window: wide pages scroll, the lineup card shows every row, and the next
// lineups' headings are whole.
TEST_F(RosterWindowTest, ALaptopScreenHoldsTheWindowTheWholeCardAndWholeHeadings) {
  const QSize asked(1200, 700);
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* roster = static_cast<BBROSTER*>(window);
    window->resize(asked);
    // Every page shown once: some build their contents on first showing.
    auto* strip = Find<QTabWidget>(window, "SSTab2");
    for (int tab = 0; tab < strip->count(); ++tab) strip->setCurrentIndex(tab);
    for (std::string_view caption : kRosterTabCaptions) roster->SelectTab(caption);
    roster->SelectTab("Manager");
    QApplication::processEvents();
    EXPECT_LE(window->minimumSizeHint().width(), asked.width());
    EXPECT_LE(window->minimumSizeHint().height(), asked.height());
    // A window cannot be made smaller than its layout allows, so keeping exactly the size asked
    // for shows that no page forces it larger.
    EXPECT_EQ(window->size(), asked);

    auto* card = Find<QListWidget>(window, "LineupList");
    ASSERT_GE(card->count(), 9);
    // The last row's lower edge has to lie within the visible part of the list, so the whole card
    // is seen without scrolling.
    const QRect last = card->visualItemRect(card->item(card->count() - 1));
    EXPECT_LE(last.bottom(), card->viewport()->height()) << card->count() << " rows";

    for (const char* name : {"NextStartingLineupVersusGrid(1)", "NextStartingLineupVersusGrid(2)"}) {
      auto* grid = Find<QTableWidget>(window, name);
      const QTableWidgetItem* heading = grid->item(0, 1);
      ASSERT_NE(heading, nullptr) << name;
      ASSERT_TRUE(heading->text().startsWith("Next Lineup Vs")) << name;
      // Measured in the heading's own font. The column must be wider than the text, and its right
      // edge must not pass the grid's visible width, or the heading would be cut off at the side.
      const int text = QFontMetrics(heading->font()).horizontalAdvance(heading->text());
      EXPECT_GT(grid->columnWidth(1), text) << name;
      EXPECT_LE(grid->columnViewportPosition(1) + grid->columnWidth(1), grid->viewport()->width()) << name;
    }
    checked = true;
    window->close();
  });
  OpenBBROSTER();
  EXPECT_TRUE(checked);
}

// On a screen of 1024 by 768 the window opens no larger than the screen's
// free area; at that size the Manager page scrolls only downwards, the
// Rotation page shows all five starters and "Ok" lies inside the window.
TEST_F(RosterWindowTest, AScreenOf1024By768HoldsTheManagerAndRotationPages) {
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* roster = static_cast<BBROSTER*>(window);
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    // The window may pass the screen's free area only as far as its minimum size demands: with 800
    // pixels free and a minimum of 900, a width of 900 is still accepted.
    EXPECT_LE(window->width(), std::max(available.width(), window->minimumSizeHint().width()));
    EXPECT_LE(window->height(), std::max(available.height(), window->minimumSizeHint().height()));
    window->resize(1024, 768);
    roster->SelectTab("Manager");
    auto* strip = Find<QTabWidget>(window, "SSTab2");
    for (int tab = 0; tab < strip->count(); ++tab) {
      if (strip->tabText(tab) == "Rotation") strip->setCurrentIndex(tab);
    }
    QApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(1024, 768));

    QWidget* manager = roster->ManagerPage();
    // A scroll area keeps its page inside a viewport, so the area itself is two parents up. The
    // cast gives null if the page is not placed that way, and the ASSERT reports it.
    auto* scroller = qobject_cast<QScrollArea*>(manager->parentWidget()->parentWidget());
    ASSERT_NE(scroller, nullptr);
    // A scroll bar with a maximum of 0 has nowhere to go, so the page fits the width.
    EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), 0) << "the Manager page scrolls sideways";

    auto* rotation = Find<QTableWidget>(window, "RotationGrid");
    ASSERT_GE(rotation->rowCount(), 5);
    EXPECT_TRUE(rotation->isVisible());
    // The rows' heights added together must fit the grid's visible height, so the starters show
    // without scrolling inside the grid.
    EXPECT_LE(rotation->verticalHeader()->length(), rotation->viewport()->height());
    auto* page = qobject_cast<QScrollArea*>(strip->currentWidget());
    ASSERT_NE(page, nullptr);
    // The grid's rectangle is moved into the coordinates of the page's viewport before the two are
    // compared; each widget counts from its own corner. "Ok" is treated the same way against the
    // window below.
    const QRect shown = QRect(rotation->mapTo(page->viewport(), QPoint(0, 0)), rotation->size());
    EXPECT_TRUE(page->viewport()->rect().contains(shown)) << "the starters lie partly out of sight";

    auto* ok = Find<QPushButton>(window, "Command1");
    EXPECT_TRUE(window->rect().contains(QRect(ok->mapTo(window, QPoint(0, 0)), ok->size())));
    checked = true;
    window->close();
  });
  OpenBBROSTER();
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace zephra::teams
