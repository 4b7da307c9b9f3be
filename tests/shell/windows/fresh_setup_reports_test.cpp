#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/qt/qt_modal.h"
#include "reports/windows/stat_report_window.h"
#include "shell/main_window.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "support/data_tree_test.h"
#include "support/demo_league.h"
#include "support/raw_file.h"
#include "support/recording_shell.h"
#include "support/window_shot.h"

namespace zephra::shell {
namespace {

// The demo league on a drive that has never held the program's settings.
class FreshSetupReportsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    test::OpenShippedDemoLeague(drive_);
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
  }

  static QAbstractButton* BarButton(BBMAIN& main, const QString& caption) {
    for (int i = 0; i <= 16; ++i) {
      auto* button = main.findChild<QAbstractButton*>(QString("MainCommand(%1)").arg(i));
      if (button != nullptr && button->text() == caption) return button;
    }
    ADD_FAILURE() << caption.toStdString();
    return nullptr;
  }

  reports::StatReportWindowDisplay reportWindow_;  // installed as the program installs it
  test::RecordingShellOpener shell_;
};

// On a new setup the bar's "Standings" shows the report in the program's
// own report window, and no outside program is asked to open it; the game
// preferences still offer the other report styles.
TEST_F(FreshSetupReportsTest, StandingsOpenInTheReportWindow) {
  BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  ActivateBBMAIN();
  // The settings this drive holds are the first load's defaults.
  const std::string saved = test::ReadRaw(DataRoot() / "BaseballSetup.dat");
  ASSERT_GT(saved.size(), 16861u);
  EXPECT_EQ(saved[16861], 77) << "first-run defaults applied";
  EXPECT_EQ(saved[16631], 0) << "reports in the report window";

  QString shown;
  QString heading;
  platform::ActOnNextModal([&](QWidget* report) {
    shown = report->objectName();
    for (int row = 1; row <= 5 && heading.isEmpty(); ++row) {
      if (auto* label = report->findChild<QLabel*>(QString("StatLabel(%1)").arg(row))) heading = label->text().trimmed();
    }
    test::SaveWindowShots(*report, "Standings");
    QTest::mouseClick(report->findChild<QWidget*>("ReportCanvas"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(report->isVisible());
  });
  QTest::mouseClick(BarButton(main, "Standings"), Qt::LeftButton);
  EXPECT_EQ(shown, "BBSTATREPORT");
  EXPECT_FALSE(heading.isEmpty());
  EXPECT_TRUE(shell_.opened.empty());

  QStringList styles;
  platform::ActOnNextModal([&](QWidget* preferences) {
    auto* list = preferences->findChild<QComboBox*>("ReportStyleList");
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->count(); ++i) styles << list->itemText(i);
    EXPECT_EQ(list->currentText(), "Traditional");
    preferences->findChild<QPushButton*>("Command1")->click();
  });
  QTest::mouseClick(BarButton(main, "Setup"), Qt::LeftButton);
  EXPECT_EQ(styles, (QStringList{"Traditional", "Document", "Html"}));
}

}  // namespace
}  // namespace zephra::shell
