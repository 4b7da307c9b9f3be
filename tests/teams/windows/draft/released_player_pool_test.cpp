#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/league/open/league_opening.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/draft_window_filters.h"
#include "support/windows/window_shot.h"
#include "teams/draft/pool/pool_list.h"
#include "teams/state.h"

// A player released from the transactions list reaches the draft's pool: the
// route a person takes, from the main menu to the draft's "Refresh".
namespace zephra::teams {
namespace {

class ReleasedPlayerPoolTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    ResetTeamsState();
    ResetPoolList();
    narration::LoadNameTables();
    test::OpenShippedDemoLeagueAsLastUsed(drive_);
    // As the program starts: the settings file read, then the league opened.
    store::LoadSetupFile();
    store::OpenLeague();
    game::Game().GameInProgress = false;
    main_.show();
  }

  template <class T>
  static T* Find(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  // Runs `act` on the window that `open` shows modally.
  static void OnWindow(const char* name, const std::function<void()>& open, const std::function<void(QWidget*)>& act) {
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* shown) {
      opened = true;
      EXPECT_EQ(shown->objectName(), name);
      act(shown);
      if (shown->isVisible()) shown->hide();
    });
    open();
    EXPECT_TRUE(opened) << name;
  }

  // Chooses row `row` of the transactions list's players and releases him;
  // returns his name as the pool lists it ("Last,First").
  std::string ReleaseRow(QWidget* desk, int row) {
    auto* players = Find<QListWidget>(desk, "PlayerList");
    EXPECT_GT(players->count(), row);
    players->setCurrentRow(row);
    emit players->itemClicked(players->item(row));
    const store::PlayerRecord& p = store::Sides().SidePlayers(1, store::Cursor().PlayerSlot);
    const std::string name = p.LastName.Str() + "," + p.FirstName.Str();
    dialogs_.yesNoAnswers = {true};
    Find<QAbstractButton>(desk, "ReleaseCommand")->click();
    EXPECT_EQ(dialogs_.shown.back().text, "Release " + p.FirstName.Str() + " " + p.LastName.Str() + "?");
    return name;
  }

  static bool Listed(QTableView* grid, const std::string& name) {
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
      if (grid->model()->index(row, 1).data().toString().toStdString() == name) return true;
    }
    return false;
  }

  void FromTheDesk(const std::function<void(QWidget*)>& act) {
    OnWindow("BBTransactions", [this] { main_.findChild<QAction*>("MasterTransactions")->trigger(); }, act);
  }

  shell::BBMAIN main_;
};

TEST_F(ReleasedPlayerPoolTest, APlayerReleasedFromTheTransactionsListIsInTheDraftAfterRefresh) {
  std::string released;
  FromTheDesk([&](QWidget* desk) {
    released = ReleaseRow(desk, 2);
    OnWindow("BBDRAFT", [&] { Find<QAbstractButton>(desk, "DraftCommand")->click(); }, [&](QWidget* draft) {
      test::ListEveryFreeAgent(*draft);
      Find<QAbstractButton>(draft, "Command6")->click();
      auto* grid = Find<QTableView>(draft, "Grid");
      EXPECT_TRUE(Listed(grid, released)) << released;
      EXPECT_EQ(Find<QLabel>(draft, "NotAllPlayersDisplayedLabel")->text(),
                QString(" %1 Free Agents Found. ").arg(grid->model()->rowCount()));
      test::SaveWindowShots(*draft, "pool");
      Find<QAbstractButton>(draft, "Command1")->click();
    });
    Find<QAbstractButton>(desk, "OkCommand")->click();
  });
}

// A second release after the draft was seen once: the draft shown again from
// the list loads the pool again and lists both.
TEST_F(ReleasedPlayerPoolTest, AnotherReleaseAfterTheDraftWasSeenIsListedToo) {
  std::string first;
  std::string second;
  FromTheDesk([&](QWidget* desk) {
    first = ReleaseRow(desk, 1);
    OnWindow("BBDRAFT", [&] { Find<QAbstractButton>(desk, "DraftCommand")->click(); }, [&](QWidget* draft) {
      test::ListEveryFreeAgent(*draft);
      auto* grid = Find<QTableView>(draft, "Grid");
      ASSERT_GT(grid->model()->rowCount(), 0);
      grid->clicked(grid->model()->index(0, 1));
      Find<QAbstractButton>(draft, "Command1")->click();
    });
    second = ReleaseRow(desk, 1);
    OnWindow("BBDRAFT", [&] { Find<QAbstractButton>(desk, "DraftCommand")->click(); }, [&](QWidget* draft) {
      test::ListEveryFreeAgent(*draft);
      Find<QAbstractButton>(draft, "Command6")->click();
      auto* grid = Find<QTableView>(draft, "Grid");
      EXPECT_TRUE(Listed(grid, first)) << first;
      EXPECT_TRUE(Listed(grid, second)) << second;
      Find<QAbstractButton>(draft, "Command1")->click();
    });
    Find<QAbstractButton>(desk, "OkCommand")->click();
  });
}

// The draft opened from the main window after the list was left: its menu
// entry and its button bar. A new setup has no choices of the draft yet: the
// league's opening gives them (players up to age 99), and they stay through
// the main window's reading of the setup file.
TEST_F(ReleasedPlayerPoolTest, APlayerReleasedIsInTheDraftOpenedFromTheMainWindow) {
  const struct {
    const char* Route;
    std::function<void(shell::BBMAIN&)> Open;
  } routes[] = {
      {"Draft Players", [](shell::BBMAIN& m) { m.findChild<QAction*>("DraftPlayersMenu")->trigger(); }},
      {"button bar", [](shell::BBMAIN& m) { m.findChild<QAbstractButton*>("MainCommand(4)")->click(); }},
  };
  for (const auto& route : routes) {
    std::string released;
    FromTheDesk([&](QWidget* desk) {
      released = ReleaseRow(desk, 1);
      Find<QAbstractButton>(desk, "OkCommand")->click();
    });
    OnWindow("BBDRAFT", [&] { route.Open(main_); }, [&](QWidget* draft) {
      test::ListEveryFreeAgent(*draft);
      Find<QAbstractButton>(draft, "Command6")->click();
      EXPECT_EQ(Find<QComboBox>(draft, "AgeMaxList")->currentText(), " 99") << route.Route;
      EXPECT_TRUE(Listed(Find<QTableView>(draft, "Grid"), released)) << route.Route << ": " << released;
      Find<QAbstractButton>(draft, "Command1")->click();
    });
  }
}

}  // namespace
}  // namespace zephra::teams
