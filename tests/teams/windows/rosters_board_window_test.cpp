/*
 * Drives the Team Rosters board through real menus, clicks and drags, then checks both what the
 * windows show and what the store holds. Each test hands its steps to OnTheBoard as a callback,
 * which runs while the board is open as a modal window. A tool opened from the board is handled
 * the same way one level deeper, so its callback has to be registered before the click or trigger
 * that opens it. Messages and questions go to a recording dialogs object, which supplies the
 * answers and keeps the texts for checking. Tests that swap in their own recorder put the
 * fixture's back before they end.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/failing_disk.h"
#include "support/import_club.h"
#include "support/recording/pointer_noting_dialogs.h"
#include "support/demo_league.h"
#include "support/draft_league.h"
#include "support/windows/draft_window_filters.h"
#include "support/windows/window_shot.h"
#include "teams/draft/pool/pool_list.h"
#include "teams/state.h"
#include "teams/team_slots/slot_tools.h"

// The Team Rosters board as a person reaches it: "Rosters" in the main
// window's Organize menu, on the demo league (teams 1-4, 11-14, 41-44, 51-54).
namespace zephra::teams {
namespace {

class RostersBoardWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    // State held outside the fixture would carry over from one test to the next, so the shell
    // state is reset here and the slot tools' state at the end of this method.
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    // The main window opens the first recent league.
    store::DataTree().RecentLeagues[1] = store::WithTrailingSeparator(store::Folders().LeagueFolder).string();
    // The entry is written out as well as set in memory, and this happens before OnTheBoard builds
    // its BBMAIN.
    store::SaveRecentLeagues();
    SlotTools() = SlotToolState{};
  }

  // Opens the board from "Rosters" and acts on it.
  void OnTheBoard(const std::function<void(QWidget*)>& act) {
    shell::BBMAIN main;
    main.show();
    bool opened = false;
    // The callback must be in place before the trigger below, because the board is worked on from
    // inside that call. The flag catches a menu entry that opens nothing: act would then never
    // run, and its expectations would be skipped without a failure.
    platform::ActOnNextModal([&](QWidget* board) {
      opened = true;
      EXPECT_EQ(board->objectName(), "BBRosters2023");
      act(board);
      // Hiding the board ends its modal run, so that the trigger can return and the checks after
      // it can execute.
      board->hide();
    });
    main.findChild<QAction*>("ModifyTeams")->trigger();
    EXPECT_TRUE(opened);
  }

  // The tile showing team or slot t, or nullptr.
  static QLabel* TileOf(QWidget* board, int t) {
    // Tiles are recognised by object name, and the slot comes from the "team" property, not from
    // the number in the name. A hidden tile counts as absent, which is how the tests tell whether
    // open slots are on display. The pointer is looked up afresh for each use, as the tile for a
    // team can change after a create or a move.
    for (QLabel* label : board->findChildren<QLabel*>()) {
      if (label->objectName().startsWith("TeamLabel(") && label->isVisible() &&
          label->property("team").toInt() == t) {
        return label;
      }
    }
    return nullptr;
  }

  // The name of the window a left click on the tile opens, closed at once,
  // and the team it showed on side 1.
  static std::string OpenedByClick(QLabel* tile, int* team = nullptr) {
    // The name stays empty and *team keeps its value when the click opens no window, so a caller
    // can test for "" to prove that nothing opened.
    std::string name;
    platform::ActOnNextModal([&name, team](QWidget* w) {
      name = w->objectName().toStdString();
      if (team != nullptr) *team = store::Sides().SideTeam[1];
      w->hide();
    });
    QTest::mouseClick(tile, Qt::LeftButton);
    // Withdraws the callback if the click did not use it up. Left in place, it would close the
    // next window a test opens and write to locals that are gone by then.
    platform::ActOnNextModal({});
    return name;
  }
};

TEST_F(RostersBoardWindowTest, ATilesMenuCreatesATeamAndATileOpensItsRoster) {
  // Slot 45 starts as an open slot beside the teams 41 to 44, so it has no visible tile until the
  // check box is clicked.
  OnTheBoard([this](QWidget* board) {
    EXPECT_TRUE(std::ranges::any_of(dialogs_.shown, [](const auto& shown) { return shown.title == "Did You Know?"; }));
    EXPECT_EQ(TileOf(board, 45), nullptr) << "open slots are hidden";
    ASSERT_NE(TileOf(board, 41), nullptr);
    EXPECT_TRUE(TileOf(board, 41)->text().startsWith("Pine Ridge"));
    board->findChild<QCheckBox*>("DisplayOpenSlotsCheck")->click();
    QLabel* open = TileOf(board, 45);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), "-----");

    // The right click does more than show the menu: it picks the slot the menu's commands work on.
    // That is why the Create action, triggered directly afterwards, makes its team in slot 45.
    QTest::mouseClick(open, Qt::RightButton);
    auto* menu = board->findChild<QMenu*>("SingleTeamMenu");
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    board->findChild<QAction*>("SingleTeamMenuCreate")->trigger();
    ASSERT_NE(TileOf(board, 45), nullptr);
    EXPECT_EQ(TileOf(board, 45)->text(), "Team 45");
    EXPECT_EQ(store::Teams(45).InLeague, 1);
    EXPECT_EQ(store::Cursor().CurrentTeam, 0);

    int shown = 0;
    EXPECT_EQ(OpenedByClick(TileOf(board, 12), &shown), "BBROSTER");
    EXPECT_EQ(shown, 12);
    // Slot 46 is still open, so a left click gives a message and no window. Slot 12 above holds a
    // team and opens its roster on side 1.
    EXPECT_EQ(OpenedByClick(TileOf(board, 46)), "");
    EXPECT_EQ(dialogs_.shown.back().text, "You must right-click a team to work with!");
    board->findChild<QCheckBox*>("DisplayOpenSlotsCheck")->click();
  });
}

TEST_F(RostersBoardWindowTest, TheTeamsMenuOpensEachTool) {
  // Pairs a menu entry with the object name of the window it must open. The spelling of the names,
  // "BB" or "Bb", matters, as the comparison is exact.
  const struct {
    const char* entry;
    const char* window;
  } kTools[] = {
      {"CreateNewTeamsMenu", "BBCreateNewTeams2021"},
      {"ImportTeamsMenu", "BbImportTeams2021"},
      {"MoveTeamsMenu", "BbMoveTeams2021"},
      {"DeleteTeamsMenu", "BbDeleteTeams2021"},
  };
  OnTheBoard([&](QWidget* board) {
    // The name is declared inside the loop, so an entry that opens nothing leaves it empty and
    // fails under its own label instead of passing on the previous tool's window.
    for (const auto& tool : kTools) {
      std::string shown;
      platform::ActOnNextModal([&shown](QWidget* w) {
        shown = w->objectName().toStdString();
        w->hide();
      });
      board->findChild<QAction*>(tool.entry)->trigger();
      EXPECT_EQ(shown, tool.window) << tool.entry;
    }
  });
}

TEST_F(RostersBoardWindowTest, AMoveFromATilesMenuClosesTheMoveWindowAndTheTileFollows) {
  OnTheBoard([this](QWidget* board) {
    // Makes team 2 the one the menu acts on; the popup itself is hidden, and its Move action is
    // triggered below.
    QTest::mouseClick(TileOf(board, 2), Qt::RightButton);
    board->findChild<QMenu*>("SingleTeamMenu")->hide();
    bool closed = false;
    platform::ActOnNextModal([&](QWidget* move) {
      auto* list = move->findChild<QListWidget*>("TeamList");
      int from = -1;
      int to = -1;
      for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().contains("Northgate")) from = row;
        // Takes the first available row after the team's own, since from must already be set. With
        // teams in slots 1 to 4, Northgate in slot 2 gives slot 5 as the target, which the checks
        // after the move rely on.
        if (from >= 0 && to < 0 && list->item(row)->text().contains("Available")) to = row;
      }
      ASSERT_GE(to, 0);
      EXPECT_EQ(list->currentRow(), from) << "the tile's team is picked";
      // A press and release on the same row is a drop on an occupied slot. It must be refused with
      // a message and leave the window open for the real drag that follows.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(from)).center());
      EXPECT_EQ(dialogs_.shown.back().text, "Please select an available location!");
      QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(from)).center());
      QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(to)).center());
      // Read before the hide below, which would otherwise make the window look closed in any case.
      closed = !move->isVisible();
      move->hide();
    });
    board->findChild<QAction*>("SingleTeamMenuMove")->trigger();
    EXPECT_TRUE(closed) << "a move from any tile's menu is done with that team";
    EXPECT_EQ(store::Teams(2).InLeague, 0);
    EXPECT_EQ(store::Teams(5).City.Str(), "Northgate");
    ASSERT_NE(TileOf(board, 5), nullptr);
    EXPECT_TRUE(TileOf(board, 5)->text().startsWith("Northgate"));
  });
}

// A move the disk refuses tells so under the ordinary pointer and leaves
// the team where it was.
TEST_F(RostersBoardWindowTest, AMoveTheDiskRefusesIsToldUnderTheOrdinaryPointer) {
  test::PointerNotingDialogs dialogs;
  OnTheBoard([&](QWidget* board) {
    bool dropped = false;
    platform::ActOnNextModal([&](QWidget* move) {
      auto* list = move->findChild<QListWidget*>("TeamList");
      int from = -1;
      int to = -1;
      for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().contains("Northgate")) from = row;
        if (from >= 0 && to < 0 && list->item(row)->text().contains("Available")) to = row;
      }
      ASSERT_GE(to, 0);
      {
        // The failing disk lives only for this block, so that just the drag meets it. Its result
        // has to be read before the block ends.
        test::FailingDisk disk(1, test::FailingDisk::Mode::Killed);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(from)).center());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(to)).center());
        dropped = disk.Failed();
      }
      EXPECT_TRUE(list->item(from)->text().contains("Northgate")) << "the list shows the team in its old slot";
      move->hide();
    });
    board->findChild<QAction*>("MoveTeamsMenu")->trigger();
    EXPECT_TRUE(dropped);
  });
  const auto told = std::ranges::find_if(dialogs.shown, [](const auto& shown) { return shown.title == "File error!"; });
  // The iterator is checked before it is used, since the two lines below read the message text
  // through it.
  ASSERT_NE(told, dialogs.shown.end());
  EXPECT_FALSE(dialogs.busyOver[told->text]) << told->text;
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(store::Teams(2).InLeague, 1);
  // The local recorder is about to go out of scope, so the fixture's own is installed again first.
  platform::InstallDialogs(&dialogs_);
}

// The board's tools ask and report under the ordinary pointer; the busy one
// shows only for their work in between.
TEST_F(RostersBoardWindowTest, TheToolsAskAndReportUnderTheOrdinaryPointer) {
  test::WriteImportClub(store::Folders().DataRoot / store::kSeasonsFolderName / "Other League");
  const auto click = [](QWidget* window, const char* name) { window->findChild<QPushButton*>(name)->click(); };
  // The answers are used up in order, one for a yes/no question, and shown lists the exact texts
  // expected. Deleting, for example, takes two yes answers and yields three texts: two questions
  // and the report.
  const struct Case {
    const char* entry;
    std::deque<bool> answers;
    std::function<void(QWidget*)> act;  // in the tool's window; none for a menu command
    std::vector<std::string> shown;
  } kCases[] = {
      {"DeleteTeamsMenu",
       {true, true},
       [&](QWidget* window) {
         window->findChild<QListWidget*>("TeamList")->item(0)->setSelected(true);
         click(window, "DeleteTeamsCommand");
       },
       {"Teams to delete: 1?", "Please confirm. Teams to delete: 1?", "Teams Deleted: 1"}},
      {"ImportTeamsMenu",
       {true},
       [&](QWidget* window) {
         auto* folders = window->findChild<QTreeWidget*>("Dir1");
         folders->setCurrentItem(folders->findItems("Other League", Qt::MatchExactly | Qt::MatchRecursive).front());
         window->findChild<QListWidget*>("ImportTeamList")->item(0)->setSelected(true);
         // Importing opens a further window on top of the import window. Its callback is
         // registered just before the click that leads to it.
         platform::ActOnNextModal([](QWidget* move) { move->hide(); });
         click(window, "IMPORTCommand");
         click(window, "CANCEL");
       },
       {"Import 1 team?"}},
      {"ReleaseAllPlayersMenu",
       {true, true},
       {},
       {"Release all players?", "Please confirm..Release all players?", "All Players Released!"}},
  };
  for (const Case& c : kCases) {
    test::PointerNotingDialogs dialogs;
    dialogs.yesNoAnswers = c.answers;
    OnTheBoard([&](QWidget* board) {
      // An empty act means the command opens no window of its own, so no callback is registered
      // for it.
      if (c.act) platform::ActOnNextModal([&](QWidget* window) { c.act(window); window->hide(); });
      board->findChild<QAction*>(c.entry)->trigger();
      platform::ActOnNextModal({});
    });
    for (const std::string& text : c.shown) {
      // Presence is checked first because busyOver[text] would add a missing text with the value
      // false, and the check below would then pass for a message that was never shown.
      ASSERT_TRUE(dialogs.busyOver.contains(text)) << c.entry << ": " << text;
      EXPECT_FALSE(dialogs.busyOver[text]) << c.entry << ": " << text;
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.entry;
  }
  // The presentation import, from the main window's Import menu.
  test::PointerNotingDialogs dialogs;
  dialogs.yesNoAnswers = {true};
  shell::BBMAIN main;
  main.show();
  platform::ActOnNextModal([&](QWidget* window) {
    click(window, "Command2");
    window->hide();
  });
  main.findChild<QAction*>("ImportMenu(4)")->trigger();
  // Only the start of the question is fixed, so the recorded texts are searched by prefix. The
  // pair found holds the text and whether the busy pointer was up.
  const auto question = std::ranges::find_if(dialogs.busyOver, [](const auto& shown) {
    return shown.first.starts_with("Import from ");
  });
  ASSERT_NE(question, dialogs.busyOver.end());
  EXPECT_FALSE(question->second) << question->first;
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  platform::InstallDialogs(&dialogs_);
}

// The board's "Free Agents" shows the draft afresh even after a pool player
// was chosen there: a free agent added since is listed.
TEST_F(RostersBoardWindowTest, FreeAgentsShowsThePoolAsItIsNow) {
  ResetTeamsState();
  ResetPoolList();
  // Numbers continue after the last league player: with 100 players, the three new ones become
  // 101, 102 and 103.
  const int first = store::CountLeaguePlayers() + 1;
  for (int n = first; n < first + 3; ++n) {
    test::WritePoolPlayer(store::Folders().LeagueFolder, n, test::DraftPoolPlayer(n));
  }
  const auto listed = [](QWidget* draft, const std::string& name) {
    QAbstractItemModel* model = draft->findChild<QTableView*>("Grid")->model();
    for (int row = 0; row < model->rowCount(); ++row) {
      // Column 1 holds the name as "Last,First" without a space, the same form the test builds
      // below.
      if (model->index(row, 1).data().toString().toStdString() == name) return true;
    }
    return false;
  };
  // The same steps run for the button and for the menu entry. The open helper looks for a push
  // button of that name and falls back to the action when there is none.
  for (const char* route : {"FreeAgentsCommand", "FreeAgentsMenu"}) {
    OnTheBoard([&](QWidget* board) {
      const auto open = [&](const std::function<void(QWidget*)>& act) {
        bool opened = false;
        platform::ActOnNextModal([&](QWidget* draft) {
          opened = true;
          EXPECT_EQ(draft->objectName(), "BBDRAFT");
          act(draft);
          draft->findChild<QPushButton*>("Command1")->click();
        });
        if (auto* button = board->findChild<QPushButton*>(route)) {
          button->click();
        } else {
          board->findChild<QAction*>(route)->trigger();
        }
        EXPECT_TRUE(opened) << route;
      };
      open([&](QWidget* draft) {
        test::ListEveryFreeAgent(*draft);
        auto* grid = draft->findChild<QTableView*>("Grid");
        ASSERT_GT(grid->model()->rowCount(), 0) << route;
        // The signal is emitted directly in place of a mouse click. It leaves a chosen player
        // behind, the state in which the second opening must still read the pool again.
        grid->clicked(grid->model()->index(0, 1));
        EXPECT_GT(LeagueOps().SelectedPlayerSlot, 0);
      });
      // Counted again for each route, because the previous route has already added a player of its
      // own.
      const int added = store::CountLeaguePlayers() + 1;
      const store::PlayerRecord agent = test::DraftPoolPlayer(added);
      test::WritePoolPlayer(store::Folders().LeagueFolder, added, agent);
      open([&](QWidget* draft) {
        const std::string name = agent.LastName.Str() + "," + agent.FirstName.Str();
        EXPECT_TRUE(listed(draft, name)) << route << ": " << name;
        test::SaveWindowShots(*draft, route);
      });
    });
  }
}

}  // namespace
}  // namespace zephra::teams
