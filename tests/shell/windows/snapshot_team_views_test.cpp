#include <gtest/gtest.h>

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
#include "support/data_tree_test.h"
#include "support/demo_league.h"
#include "support/source_folders.h"
#include "support/window_shot.h"

namespace zephra::shell {
namespace {

const char* const kTeamViews[] = {"Team Statistics", "Team Batting", "Team Pitching", "Team Fielding"};

// The main window as the program opens it, at its own size, on the demo
// league after ten autoplayed days.
class SnapshotTeamViewsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::InstallShippedPictures(zephra::test::ShippedDataFolder() / "pictures");
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    store::LoadSchedule();
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    ASSERT_GT(test::MarkFirstScheduledDays(10), 0);
    store::SeedRandom(136);
    season::StartRun();
    store::Setup().MainLeaderPictureChoice = 0;
    store::Setup().MainOpeningLeagueChoice = 0;
    store::SaveSetupFile();
    window_.SetProgramEnd([] {});
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    ActivateBBMAIN();
    view_ = window_.findChild<SnapshotPanelView*>("SnapshotPanel");
    ASSERT_NE(view_, nullptr);
  }

  template <class T>
  T* Named(const QString& name) {
    T* found = window_.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }

  void Choose(const char* caption) {
    auto* views = Named<QComboBox>("LeaderPictureList");
    const int index = views->findText(caption);
    ASSERT_GE(index, 0) << caption;
    emit views->activated(index);
    ASSERT_EQ(views->currentIndex(), index);
  }

  // The shown labels that open a team's roster.
  static std::vector<int> TeamLabels() {
    std::vector<int> found;
    const SnapshotPanel& panel = Panel();
    for (int i = 1; i <= kPanelLabelCount; ++i) {
      const PanelLabel& label = panel.Labels[static_cast<std::size_t>(i)];
      if (label.Visible && label.Kind == LinkKind::TeamRoster) found.push_back(i);
    }
    return found;
  }

  static std::set<int> LeaguesShown() {
    std::set<int> leagues;
    for (const int i : TeamLabels()) leagues.insert(store::TeamLeagueByNumber(Panel().Labels[i].Number));
    return leagues;
  }

  static QPoint Centre(int index) {
    const PanelLabel& label = Panel().Labels[static_cast<std::size_t>(index)];
    const double px = platform::kTwipsPerPixel;
    return {static_cast<int>((label.Left + label.Width / 2) / px),
            static_cast<int>((label.Top + label.Height / 2) / px)};
  }

  // Whether the widget drew dark text inside the label.
  bool Drawn(int index) {
    const QImage image = view_->grab().toImage();
    const PanelLabel& label = Panel().Labels[static_cast<std::size_t>(index)];
    const double px = platform::kTwipsPerPixel;
    const QRect rect = QRect(static_cast<int>(label.Left / px), static_cast<int>(label.Top / px),
                             static_cast<int>(label.Width / px), static_cast<int>(label.Height / px)) &
                       image.rect();
    for (int x = rect.left(); x <= rect.right(); ++x) {
      for (int y = rect.top(); y <= rect.bottom(); ++y) {
        if (qGray(image.pixel(x, y)) < 100) return true;
      }
    }
    return false;
  }

  BBMAIN window_;
  SnapshotPanelView* view_ = nullptr;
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
    platform::ActOnNextModal([&](QWidget* roster) {
      opened = roster->objectName().toStdString();
      roster->hide();
    });
    QTest::mouseClick(view_, Qt::LeftButton, {}, Centre(city));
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
