#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "platform/twips.h"
#include "season/autoplay/autoplay_run.h"
#include "shell/main_window.h"
#include "shell/snapshot/panel_model.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "shell/windows/opening_screen/snapshot_panel_view.h"
#include "store/basics/random.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "support/data_tree_test.h"
#include "support/demo_league.h"
#include "support/source_folders.h"
#include "support/window_shot.h"

namespace zephra::shell {
namespace {

// The opening screen of the demo league after ten autoplayed days, with
// the player views chosen in its view list.
class SnapshotPlayerViewsTest : public test::DataTreeTest {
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
    window_.show();  // at its own size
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

  // Chooses a view by its text in the view list, as a user picks it.
  void Choose(const QString& text) {
    auto* views = Named<QComboBox>("LeaderPictureList");
    const int index = views->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    emit views->activated(index);
    ASSERT_EQ(views->currentText(), text);
  }

  static const PanelLabel& Label(int i) { return Panel().Labels[static_cast<std::size_t>(i)]; }

  static std::vector<int> PlayerLabels() {
    std::vector<int> found;
    for (int i = 1; i <= kPanelLabelCount; ++i) {
      if (Label(i).Visible && Label(i).Kind == LinkKind::PlayerCard) found.push_back(i);
    }
    return found;
  }

  static int CaptionAt(const std::string& caption) {
    for (int i = 1; i <= kPanelLabelCount; ++i) {
      if (Label(i).Visible && Label(i).Bold && Label(i).Caption == caption) return i;
    }
    return 0;
  }

  static QRect PixelsOf(int index) {
    const PanelLabel& label = Label(index);
    const double px = platform::kTwipsPerPixel;
    return {static_cast<int>(label.Left / px), static_cast<int>(label.Top / px), static_cast<int>(label.Width / px),
            static_cast<int>(label.Height / px)};
  }

  // Whether the widget drew dark text inside a label's rectangle.
  bool DrawnAt(int index) {
    const QImage image = view_->grab().toImage();
    const QRect rect = PixelsOf(index) & image.rect();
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

struct ViewCase {
  const char* view;
  std::vector<const char*> captions;
};

const ViewCase kViews[] = {
    {"Batting", {"Batting Leaders", "Home Runs", "Runs Batted In", "Stolen Bases"}},
    {"Pitching", {"Pitching Leaders", "Wins", "Saves", "Strikeouts", "No-Hitters"}},
    {"Leaders",
     {"Batting Leaders", "Home Runs", "Runs Batted In", "OPS", "Pitching Leaders", "Wins", "Saves", "Strikeouts"}},
};

TEST_F(SnapshotPlayerViewsTest, EachPlayerViewPaintsItsBlocksAndLeaders) {
  for (const ViewCase& c : kViews) {
    Choose(c.view);
    for (const char* caption : c.captions) EXPECT_GT(CaptionAt(caption), 0) << c.view << " " << caption;
    const std::vector<int> players = PlayerLabels();
    ASSERT_GT(players.size(), 40u) << c.view;
    EXPECT_TRUE(DrawnAt(players.front())) << c.view;
    EXPECT_TRUE(DrawnAt(CaptionAt(c.captions.front()) + 20)) << c.view << ": a statistic of the first row";
    EXPECT_TRUE(view_->findChildren<QLabel*>().isEmpty());
    test::SaveWindowShots(window_, c.view);
  }
  // The choice is kept for the next start.
  store::LoadSetupFile();
  EXPECT_EQ(store::Setup().MainLeaderPictureChoice, 1);
}

TEST_F(SnapshotPlayerViewsTest, AClickOnAStatisticOfATableRowOpensThatPlayersCard) {
  for (const ViewCase& c : kViews) {
    Choose(c.view);
    // The second row's home-run cell, or its innings.
    const int cell = CaptionAt(c.captions.front()) + 16 + 18 + 10;
    ASSERT_EQ(Label(cell).Kind, LinkKind::PlayerCard) << c.view;
    const int player = Label(cell).Number;
    const QString last =
        QString::fromStdString(store::PlayerTables().LeaguePlayers(player).LastName.Str()).trimmed();
    QString shown;
    platform::ActOnNextModal([&](QWidget* card) {
      shown = card->findChild<QLabel*>("PLAYERLABEL")->text();
      card->hide();
    });
    QTest::mouseClick(view_, Qt::LeftButton, {}, PixelsOf(cell).center());
    platform::ActOnNextModal({});
    EXPECT_NE(shown.indexOf(last), -1) << c.view << ": " << shown.toStdString() << " / " << last.toStdString();
  }
}

TEST_F(SnapshotPlayerViewsTest, TheLeagueListNarrowsEveryPlayerView) {
  auto leagueOf = [](int label) {
    const int team = store::PlayerTables().LeaguePlayers(Label(label).Number).Team;
    return team == 777 ? 0 : store::TeamLeagueByNumber(team);
  };
  for (const ViewCase& c : kViews) {
    emit Named<QComboBox>("OpeningLeagueList")->activated(0);
    Choose(c.view);
    bool both[3] = {};
    for (const int label : PlayerLabels()) both[leagueOf(label)] = true;
    EXPECT_TRUE(both[1] && both[2]) << c.view << ": both leagues at first";
    for (const int league : {1, 2}) {
      emit Named<QComboBox>("OpeningLeagueList")->activated(league);
      EXPECT_EQ(Named<QComboBox>("LeaderPictureList")->currentText(), c.view);
      const std::vector<int> players = PlayerLabels();
      ASSERT_GT(players.size(), 40u) << c.view << " " << league;
      for (const int label : players) {
        const int shown = leagueOf(label);
        EXPECT_TRUE(shown == 0 || shown == league) << c.view << " " << league << ": " << Label(label).Caption;
      }
      if (league == 2) test::SaveWindowShots(window_, std::string(c.view) + "_league2");
    }
  }
}

TEST_F(SnapshotPlayerViewsTest, TheRealStandingsLeaveTheReplayLeadersAsTheyWere) {
  auto shown = [] {
    std::vector<int> players;
    for (const int label : PlayerLabels()) players.push_back(Label(label).Number);
    return players;
  };
  for (const ViewCase& c : kViews) {
    Choose(c.view);
    const std::vector<int> replay = shown();
    auto* standings = Named<QLabel>("RealLifeStandingsLabel");
    QTest::mouseClick(standings, Qt::LeftButton);
    ASSERT_EQ(standings->text(), " Real Standings ");
    EXPECT_EQ(shown(), replay) << c.view;
    QTest::mouseClick(standings, Qt::LeftButton);
  }
}

}  // namespace
}  // namespace zephra::shell
