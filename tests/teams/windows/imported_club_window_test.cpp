#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/windows/roster_screen_league.h"
#include "support/demo_league.h"
#include "support/files/league_changes.h"
#include "support/fixtures/data_tree_test.h"
#include "support/import_club.h"
#include "support/windows/modal_route.h"
#include "support/windows/program_restart.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "teams/team_slots/slot_tools.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

// A club of another league imported the way a person does it, from the Team
// Rosters board's "Teams" > "Import Teams", then released, deleted and given
// a new player from the roster screen's "Move Multiple Players" and the
// transactions list: only the club's own records change, and a second start
// shows each of its players at his own number.
namespace zephra::teams {
namespace {

using test::Find;
constexpr auto& Expect = test::ExpectWindow;

constexpr int kSlot = 5;  // the demo league's lowest open slot
constexpr const char* kOtherLeague = "Other League";

class ImportedClubWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenDemoLeagueForTheRosterScreen(drive_);
    SlotTools() = SlotToolState{};
    league_ = store::Folders().LeagueFolder;
    own_ = store::CountLeaguePlayers();
    test::WriteImportClub(store::Folders().DataRoot / store::kSeasonsFolderName / kOtherLeague);
  }
  void TearDown() override {
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  // The Team Rosters board from "Rosters" in the Organize menu.
  static void OnTheBoard(shell::BBMAIN& main, const std::function<void(QWidget*)>& act) {
    Expect("BBRosters2023", [&] { main.findChild<QAction*>("ModifyTeams")->trigger(); }, act);
  }

  // The team's tile on the board, shown or not.
  static QLabel* TileOf(QWidget* board, int t) {
    for (QLabel* label : board->findChildren<QLabel*>()) {
      if (label->objectName().startsWith("TeamLabel(") && label->property("team").toInt() == t) return label;
    }
    return nullptr;
  }

  // The roster screen of the team, opened from its tile.
  static void OnTheRosterOf(shell::BBMAIN& main, int team, const std::function<void(BBROSTER&)>& act) {
    OnTheBoard(main, [&](QWidget* board) {
      QLabel* tile = TileOf(board, team);
      ASSERT_NE(tile, nullptr);
      Expect("BBROSTER", [&] { QTest::mouseClick(tile, Qt::LeftButton); },
             [&](QWidget* roster) { act(*static_cast<BBROSTER*>(roster)); });
    });
  }

  // The last names of the club's players on the roster screen, by slot.
  static std::map<int, std::string> ClubPlayers() {
    std::map<int, std::string> names;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (store::IsTeamPlayer(1, slot)) names[slot] = store::Sides().SidePlayers(1, slot).LastName.Str();
    }
    return names;
  }
  // Whether the roster grid lists the player of the slot.
  static bool Listed(BBROSTER& roster, int slot) {
    for (int row = 0; row < roster.GridModel().rowCount(); ++row) {
      if (roster.GridModel().SlotAt(row) == slot) return true;
    }
    return false;
  }

  // "Move Multiple Players" with the named player chosen (none when `last`
  // is empty) and `command` pressed, the next `questions` answered Yes.
  void MoveOne(BBROSTER& roster, const std::string& last, const char* command, int questions) {
    dialogs_.yesNoAnswers.assign(static_cast<std::size_t>(questions), true);
    Expect("BBMoveMultiplePlayers", [&] { roster.findChild<QAction*>("DeleteReleaseMultiplePlayersMenu")->trigger(); },
           [&](QWidget* window) {
             auto* list = Find<QListWidget>(window, "PlayerList");
             int chosen = 0;
             for (int row = 0; row < list->count(); ++row) {
               if (list->item(row)->text().toStdString() != "Test " + last) continue;
               list->item(row)->setSelected(true);
               ++chosen;
             }
             EXPECT_EQ(chosen, last.empty() ? 0 : 1) << last;
             Find<QPushButton>(window, command)->click();
             EXPECT_FALSE(window->isVisible()) << "a move or Exit closes the window";
           });
  }

  // A person's first visits to the desk and to "Move Multiple Players": the
  // saves of the teams they show first and the answer to the warning about
  // roster changes, which the comparison leaves out. The club the desk shows
  // first changes on its first two visits only.
  void FirstVisits(shell::BBMAIN& main) {
    for (int visit = 1; visit <= 2; ++visit) {
      Expect("BBTransactions", [&] { main.findChild<QAction*>("MasterTransactions")->trigger(); },
             [](QWidget* desk) { Find<QPushButton>(desk, "OkCommand")->click(); });
      OnTheRosterOf(main, 1, [&](BBROSTER& roster) {
        MoveOne(roster, "", "ExitCommand", 1);
        roster.close();
      });
    }
  }

