/*
 * Picks each of the opening screen's four team views through the view list and checks the panel
 * labels, the pixels painted and the state a click leaves behind. One test clicks a team's name
 * and sees which window opens for which team; the other picks a single league and sees that its
 * teams alone remain. Choosing a view refills the shared panel labels, so label indexes are looked
 * up again after each choice.
 */
#include <gtest/gtest.h>

#include "shell/windows/snapshot_window_test.h"

#include <QComboBox>
#include <QImage>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "platform/twips.h"
#include "season/autoplay/autoplay_run.h"
#include "season/schedule_builder/in_league_team_count.h"
#include "shell/main_window.h"
#include "shell/snapshot/panel_model.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "shell/windows/opening_screen/snapshot_panel_view.h"
#include "store/basics/random.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/source_folders.h"
#include "support/windows/window_shot.h"

namespace zephra::shell {
namespace {


const char* const kTeamViews[] = {"Team Statistics", "Team Batting", "Team Pitching", "Team Fielding"};

// The main window as the program opens it, at its own size, on the demo
// league after ten autoplayed days.
class SnapshotTeamViewsTest : public test_support::SnapshotWindowTest {
 protected:
  // Works from the team number behind each linked label, not from its caption; the set folds a
  // league's many rows into one entry, so both leagues give {1, 2}.
  static std::set<int> LeaguesShown() {
    std::set<int> leagues;
    for (const int i : TeamLabels()) leagues.insert(store::TeamLeagueByNumber(Panel().Labels[i].Number));
    return leagues;
  }
  bool Drawn(int index) { return DrawnAt(index); }
};

TEST_F(SnapshotTeamViewsTest, EachTeamViewPaintsAndARowOpensThatTeamsRoster) {
  for (const char* caption : kTeamViews) {
    Choose(caption);
    const std::vector<int> teams = TeamLabels();
    ASSERT_GT(teams.size(), 20u) << caption;
    // A team's city: its name label, whichever the view's first linked cell.
    int city = teams.front();
    while (Panel().Labels[city].Caption.find_first_not_of(" 0123456789") == std::string::npos) ++city;
    const int team = Panel().Labels[city].Number;
    EXPECT_TRUE(Drawn(city)) << caption;
    EXPECT_EQ(view_->LabelAt(Centre(city)), city) << caption;
    test::SaveWindowShots(window_, caption);
    std::string opened;
    // The handler has to be in place before the click, because the roster opens modally while the
    // click is still being handled.
    platform::ActOnNextModal([&](QWidget* roster) {
      opened = roster->objectName().toStdString();
      roster->hide();
    });
    QTest::mouseClick(view_, Qt::LeftButton, {}, Centre(city));
    // An empty handler takes the place of one that never ran, which would otherwise still hold a
    // reference to this pass's `opened`.
    platform::ActOnNextModal({});
    EXPECT_EQ(opened, "BBROSTER") << caption;
    EXPECT_EQ(store::Sides().SideTeam[1], team) << caption << " " << Panel().Labels[city].Caption;
  }
}

TEST_F(SnapshotTeamViewsTest, OneLeagueNarrowsEveryTeamView) {
  for (const char* caption : kTeamViews) {
    Choose(caption);
    EXPECT_EQ(LeaguesShown(), (std::set<int>{1, 2})) << caption;
  }
  // A leftover count is planted here so that the zero expected below can come only from a reset.
  season::InLeagueTeamCount() = 25;
  auto* leagues = Named<QComboBox>("OpeningLeagueList");
  emit leagues->activated(2);
  for (const char* caption : kTeamViews) {
    Choose(caption);
    EXPECT_EQ(LeaguesShown(), (std::set<int>{2})) << caption;
    // Short lists follow a table of one league: the load forgot the scheduler's count.
    if (std::string(caption) != "Team Statistics") {
      EXPECT_EQ(season::InLeagueTeamCount(), 0);
      EXPECT_GT(Panel().BorderIndex, 1) << caption;
    }
    test::SaveWindowShots(window_, std::string(caption) + "_league2");
  }
}

}  // namespace
}  // namespace zephra::shell
