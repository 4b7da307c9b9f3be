#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>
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
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/window_shot.h"
#include "teams/draft/draft_order.h"
#include "teams/draft/pool/pool_list.h"
#include "teams/state.h"

// The shipped demo league's draft as a new user finds it behind the button
// bar's "Draft".
namespace zephra::teams {
namespace {

class DemoDraftWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    ResetTeamsState();
    ResetPoolList();
    narration::LoadNameTables();
    test::OpenShippedDemoLeagueAsLastUsed(drive_);
    main_.show();
  }

  template <class T>
  static T* Find(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  static QString Text(QWidget* window, const char* name) { return Find<QLabel>(window, name)->text(); }

  shell::BBMAIN main_;
};

// The draft is begun: one round by the draft order, the club on the clock
// drafting by hand and the computer general managers for the others.
// "Continue Draft" stops at once on the user's club; its pick goes on to the
// computers, which draft the rest of the pool in their turn.
TEST_F(DemoDraftWindowTest, TheDemoDraftRunsRoundByRoundFromTheButtonBar) {
  const std::vector<int> teams = LeagueTeamOrder();
  bool opened = false;
  int chosen = 0;
  platform::ActOnNextModal([&](QWidget* window) {
    opened = true;
    EXPECT_EQ(window->objectName(), "BBDRAFT");
    EXPECT_TRUE(Find<QRadioButton>(window, "DraftOption(2)")->isChecked()) << "Round-By-Round";
    const store::DraftLogRecord& log = store::League().DraftLog;
    EXPECT_EQ(log.Rounds, 1);
    const int first = log.DraftOrder(1, 1);
    ASSERT_TRUE(std::ranges::find(teams, first) != teams.end());
    const QString city = QString::fromStdString(store::Teams(first).City.Str());
    EXPECT_EQ(Text(window, "TeamLabel"), city) << "on the clock, not \" Draft Complete \"";
    EXPECT_EQ(Text(window, "PickLabel"), "Round:1");
    EXPECT_FALSE(Find<QPushButton>(window, "DraftCommand")->isEnabled());
    ASSERT_TRUE(Find<QPushButton>(window, "ContinueCommand")->isEnabled());
    test::SaveWindowShots(*window, "opened");

    Find<QPushButton>(window, "ContinueCommand")->click();
    EXPECT_EQ(Text(window, "TeamLabel"), city) << "the user's club picks first";
    ASSERT_TRUE(Find<QPushButton>(window, "DraftCommand")->isEnabled());

    auto* grid = Find<QTableView>(window, "Grid");
    ASSERT_EQ(grid->model()->rowCount(), 12) << "the twelve free agents";
    emit grid->clicked(grid->model()->index(0, 1));
    chosen = PoolList().Grid.PlayerAt(1);
    Find<QPushButton>(window, "DraftCommand")->click();
    test::SaveWindowShots(*window, "drafted");
    window->hide();
  });
  main_.findChild<QCheckBox*>("MainCommand(4)")->click();
  ASSERT_TRUE(opened);
  ASSERT_GT(chosen, 0);

  // What the run left: the user's pick first, every free agent drafted, each
  // on the club that picked him, and the computers stopping when the pool ran dry.
  const auto picks = store::League().DraftPrefs.DraftPicks;
  store::ReadDraftLog();
  EXPECT_EQ(store::League().DraftPrefs.DraftPicks, picks);
  EXPECT_EQ(picks(1, 1), chosen);
  int made = 0;
  for (int position = 1; position <= static_cast<int>(teams.size()); ++position) {
    const int player = picks(1, position);
    if (player == 0) continue;
    ++made;
    const int team = store::League().DraftLog.DraftOrder(1, position);
    EXPECT_EQ(store::ReadPlayer(player).Team, team);
    EXPECT_EQ(store::League().DraftLog.GMKind[team], position == 1 ? 0 : 1) << team;
    store::ReadTeamRecord(team);
    const auto& roster = store::Teams(team).Roster;
    EXPECT_NE(std::find(roster.begin(), roster.end(), player), roster.end()) << player;
  }
  EXPECT_EQ(made, 12);
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().text, "There are no more available free agents!");
  EXPECT_EQ(dialogs_.shown.back().title, "") << "the message is the box's body, under the program's own title";
}

}  // namespace
}  // namespace zephra::teams
