#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/services.h"
#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt_control_array.h"
#include "season/autoplay_state.h"
#include "season/live_frame.h"
#include "season/live_frame_fixture.h"
#include "season/playoff_bracket.h"
#include "season/standings_panel.h"
#include "season/state.h"
#include "season/windows/autoplay_window.h"
#include "season/windows/playoffs_window.h"
#include "store/league/game_scores.h"
#include "store/league/league_tables.h"
#include "store/league/league_teams.h"
#include "store/league/schedule.h"
#include "store/league/team_numbers.h"
#include "store/random.h"
#include "store/setup/setup_state.h"
#include "support/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::season {
namespace {

constexpr int kLiveTab = 4;
constexpr int kRunLimitMs = 600000;
constexpr int kPauseHits = 1;

using Record = std::pair<int, int>;  // wins, losses

// A copy of the demo league run from its windows as a user would: a week
// of scheduled games on the "Live" tab, then the playoffs.
class SeasonFromWindowsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::LoadSchedule();
    ResetSeasonState();
    game::Services().UpdateLivePlayList = UpdateLivePlayList;
    store::SeedRandom(100);
    store::League().LeagueRules.TenMinuteTicker = 0;
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      league.Schedule[n].ManagerType[1].bytes[0] = league.Schedule[n].ManagerType[2].bytes[0] = 'C';
    }
    store::SaveScheduleRecord();
    game::Game().GameInProgress = false;
  }

  void TearDown() override {
    ResetSeasonState();
    DataTreeTest::TearDown();
  }

  // The first scheduled date and the games of the week it begins.
  static std::vector<int> FirstWeek(QDate& last) {
    const store::LeagueTables& league = store::League();
    int first = 9999;
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& g = league.Schedule[n];
      if (g.VisitorTeam != 0 && store::HasStatus(g, 'U')) first = std::min(first, g.Month * 100 + g.Day);
    }
    last = QDate(2000, first / 100, first % 100).addDays(6);
    std::vector<int> games;
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& g = league.Schedule[n];
      if (g.VisitorTeam != 0 && g.Month * 100 + g.Day <= last.month() * 100 + last.day()) games.push_back(n);
    }
    return games;
  }

  static Record Decisions() {
    Record decided{};
    for (int team : store::kTeamNumbers) {
      decided.first += store::Teams(team).Wins;
      decided.second += store::Teams(team).Losses;
    }
    return decided;
  }

  // Each division's won-lost records, as the panel shows them or as the
  // played games of "BBSCORES" give them, sorted.
  static std::map<int, std::vector<Record>> PanelRecords(BBAUTOPLAY& window) {
    std::map<int, std::vector<Record>> records;
    for (int d = 1; d <= kPanelDivisions; ++d) {
      auto* grid = platform::FindControl<QTableWidget>(&window, "StandingsGrid2019", d);
      if (grid == nullptr || grid->isHidden()) continue;
      for (int r = 0; r < grid->rowCount(); ++r) {
        records[d].push_back({grid->item(r, 1)->text().toInt(), grid->item(r, 2)->text().toInt()});
      }
      std::sort(records[d].begin(), records[d].end());
    }
    return records;
  }
  static std::map<int, std::vector<Record>> ScoreRecords() {
    store::LoadGameScores();
    std::map<int, Record> byTeam;
    for (int team : store::kTeamNumbers) {
      if (!store::Teams(team).City.Str().empty() && store::Teams(team).InLeague == 1) byTeam[team] = {0, 0};
    }
    for (const store::GameScoreRecord& score : store::League().GameScores) {
      if (store::IsPlayoffGame(score)) continue;
      const store::ScheduleRecord& g = score.Game;
      const bool visitorsWon = g.Runs[1] > g.Runs[2];
      ++(visitorsWon ? byTeam[g.VisitorTeam].first : byTeam[g.VisitorTeam].second);
      ++(visitorsWon ? byTeam[g.HomeTeam].second : byTeam[g.HomeTeam].first);
    }
    std::map<int, std::vector<Record>> records;
    for (const auto& [team, record] : byTeam) records[PanelDivision(team)].push_back(record);
    for (auto& [d, list] : records) std::sort(list.begin(), list.end());
    return records;
  }
};