  std::filesystem::path league_;
  int own_ = 0;
};

TEST_F(ImportedClubWindowTest, AnImportedClubsMovesChangeOnlyItsOwnRecordsAndASecondStartShowsItsPlayers) {
  shell::BBMAIN main;
  main.show();
  FirstVisits(main);
  const test::LeagueFiles before = test::ReadLeagueFiles(league_);

  OnTheBoard(main, [&](QWidget* board) {
    Expect("BbImportTeams2021", [&] { board->findChild<QAction*>("ImportTeamsMenu")->trigger(); },
           [&](QWidget* window) {
             auto* folders = Find<QTreeWidget>(window, "Dir1");
             const auto found = folders->findItems(kOtherLeague, Qt::MatchExactly | Qt::MatchRecursive);
             ASSERT_EQ(found.size(), 1);
             folders->setCurrentItem(found.front());
             auto* list = Find<QListWidget>(window, "ImportTeamList");
             ASSERT_EQ(list->count(), 1);
             EXPECT_EQ(list->item(0)->text().toStdString(), "1985 Testville      ");
             list->item(0)->setSelected(true);
             test::SaveWindowShots(*window, "import");
             dialogs_.yesNoAnswers = {true};
             Expect("BbMoveTeams2021", [&] { Find<QPushButton>(window, "IMPORTCommand")->click(); }, [](QWidget*) {});
             EXPECT_EQ(dialogs_.shown.back().text, "Import 1 team?");
             Find<QPushButton>(window, "CANCEL")->click();
           });
  });
  ASSERT_EQ(store::Teams(kSlot).City.Str(), "Testville");

  // Import1 and Import5 bat: the grid's first tab lists them.
  OnTheRosterOf(main, kSlot, [&](BBROSTER& roster) {
    const std::map<int, std::string> imported = {
        {1, "Import1"}, {2, "Import2"}, {4, "Import4"}, {5, "Import5"}, {6, "Import6"}};
    EXPECT_EQ(ClubPlayers(), imported);
    MoveOne(roster, "Import1", "ReleaseCommand", 1);
    EXPECT_FALSE(Listed(roster, 1)) << "the released player left the roster";
    test::SaveWindowShots(roster, "released");
    MoveOne(roster, "Import5", "DeleteCommand", 2);
    EXPECT_FALSE(Listed(roster, 5));
    roster.close();
  });

  Expect("BBTransactions", [&] { main.findChild<QAction*>("MasterTransactions")->trigger(); }, [&](QWidget* desk) {
    auto* teams = Find<QListWidget>(desk, "TeamList");
    const auto club = teams->findItems("Testville", Qt::MatchExactly);
    ASSERT_EQ(club.size(), 1);
    teams->setCurrentItem(club.front());
    emit teams->itemClicked(club.front());
    Expect("BBModifyPlayer", [&] { Find<QPushButton>(desk, "CreateCommand")->click(); }, [](QWidget*) {});
    Find<QPushButton>(desk, "OkCommand")->click();
  });

  for (const std::string& change : test::LeagueChanges(before, test::ReadLeagueFiles(league_))) {
    EXPECT_TRUE(test::ChangeOfTeamOrLaterPlayers(change, kSlot, own_)) << change;
  }
  EXPECT_EQ(store::ReadPlayer(own_ + 1).Team, store::kFreeAgentTeam);
  EXPECT_EQ(store::ReadPlayer(own_ + 5).Team, store::kNoTeam);

  test::StartProgramAgain();
  OnTheRosterOf(main, kSlot, [&](BBROSTER& roster) {
    // The new player took the lowest free slot, the released player's.
    const std::map<int, std::string> kept = {{1, "NoName"}, {2, "Import2"}, {4, "Import4"}, {6, "Import6"}};
    EXPECT_EQ(ClubPlayers(), kept);
    for (const auto& [slot, name] : kept) {
      EXPECT_EQ(store::Sides().SidePlayers(1, slot).PlayerId, store::Teams(kSlot).Roster[slot]) << name;
    }
    roster.close();
  });
}

}  // namespace
}  // namespace zephra::teams
