/*
 * Each test opens a modal window from a real main window and works its controls by object name, so
 * that wiring, window and stored league are checked together. The window's callback is registered
 * before the opening action, because that action returns only once the window is gone.
 * Expectations inside the callback see the live window, and those after it read what the window
 * left in memory and in the files. In the long first test the blocks depend on each other: order,
 * managers and limits are set first, then the draft runs, then later visits read its result.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/draft_log_file.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/draft_league.h"
#include "support/windows/window_shot.h"
#include "teams/draft/draft_order.h"
#include "teams/draft/pool/pool_list.h"
#include "teams/state.h"

// The draft's windows on the demo league with free agents added: the order,
// the general managers and the eligibility rules from the Draft menu, the
// draft itself from the button bar.
namespace zephra::teams {
namespace {

// A full draft takes kRounds different players for each team, so the pool must be at least that
// large. At two rounds these 120 alone cover up to 60 teams.
constexpr int kFreeAgents = 120;
// The completion message in the first test spells out "2 Rounds", so it has to change along with
// this value. The loop check needs a second round to compare.
constexpr int kRounds = 2;

class DraftWindowsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    ResetTeamsState();
    ResetPoolList();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    // The main window opens the most recent league when it shows.
    store::DataTree().RecentLeagues[1] = store::WithTrailingSeparator(store::Folders().LeagueFolder).string();
    store::SaveRecentLeagues();
    // Numbering starts behind the last stored player, so no existing record is overwritten: with
    // 500 players the pool gets 501 to 620. The count is taken once, before the writes.
    const int first = store::CountLeaguePlayers() + 1;
    for (int n = first; n < first + kFreeAgents; ++n) {
      test::WritePoolPlayer(store::Folders().LeagueFolder, n, test::DraftPoolPlayer(n));
    }
    // Comes last because showing the window opens the league, which must have its pool players by
    // then.
    main_.show();
  }

  // Runs `act` on the window that `open` shows modally.
  void OnWindow(const char* name, const std::function<void()>& open, const std::function<void(QWidget*)>& act) {
    // Without this flag a window that never appeared would skip every expectation in `act` and the
    // test would still pass.
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* shown) {
      opened = true;
      EXPECT_EQ(shown->objectName(), name);
      act(shown);
      // A window that `act` left open is hidden here so that the modal call in `open` can return.
      if (shown->isVisible()) shown->hide();
    });
    open();
    EXPECT_TRUE(opened) << name;
  }
  void FromTheMenu(const char* entry, const char* name, const std::function<void(QWidget*)>& act) {
    OnWindow(name, [&] { main_.findChild<QAction*>(entry)->trigger(); }, act);
  }
  void FromTheBar(const std::function<void(QWidget*)>& act) {
    // The bar's button is a QCheckBox, and a lookup as QPushButton would not find it.
    OnWindow("BBDRAFT", [&] { main_.findChild<QCheckBox*>("MainCommand(4)")->click(); }, act);
  }

  template <class T>
  static T* Find(QWidget* window, const char* name) {
    // EXPECT is used because gtest's ASSERT can't stand in a function that returns a value. A
    // missing control is reported by name and null is returned.
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  static void Trigger(QWidget* window, const char* name) { Find<QAction>(window, name)->trigger(); }
  // The common base class lets one helper press push buttons, radio buttons and check boxes alike.
  static void Click(QWidget* window, const char* name) { Find<QAbstractButton>(window, name)->click(); }
  static QString Text(QWidget* window, const char* name) { return Find<QLabel>(window, name)->text(); }

  // Built with the fixture, before SetUp runs, and kept for the whole test, so several windows can
  // be opened in turn from the same main window.
  shell::BBMAIN main_;
};

TEST_F(DraftWindowsTest, AComputerDraftRunsToTheEndFromOneContinue) {
  const std::vector<int> teams = LeagueTeamOrder();
  ASSERT_FALSE(teams.empty());
  const int n = static_cast<int>(teams.size());

  FromTheMenu("ModifyDraftOrderMenu", "BBDRAFTORDER", [&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Zephra Baseball Draft Order");
    // List entries count from 0, so two rounds are entry 1.
    Find<QComboBox>(window, "RoundsList")->setCurrentIndex(kRounds - 1);
    Click(window, "DraftStyle(1)");
    // Queued first, since the question is asked while the trigger on the next line is still
    // running.
    dialogs_.yesNoAnswers.push_back(true);
    Trigger(window, "RANDOMDRAFTORDER");
    auto* grid = Find<QTableWidget>(window, "Grid");
    EXPECT_EQ(grid->rowCount(), n);
    EXPECT_EQ(grid->columnCount(), kRounds);
    // With three teams A, B, C in round 1, round 2 runs C, B, A: its top cell equals the bottom
    // cell of round 1.
    EXPECT_EQ(grid->item(0, 1)->text(), grid->item(n - 1, 0)->text()) << "a loop draft reverses round 2";
    Click(window, "Command1");
  });
  FromTheMenu("ModifyGeneralManagersMenu", "BBDRAFTGENERALMANAGERS", [&](QWidget* window) {
    Trigger(window, "ALLCOMPUTERGM");
    EXPECT_TRUE(Find<QRadioButton>(window, "GMOption(2)")->isChecked());
    Click(window, "Command1");
  });
  FromTheMenu("SetDraftEligibilityRulesMenu", "BBDraftEligibility", [&](QWidget* window) {
    // A minimum above the maximum can't hold. The minimum is dropped to 0 and the maximum of 20 is
    // kept.
    Find<QLineEdit>(window, "AgeMinText")->setText("25");
    Find<QLineEdit>(window, "AgeMaxText")->setText("20");
    Click(window, "Command1");
    EXPECT_EQ(store::League().LeagueRules.DraftEligibilityLimits[5], 0);
    EXPECT_EQ(store::League().LeagueRules.DraftEligibilityLimits[6], 20);
  });
  FromTheMenu("SetDraftEligibilityRulesMenu", "BBDraftEligibility", [&](QWidget* window) {
    EXPECT_EQ(Find<QLineEdit>(window, "AgeMaxText")->text(), "20");
    // Raised again so that the limit of 20 from the visit before is not carried into the draft.
    Find<QLineEdit>(window, "AgeMaxText")->setText("99");
    Click(window, "Command1");
  });

  FromTheBar([&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Zephra Baseball Draft");
    auto* grid = Find<QTableView>(window, "Grid");
    EXPECT_GT(grid->model()->rowCount(), 0);
    EXPECT_TRUE(Text(window, "NotAllPlayersDisplayedLabel").endsWith(" Free Agents Found. "));
    Click(window, "DraftOption(2)");
    Click(window, "PauseOption(3)");
    EXPECT_FALSE(Find<QPushButton>(window, "DraftCommand")->isEnabled());
    Click(window, "ContinueCommand");
    // The whole draft runs inside the click, so the last dialog is already the closing message.
    EXPECT_EQ(dialogs_.shown.back().text, "Round-By-Round Draft Is Complete (2 Rounds)!");
    EXPECT_EQ(Text(window, "TeamLabel"), " Draft Complete ");
    Click(window, "Command1");
    // Checked here because OnWindow would hide a window that is still open and so mask a button
    // that fails to close it.
    EXPECT_FALSE(window->isVisible());
  });

  // The picks of memory, "DRAFTLOG" and the rosters agree.
  const auto picks = store::League().DraftPrefs.DraftPicks;
  // `picks` is a copy taken before this read, so the comparison sets the earlier memory against
  // the file.
  store::ReadDraftLog();
  EXPECT_EQ(store::League().DraftPrefs.DraftPicks, picks);
  std::set<int> drafted;
  for (int round = 1; round <= kRounds; ++round) {
    for (int position = 1; position <= n; ++position) {
      const int player = picks(round, position);
      // A position is a turn within the round and not a team number; in a loop draft the same
      // position belongs to different teams in rounds 1 and 2.
      const int team = store::League().DraftLog.DraftOrder(round, position);
      // Stops before a record is read for a turn that has no player.
      ASSERT_GT(player, 0) << round << "/" << position;
      drafted.insert(player);
      EXPECT_EQ(store::ReadPlayer(player).Team, team);
      store::ReadTeamRecord(team);
      const auto& roster = store::Teams(team).Roster;
      EXPECT_NE(std::find(roster.begin(), roster.end(), player), roster.end()) << player;
    }
  }
  // The set drops repeats: with three teams, six picks give size 6, and a player drafted twice
  // would leave 5.
  EXPECT_EQ(static_cast<int>(drafted.size()), kRounds * n);

  FromTheMenu("ModifyDraftOrderMenu", "BBDRAFTORDER", [&](QWidget* window) {
    const int player = picks(1, 1);
    const std::string name = store::ReadPlayer(player).ShortName.Str();
    EXPECT_TRUE(Find<QTableWidget>(window, "Grid")->item(0, 0)->text().contains(QString::fromStdString(" - " + name)));
    Click(window, "Command1");
  });

  FromTheMenu("DraftPlayersMenu", "BBDRAFT", [&](QWidget* window) {
    EXPECT_EQ(Text(window, "TeamLabel"), " Draft Complete ");
    // A finished draft stands one round past the last, so two rounds show "Round:3".
    EXPECT_EQ(Text(window, "PickLabel"), QString("Round:%1").arg(kRounds + 1));
    Click(window, "Command1");
  });
}

// Each frame of the draft window by the caption the user reads on it.
TEST_F(DraftWindowsTest, EachFrameCarriesItsCaption) {
  struct Row {
    const char* control;
    const char* frame;
  };
  const Row rows[] = {
      {"PlayerList", "Filter"},
      {"Command4", "Player"},
      {"TEAMList", "On The Clock"},
      {"DraftOption(1)", "Draft Kind"},
      {"Command2", "Draft Kind"},
      {"PauseOption(1)", "Pause"},
      {"ViewTeamList", "Team Snapshot"},
  };
  FromTheBar([&](QWidget* window) {
    for (const Row& row : rows) {
      // Only the direct parent counts. A control placed in an inner widget would give null here.
      auto* frame = qobject_cast<QGroupBox*>(Find<QWidget>(window, row.control)->parentWidget());
      // In a lambda this leaves only the callback; OnWindow then hides the window.
      ASSERT_NE(frame, nullptr) << row.control;
      EXPECT_EQ(frame->title().toStdString(), row.frame) << row.control;
    }
    Click(window, "Command1");
  });
}

TEST_F(DraftWindowsTest, APlayerClickedIsShownAndAHeaderClickSorts) {
  FromTheBar([&](QWidget* window) {
    auto* grid = Find<QTableView>(window, "Grid");
    ASSERT_GT(grid->model()->rowCount(), 1);
    const QModelIndex first = grid->model()->index(0, 1);
    // Calling the signal runs the click's handler without needing mouse coordinates.
    grid->clicked(first);
    EXPECT_TRUE(Text(window, "BatsLabel").startsWith("Bats: "));
    const QString caption = Find<QGroupBox>(window, "PlayerFrame")->title();
    EXPECT_TRUE(caption != "Player" && !caption.isEmpty()) << caption.toStdString();

    bool card = false;
    // Registered while the draft window is still open, since the card appears on top of it.
    platform::ActOnNextModal([&](QWidget* shown) {
      card = true;
      EXPECT_EQ(shown->objectName(), "BBPLAYER");
      test::SaveWindowShots(*shown, "card");
      shown->hide();
    });
    Click(window, "Command4");
    EXPECT_TRUE(card) << "View Player opens the card";
    EXPECT_TRUE(Text(window, "BatsLabel").startsWith("Bats: ")) << "the choices stay";

    // Choosing an entry from code does not send `activated`, so the signal is emitted by hand.
    emit Find<QComboBox>(window, "ViewTeamList")->activated(0);
    auto* roster = Find<QListWidget>(window, "RosterList");
    ASSERT_GT(roster->count(), 1);
    EXPECT_TRUE(roster->findItems(QString(75, '-'), Qt::MatchExactly).size() == 1);
    EXPECT_TRUE(roster->item(0)->text().startsWith(" P "));

    QAbstractItemModel* model = grid->model();
    const int value = model->columnCount() - 1;
    ASSERT_EQ(model->headerData(value, Qt::Horizontal).toString().trimmed(), "Value");
    emit grid->horizontalHeader()->sectionClicked(value);
    for (int row = 1; row < model->rowCount(); ++row) {
      EXPECT_GE(model->index(row - 1, value - 1).data().toInt(), model->index(row, value - 1).data().toInt()) << row;
    }

    Find<QComboBox>(window, "DisplayList")->setCurrentIndex(1);
    EXPECT_EQ(grid->model()->headerData(5, Qt::Horizontal).toString(), "  ERA");
    // Typed in lower case although the names begin with "Agent1": the search ignores case.
    Find<QLineEdit>(window, "SearchText")->setText("agent1");
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
      EXPECT_TRUE(grid->model()->index(row, 1).data().toString().startsWith("Agent1")) << row;
    }
    Click(window, "Command1");
  });
}

}  // namespace
}  // namespace zephra::teams
