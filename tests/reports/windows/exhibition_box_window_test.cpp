#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/state.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "postgame/state.h"
#include "reports/state.h"
#include "reports/windows/stat_report_window.h"
#include "season/autoplay/autoplay_run.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/box_page_rows.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "teams/windows/roster_window.h"

namespace zephra::reports {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;
constexpr int kCompleteTab = 1;
constexpr int kBattingTab = 2;
constexpr int kPitchingTab = 3;
constexpr int kFilmTab = 9;

// A week of the demo league's schedule played by the computer, then an
// exhibition from the main window's Play menu played to its end on the game
// window, and its box score opened from the game-over window.
class ExhibitionBoxWindowTest : public gamescreen::ProgramGameTest {
 protected:
  // A week of league games first, so the league's last box has a headline.
  void PrepareLeague() override {
    store::LoadSchedule();
    ASSERT_GT(test::MarkFirstScheduledGames(12), 0);
    store::SeedRandom(5);
    season::StartRun();
  }
  void ChooseSettings(store::SetupRecord& prefs) override {
    prefs.BoxStyleChoice = 1;
    prefs.BoxReportStyleChoice = 0;
    prefs.BoxScoreViewMarker = 99;
    prefs.BoxScoreView = 1;
  }

  // Plays the exhibition and runs `check` on the box score's report window.
  void WithExhibitionBox(const std::function<void(BBSTATREPORT&)>& check) {
    shell::BBMAIN main;
    main.resize(1000, 700);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    shell::ActivateBBMAIN();
    // The windows of the game's end, whichever come: the score box, the
    // game-over window and its "Box Score", or the box score at once.
    bool checked = false;
    std::function<void(QWidget*)> onModal = [&](QWidget* shown) {
      const QString name = shown->objectName();
      if (name == "BBSTATREPORT") {
        shown->resize(1024, 740);
        QApplication::processEvents();
        check(*static_cast<BBSTATREPORT*>(shown));
        checked = true;
        shown->hide();
        return;
      }
      platform::ActOnNextModal(onModal);
      if (auto* box = shown->findChild<QPushButton*>("BOXCommand")) {
        box->click();
        platform::ActOnNextModal(onModal);
      }
      if (auto* close = shown->findChild<QPushButton*>("Command1")) close->click();
    };
    platform::ActOnNextModal([&](QWidget* choice) {
      auto* calendar = choice->findChild<QCalendarWidget*>("MonthView");
      const QDate april1(calendar->yearShown(), 4, 1);
      calendar->setSelectedDate(april1);
      emit calendar->clicked(april1);
      auto* visitors = choice->findChild<QListWidget*>("TEAMList(1)");
      auto* home = choice->findChild<QListWidget*>("TEAMList(2)");
      visitors->setCurrentRow(Row(visitors, kVisitors));
      home->setCurrentRow(Row(home, kHome));
      platform::ActOnNextModal([&](QWidget* preferences) {
        preferences->findChild<QRadioButton*>("COMPUTEROption(1)")->setChecked(true);
        preferences->findChild<QRadioButton*>("COMPUTEROption(2)")->setChecked(true);
        // Two computer managers play the game through at once.
        platform::ActOnNextModal(onModal);
        preferences->findChild<QPushButton*>("Command1")->click();
      });
      choice->findChild<QPushButton*>("PlayCommand")->click();
    });
    main.findChild<QAction*>("EXHIBTIONGAME")->trigger();
    game::GameState& g = game::Game();
    ASSERT_EQ(g.GameType, game::GameKind::Exhibition);
    ASSERT_TRUE(g.GameOver);
    for (int wait = 0; wait < 100 && !checked; ++wait) QTest::qWait(20);
    EXPECT_TRUE(checked);
  }

