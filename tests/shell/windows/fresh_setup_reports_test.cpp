#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/qt_modal.h"
#include "reports/windows/stat_report_window.h"
#include "shell/main_window.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_shell.h"
#include "support/windows/window_shot.h"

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

// Each league shown as one division, with wild cards: the bar's "Standings"
// shows the first league's wild cards under "Wild Card Standings", then the
// second league's.
TEST_F(FreshSetupReportsTest, StandingsByOneDivisionListTheWildCardsOfBothLeagues) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.StandingsOneDivision = 1;
  rules.WildCardStandings = 1;
  store::SaveLeagueRules();
  const std::string first = rules.League1Name.Str();
  const std::string second = rules.League2Name.Str();
  BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  ActivateBBMAIN();

  std::vector<std::string> lines;
  platform::ActOnNextModal([&](QWidget* report) {
    // The report's lines as the scroll bar brings each to the top.
    auto* scroll = report->findChild<QScrollBar*>("VScroll1");
    auto* top = report->findChild<QLabel*>("StatLabel(1)");
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(top, nullptr);
    for (int value = 0; value <= scroll->maximum(); ++value) {
      scroll->setValue(value);
      QApplication::processEvents();
      lines.push_back(top->text().trimmed().toStdString());
      if (lines.back() == "Wild Card Standings") test::SaveWindowShots(*report, "WildCards");
    }
    QTest::mouseClick(report->findChild<QWidget*>("ReportCanvas"), Qt::LeftButton, {}, QPoint(5, 5));
  });
  QTest::mouseClick(BarButton(main, "Standings"), Qt::LeftButton);

  const auto wild = std::find(lines.begin(), lines.end(), "Wild Card Standings");
  ASSERT_NE(wild, lines.end()) << "no \"Wild Card Standings\" in the report";
  ASSERT_NE(wild + 1, lines.end());
  EXPECT_EQ((wild + 1)->substr(0, first.size()), first);
  const auto next = std::find_if(wild + 2, lines.end(), [&](const std::string& line) {
    return line.starts_with(second) && line.ends_with("W   L   Pct    GB");
  });
  ASSERT_NE(next, lines.end()) << "no wild cards of " << second;
  EXPECT_GT(next - wild, 3) << "the first league's wild cards come between";
}

}  // namespace
}  // namespace zephra::shell
