#pragma once

#include <QComboBox>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/twips.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "season/autoplay/autoplay_run.h"
#include "shell/main_window.h"
#include "shell/snapshot/panel_model.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "shell/windows/opening_screen/snapshot_panel_view.h"
#include "store/basics/random.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/source_folders.h"

// The opening screen's right half on `BBMAIN` as the program opens: the
// demo league after ten autoplayed days, the "Snapshot" view of both
// leagues chosen, and the ways a test reads the panel's labels and picks a
// view as a user does.
namespace zephra::shell::test_support {

class SnapshotWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override { SetUpWindow(QSize()); }

  // `size` empty: the window at its own size.
  void SetUpWindow(QSize size) {
    DataTreeTest::SetUp();
    ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::InstallShippedPictures(zephra::test::ShippedDataFolder() / "pictures");
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    // Ten autoplayed days give the replay its leaders.
    store::LoadSchedule();
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    ASSERT_GT(test::MarkFirstScheduledDays(10), 0);
    store::SeedRandom(136);
    season::StartRun();
    store::Setup().MainLeaderPictureChoice = 0;  // "Snapshot"
    store::Setup().MainOpeningLeagueChoice = 0;
    store::SaveSetupFile();
    window_.SetProgramEnd([] {});
    if (size.isValid()) window_.resize(size);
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

  // Chooses a view by its text in the view list, as a user picks it.
  void Choose(const QString& text) {
    auto* views = Named<QComboBox>("LeaderPictureList");
    const int index = views->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    emit views->activated(index);
    ASSERT_EQ(views->currentIndex(), index);
  }

  static const PanelLabel& Label(int i) { return Panel().Labels[static_cast<std::size_t>(i)]; }

  // The shown labels whose click opens `kind`.
  static std::vector<int> LabelsOf(LinkKind kind) {
    std::vector<int> found;
    for (int i = 1; i <= kPanelLabelCount; ++i) {
      if (Label(i).Visible && Label(i).Kind == kind) found.push_back(i);
    }
    return found;
  }
  static std::vector<int> PlayerLabels() { return LabelsOf(LinkKind::PlayerCard); }
  static std::vector<int> TeamLabels() { return LabelsOf(LinkKind::TeamRoster); }

  // The shown caption of a block, 0 for none.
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
  static QPoint Centre(int index) { return PixelsOf(index).center(); }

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

// Keeps the kinds of the reports shown instead of showing them.
class ReportCatcher : public reports::ReportDisplay {
 public:
  ReportCatcher() { reports::InstallReportDisplay(this); }
  ~ReportCatcher() override { reports::InstallReportDisplay(nullptr); }
  void ShowReportModal() override { kinds.push_back(reports::Report().ReportKind); }
  std::vector<std::string> kinds;
};

}  // namespace zephra::shell::test_support
