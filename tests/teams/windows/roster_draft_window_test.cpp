/*
 * Follows the path from the main window over the club board to a roster and its draft window, one
 * modal inside another. OnTheRoster opens the outer windows and hands the roster to the test's own
 * step. The first test reads the league's files before and after a draft and passes each
 * difference through DraftChange, which accepts the club, its players and the draft log. The
 * second marks every slot as taken and checks the message shown instead of the draft.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/windows/roster_screen_league.h"
#include "support/demo_league.h"
#include "support/files/league_changes.h"
#include "support/fixtures/data_tree_test.h"
#include "support/windows/draft_window_filters.h"
#include "support/windows/modal_route.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "teams/draft/pool/pool_list.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

// A free agent drafted from a club's roster screen, "Players" > "Draft
// Players", then the screen closed with "Ok": the draftee is on the roster
// and keeps his record, and nothing else of the league changes but the
// club's own records and the draft log.
namespace zephra::teams {
namespace {

using test::Find;
// Takes a window's name, the step that opens it and what to do inside it, so nested calls mirror
// nested windows.
constexpr auto& Expect = test::ExpectWindow;

constexpr int kClub = 1;

class RosterDraftWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenDemoLeagueForTheRosterScreen(drive_);
    // The pool list is shared state reached through PoolList(), so a listing from an earlier test
    // must not carry over.
    ResetPoolList();
    // Read after the league is opened, when the folder points to the test's copy.
    league_ = store::Folders().LeagueFolder;
  }
  void TearDown() override {
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  // The club's roster screen, from its tile on Organize > "Rosters".
  static void OnTheRoster(shell::BBMAIN& main, const std::function<void(BBROSTER&)>& act) {
    Expect("BBRosters2023", [&] { main.findChild<QAction*>("ModifyTeams")->trigger(); }, [&](QWidget* board) {
      QLabel* tile = nullptr;
      for (QLabel* label : board->findChildren<QLabel*>()) {
        // The tile is found by its team property, because the number in the label's name need not
        // be the club's.
        if (label->objectName().startsWith("TeamLabel(") && label->property("team").toInt() == kClub) tile = label;
      }
      ASSERT_NE(tile, nullptr);
      // A QLabel has no clicked signal, so a mouse click is sent to it.
      Expect("BBROSTER", [&] { QTest::mouseClick(tile, Qt::LeftButton); },
             [&](QWidget* roster) { act(*static_cast<BBROSTER*>(roster)); });
    });
  }

  static bool Listed(BBROSTER& roster, int slot) {
    for (int row = 0; row < roster.GridModel().rowCount(); ++row) {
      if (roster.GridModel().SlotAt(row) == slot) return true;
    }
    return false;
  }

  // The club's records, its players' (the draftee among them: the reload
  // completes the club's abbreviation in its players' records once) and the
  // draft log.
  static bool DraftChange(const std::string& change) {
    // No player number lies beyond INT_MAX, so this call accepts changes of the club's own records
    // and of no player.
    if (change == "DRAFTLOG" || test::ChangeOfTeamOrLaterPlayers(change, kClub, INT_MAX)) return true;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const int n = store::Teams(kClub).Roster[slot];
      // Two calls single out player n: the first accepts players after n - 1, the second those
      // after n. For n = 57 that is 57 and up without 58 and up. The roster is read when this
      // runs, after the draft, so the draftee counts.
      if (n > 0 && test::ChangeOfTeamOrLaterPlayers(change, kClub, n - 1) &&
          !test::ChangeOfTeamOrLaterPlayers(change, kClub, n)) {
        return true;
      }
    }
    return false;
  }

  std::filesystem::path league_;
};

TEST_F(RosterDraftWindowTest, ADraftFromTheRosterScreenKeepsTheDrafteesRecordAndChangesNothingElse) {
  shell::BBMAIN main;
  main.show();
  // First visits: the club's first two loads, which complete its players'
  // records once, and the roster-change warning lie before the comparison.
  dialogs_.yesNoAnswers = {true};
  for (int visit = 1; visit <= 2; ++visit) {
    OnTheRoster(main, [](BBROSTER& roster) {
      Expect("BBMoveMultiplePlayers",
             [&] { roster.findChild<QAction*>("DeleteReleaseMultiplePlayersMenu")->trigger(); },
             [](QWidget* window) { Find<QPushButton>(window, "ExitCommand")->click(); });
      Find<QPushButton>(&roster, "Command1")->click();
    });
  }
  // Taken once both visits are over, so their changes are not counted against the draft.
  const test::LeagueFiles before = test::ReadLeagueFiles(league_);
  const int players = store::CountLeaguePlayers();

  int drafted = 0;
  OnTheRoster(main, [&](BBROSTER& roster) {
    Expect("BBDRAFT", [&] { roster.findChild<QAction*>("DraftPlayer2010")->trigger(); }, [&](QWidget* draft) {
      test::ListEveryFreeAgent(*draft);
      Find<QRadioButton>(draft, "DraftOption(1)")->click();
      auto* clubs = Find<QComboBox>(draft, "TEAMList");
      const int row = clubs->findText(QString::fromStdString(store::Teams(kClub).City.Str()));
      // findText returns -1 for a club that is not in the list.
      ASSERT_GE(row, 0);
      clubs->setCurrentIndex(row);
      // Setting the index does not send activated, so the window is told of the choice by hand.
      emit clubs->activated(row);
      Find<QPushButton>(draft, "Command6")->click();
      auto* grid = Find<QTableView>(draft, "Grid");
      ASSERT_GT(grid->model()->rowCount(), 0) << "the league's free agents";
      emit grid->clicked(grid->model()->index(0, 1));
      // The pool list counts from 1 and the grid model from 0, so player 1 is row 0. He is noted
      // before the draft button, which may change the list.
      drafted = PoolList().Grid.PlayerAt(1);
      Find<QPushButton>(draft, "DraftCommand")->click();
      Find<QPushButton>(draft, "Command1")->click();
    });
    ASSERT_GT(drafted, 0);
    int slot = 0;
    for (int s = 1; s <= store::kRosterSlots; ++s) {
      if (store::Teams(kClub).Roster[s] == drafted) slot = s;
    }
    ASSERT_GT(slot, 0) << "the draftee has a roster entry";
    // The side's records in memory line up with the club's roster slots, so both have to name the
    // same player.
    EXPECT_EQ(store::Sides().SidePlayers(1, slot).PlayerId, drafted);
    EXPECT_TRUE(Listed(roster, slot)) << "the roster shows the draftee";
    test::SaveWindowShots(roster, "drafted");
    Find<QPushButton>(&roster, "Command1")->click();
  });

  // Read from the file once the roster is closed, so this checks what was saved and not what was
  // shown.
  const store::PlayerRecord draftee = store::ReadPlayer(drafted);
  EXPECT_EQ(draftee.Team, kClub);
  EXPECT_EQ(draftee.PlayerId, drafted);
  EXPECT_FALSE(draftee.LastName.Str().empty());
  // Drafting moves an existing record to the club, so the league's player count stays as it was.
  EXPECT_EQ(store::CountLeaguePlayers(), players);
  for (const std::string& change : test::LeagueChanges(before, test::ReadLeagueFiles(league_))) {
    // One check for each difference, so a failure names the unexpected change.
    EXPECT_TRUE(DraftChange(change)) << change;
  }
}

// A club whose roster has no room is told so, and the draft does not open.
TEST_F(RosterDraftWindowTest, AFullRosterIsToldAndTheDraftStaysShut) {
  shell::BBMAIN main;
  main.show();
  dialogs_.yesNoAnswers = {true};
  OnTheRoster(main, [&](BBROSTER& roster) {
    // Fills the roster in memory by giving every slot the club's number, which leaves no free
    // place for a draftee.
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) store::Sides().SidePlayers(1, slot).Team = kClub;
    bool opened = false;
    // A probe for a window that should not open; if one does, hiding it lets the trigger return.
    platform::ActOnNextModal([&](QWidget* shown) {
      opened = true;
      shown->hide();
    });
    roster.findChild<QAction*>("DraftPlayer2010")->trigger();
    // The probe is still waiting when no window came, and it refers to a local variable, so an
    // empty callback takes its place.
    platform::ActOnNextModal({});
    EXPECT_FALSE(opened);
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().text, store::Teams(kClub).City.Str() + " has a full roster!");
    EXPECT_EQ(dialogs_.shown.back().title, "Warning!");
    roster.close();
  });
}

}  // namespace
}  // namespace zephra::teams