TEST_F(SeasonFromWindowsTest, AWeekOnTheLiveTabThenThePlayoffsRunFromTheWindows) {
  QDate through;
  const std::vector<int> week = FirstWeek(through);
  ASSERT_FALSE(week.empty());
  const Record before = Decisions();

  auto window = std::make_unique<BBAUTOPLAY>();
  window->show();
  QApplication::processEvents();
  auto* tabs = window->findChild<QTabWidget*>("LeaderTab");
  ASSERT_EQ(tabs->tabText(kLiveTab), "Live");
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(kLiveTab).center());
  auto* calendar = window->findChild<QCalendarWidget*>("MonthView");
  // A new month's page selects its first day; the day is chosen on the page.
  for (int i = 0; i < 2; ++i) calendar->setSelectedDate(QDate(calendar->yearShown(), through.month(), through.day()));
  window->MonthView_DateClick();
  auto* playThrough = platform::FindControl<QPushButton>(window.get(), "PlayDayCommand", 2);
  ASSERT_EQ(playThrough->text(), "Play Through\n" + QLocale::c().monthName(through.month(), QLocale::ShortFormat) + " " +
                                     QString::number(through.day()));

  // Some games of the week pause the frame; "Continue" goes on each time.
  test::PauseOnHitsOnly(kPauseHits);
  int pauses = 0;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (!RunState().AutoPlayPaused) return;
    ++pauses;
    window->findChild<QPushButton*>("ContinueCommand")->click();
  });
  answer.start(0);
  dialogs_.yesNoAnswers = {true, true, true, true};
  QTest::mouseClick(playThrough, Qt::LeftButton);
  auto* timer = window->findChild<QTimer*>("Timer1");
  ASSERT_TRUE(QTest::qWaitFor([timer] { return !RunState().AutoPlayTimerOn && !timer->isActive(); }, kRunLimitMs));
  answer.stop();

  EXPECT_GT(pauses, 0);
  const store::LeagueTables& league = store::League();
  for (int n : week) EXPECT_TRUE(store::HasStatus(league.Schedule[n], 'P')) << n;
  const Record after = Decisions();
  const int played = static_cast<int>(week.size());
  EXPECT_EQ(after, (Record{before.first + played, before.second + played})) << "each game posted once";
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().text, "All requested games have been played.");
  EXPECT_EQ(PanelRecords(*window), ScoreRecords());
  window.reset();


  // Two seeds in each half from the seeding lists, "Set Pairings", then the
  // whole bracket at once.
  std::vector<std::pair<int, int>> standings;  // wins, team
  for (int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1 && !store::Teams(team).City.Str().empty()) {
      standings.push_back({store::Teams(team).Wins, team});
    }
  }
  ASSERT_GE(standings.size(), 4u);
  std::sort(standings.rbegin(), standings.rend());
  store::PlayoffsRecord& bracket = CurrentPlayoffs();
  for (int round = 1; round <= 4; ++round) bracket.RoundWins[round] = 2;
  auto playoffs = std::make_unique<BBPLAYOFFS>();
  playoffs->show();
  QApplication::processEvents();
  const int seeds[] = {1, 2, 9, 10};
  for (int k = 0; k < 4; ++k) {
    auto* list = platform::FindControl<QComboBox>(playoffs.get(), "SeedingList", seeds[k]);
    const int row = list->findText(QString::fromStdString(store::Teams(standings[static_cast<std::size_t>(k)].second).City.Str()));
    ASSERT_GT(row, 0);
    list->setCurrentIndex(row);
    emit list->activated(row);
  }
  QTest::mouseClick(playoffs->findChild<QPushButton*>("SetPairingsCommand"), Qt::LeftButton);
  EXPECT_NE(bracket.SeriesTeamA[13] + bracket.SeriesTeamA[14], 0);
  dialogs_.yesNoAnswers = {true};
  QTest::mouseClick(playoffs->findChild<QPushButton*>("QuickPlayBracketCommand"), Qt::LeftButton);
  EXPECT_EQ(dialogs_.shown.back().text, "Bracket Complete!");
  const int champion = SeriesWinner(CurrentPlayoffs(), 15);
  EXPECT_TRUE(champion == standings[0].second || champion == standings[1].second ||
              champion == standings[2].second || champion == standings[3].second);
}

}  // namespace
}  // namespace zephra::season