  StatReportWindowDisplay display_;
};

using test::BoxPageShows;
using test::BoxTabButton;
using test::BoxTotalsRows;
using test::OutsOfInnings;
using test::TrimmedCaption;

// The exhibition's box after a week of league games: the window's title is
// no league game's; the headline, the line score and the date are this
// game's; each team's totals give its average and earned run average of
// its season with this game, which the box's own player lines count; the
// closing line's temperature carries the degree sign; the film tab does
// not take the finished game for one in progress.
TEST_F(ExhibitionBoxWindowTest, TheBoxOfAnExhibitionIsThisGamesThroughout) {
  const std::string lastLeagueTitle = postgame::Box().GameTitle;
  ASSERT_FALSE(lastLeagueTitle.empty());
  WithExhibitionBox([&](BBSTATREPORT& window) {
    const game::GameState& g = game::Game();
    EXPECT_EQ(window.windowTitle().toStdString().find(lastLeagueTitle), std::string::npos)
        << window.windowTitle().toStdString();
    EXPECT_TRUE(window.windowTitle().startsWith("Apr 1")) << window.windowTitle().toStdString();
    const std::string headline = window.findChild<QLabel*>("HeadlineLabel")->text().toStdString();
    for (int side = 1; side <= 2; ++side) {
      const std::string city = TrimmedCaption(store::Teams(store::Sides().SideTeam[side]).City.Str());
      EXPECT_NE(headline.find(city + " " + std::to_string(g.Counts.TeamRuns[side])), std::string::npos) << headline;
    }
    EXPECT_EQ(window.findChild<QLabel*>("BoxDateLabel")->text(), "April 1");

    QTest::mouseClick(BoxTabButton(window, kBattingTab), Qt::LeftButton);
    test::SaveWindowShots(window, "batting");
    const BoxPage& page = window.Page();
    for (int half = 1; half <= 2; ++half) {
      SCOPED_TRACE("side " + std::to_string(half));
      const auto totals = BoxTotalsRows(page, "AB", half);
      ASSERT_EQ(totals.size(), 1u);
      const int team = store::Sides().SideTeam[half];
      int atBats = std::stoi(totals[0].at("AB"));
      int hits = std::stoi(totals[0].at("H"));
      EXPECT_EQ(hits, g.Counts.TeamHits[half]);
      for (int hand = 1; hand <= 2; ++hand) {
        atBats += store::TeamBatting(store::Teams(team), hand, 2).AB;
        hits += store::TeamBatting(store::Teams(team), hand, 2).H;
      }
      EXPECT_EQ(totals[0].at("Avg"), store::FormatNumber(static_cast<double>(hits) / atBats, ".000"));
    }

    QTest::mouseClick(BoxTabButton(window, kPitchingTab), Qt::LeftButton);
    const auto pitching = BoxTotalsRows(page, "IP", 0);
    ASSERT_EQ(pitching.size(), 2u);
    for (int side = 1; side <= 2; ++side) {
      SCOPED_TRACE("pitching side " + std::to_string(side));
      const store::TeamPitchingTotals& season = store::Teams(store::Sides().SideTeam[side]).PitchingTotals[2];
      const std::map<std::string, std::string>& row = pitching[static_cast<std::size_t>(side - 1)];
      const int outs = OutsOfInnings(row.at("IP")) + season.Outs;
      const int earned = std::stoi(row.at("ER")) + season.ER;
      EXPECT_EQ(row.at("ERA"), store::FormatNumber(earned * 9.0 / (outs / 3.0), "##0.00"));
    }

    QTest::mouseClick(BoxTabButton(window, kCompleteTab), Qt::LeftButton);
    test::SaveWindowShots(window, "complete");
    const QString closing = platform::ToQString(page.Labels[1].Caption);
    EXPECT_TRUE(closing.contains(QString::number(g.Weather.GameStartTemperature) + QChar(0xB0)))
        << closing.toStdString();
    EXPECT_FALSE(closing.contains(QChar(0xF8))) << closing.toStdString();

    // Two computer managers' exhibition leaves no film: the game over, the
    // tab says so, not that a game is on.
    QTest::mouseClick(BoxTabButton(window, kFilmTab), Qt::LeftButton);
    EXPECT_FALSE(BoxPageShows(page, "Not available during a game."));
    EXPECT_TRUE(BoxPageShows(page, "Not available. Check league rules to verify game films are saved."));
  });
}

}  // namespace
}  // namespace zephra::reports
