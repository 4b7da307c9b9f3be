#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "postgame/box_file/played_boxes.h"
#include "reports/leader_boards/board_state.h"
#include "reports/leader_boards/boards/batting_grids.h"
#include "reports/windows/leader_board_window_test.h"
#include "season/autoplay/autoplay_state.h"
#include "season/windows/autoplay/autoplay_window.h"
#include "shell/main_window.h"
#include "shell/snapshot/panel_model.h"
#include "shell/windows/main_window.h"
#include "shell/windows/main_window_program_test.h"
#include "store/basics/random.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/folders_state.h"
#include "store/stats/teams/combo_tables.h"
#include "support/source_folders.h"
#include "support/files/whole_record_files.h"
#include "support/windows/window_shot.h"

// The road a user takes with traded players, all of it through the
// program's windows on the demo league: games, trades of players who have
// played, and the schedule played on; its steps and what they are checked by.
namespace zephra::season {

namespace fs = std::filesystem;

inline constexpr std::uint64_t kSeed = 217;
inline constexpr int kDaysBeforeTrades = 3;
inline constexpr int kDaysAfterTrades = 5;

// A player the test trades: his name, his clubs, whether his statistics
// with the new club started from zero and the games he had played.
struct Traded {
  std::string Last;
  std::string First;
  int From = 0;
  int To = 0;
  bool Zeroed = false;
  int GamesBefore = 0;  // his games of the season when traded
};

// Wins and losses.
using Record = std::pair<int, int>;

inline std::vector<int> LeagueClubs(int league = 0) {
  std::vector<int> clubs;
  for (const int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague == 1 && (league == 0 || store::TeamLeagueByNumber(t) == league)) clubs.push_back(t);
  }
  return clubs;
}

// The first unplayed date of the schedule, as month * 100 + day; 0 when all are played.
inline int FirstUnplayedDate() {
  const store::LeagueTables& league = store::League();
  int first = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& g = league.Schedule[n];
    if (g.VisitorTeam == 0 || !store::HasStatus(g, 'U')) continue;
    const int date = g.Month * 100 + g.Day;
    if (first == 0 || date < first) first = date;
  }
  return first;
}

// The schedule's dates with games, in order, from `from` on.
inline std::vector<int> DatesFrom(int from) {
  std::set<int> dates;
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& g = league.Schedule[n];
    if (g.VisitorTeam != 0 && g.Month * 100 + g.Day >= from) dates.insert(g.Month * 100 + g.Day);
  }
  return {dates.begin(), dates.end()};
}

// Each club's record as the posted box files of its played regular-season
// games give it.
inline std::map<int, Record> BoxRecords() {
  store::LoadGameScores();
  postgame::ForgetPlayedGameBoxes();
  std::map<int, Record> records;
  for (const int t : LeagueClubs()) records[t] = {0, 0};
  const std::vector<store::GameScoreRecord>& scores = store::League().GameScores;
  for (std::size_t n = 1; n <= scores.size(); ++n) {
    if (store::IsPlayoffGame(scores[n - 1])) continue;
    const postgame::BoxScoreRecord* box = postgame::PlayedGameBox(static_cast<int>(n));
    EXPECT_NE(box, nullptr) << "box of played game " << n;
    if (box == nullptr) continue;
    const postgame::BoxHeader& h = box->Header;
    const int winner = h.TeamRuns[1] > h.TeamRuns[2] ? 1 : 2;
    ++records[h.SideTeam[winner]].first;
    ++records[h.SideTeam[3 - winner]].second;
  }
  return records;
}

inline std::map<int, Record> Standings() {
  store::LoadLeagueTeams();
  std::map<int, Record> records;
  for (const int t : LeagueClubs()) records[t] = {store::Teams(t).Wins, store::Teams(t).Losses};
  return records;
}

class TradedPlayersRoadTest : public shell::MainWindowProgramTest {
 protected:
  void ChooseSettings(store::SetupRecord& prefs) override {
    prefs.ComputerGameMode = 0;
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::League().LeagueRules.TenMinuteTicker = 0;
    store::SaveLeagueRules();
  }
  void SetUp() override {
    MainWindowProgramTest::SetUp();
    store::SeedRandom(kSeed);
    OpenMainWindow();
  }
  void TearDown() override {
    main_.reset();
    postgame::ForgetPlayedGameBoxes();
    MainWindowProgramTest::TearDown();
  }

  // Scheduled Games, every manager the computer: the schedule played through
  // `date`, or to its end when `date` is 0.
  void PlaySchedule(int date) {
    FromMainMenu("SCHEDULEDGAME", [&](QWidget* window) {
      auto* autoplay = dynamic_cast<BBAUTOPLAY*>(window);
      ASSERT_NE(autoplay, nullptr);
      for (QAction* action : window->findChildren<QAction*>()) {
        if (action->text() == "Set All Managers To Computer(C)") action->trigger();
      }
      platform::FindControl<QAction>(window, "ComputerVsComputerSubMenu", 0)->trigger();
      int button = 4;
      if (date != 0) {
        auto* calendar = window->findChild<QCalendarWidget*>("MonthView");
        // A new month's page selects its first day; the day is chosen on the page.
        for (int i = 0; i < 2; ++i) calendar->setSelectedDate(QDate(calendar->yearShown(), date / 100, date % 100));
        autoplay->MonthView_DateClick();
        button = 2;
      }
      dialogs_.yesNoAnswers.assign(8, true);
      dialogs_.shown.clear();
      QTest::mouseClick(platform::FindControl<QPushButton>(window, "PlayDayCommand", button), Qt::LeftButton);
      auto* timer = window->findChild<QTimer*>("Timer1");
      ASSERT_TRUE(QTest::qWaitFor([&] { return !RunState().AutoPlayTimerOn && !timer->isActive(); }, 280'000));
      ASSERT_FALSE(dialogs_.shown.empty());
      EXPECT_EQ(dialogs_.shown.back().text, "All requested games have been played.");
    });
    store::LoadSchedule();
  }

  // The batter of `clubs` with the most hits in the replay season.
  static std::pair<int, std::string> BestHitter(const std::vector<int>& clubs) {
    store::ReadLeaguePlayers();
    const store::LeaguePlayerTables& all = store::PlayerTables();
    int best = 0;
    int most = -1;
    for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
      const store::PlayerRecord& p = all.Players[static_cast<std::size_t>(n - 1)];
      if (std::ranges::find(clubs, p.Team) == clubs.end() || p.Pitching[2].G > 0) continue;
      const int hits = p.Batting(2, 1).H + p.Batting(2, 2).H;
      if (hits > most) {
        most = hits;
        best = n;
      }
    }
    return {best, best == 0 ? std::string() : all.Players[static_cast<std::size_t>(best - 1)].LastName.Str()};
  }

  // Organize > Transactions: the best hitter of `from` traded to `to`, his
  // statistics with the new club set to zero or kept.
  Traded Trade(int from, int to, bool zero) { return TradePlayer(BestHitter({from}).first, to, zero); }

  // Organize > Transactions: player `number`, who has played, traded from
  // his club to `to`.
  Traded TradePlayer(int number, int to, bool zero) {
    EXPECT_NE(number, 0);
    store::ReadLeaguePlayers();
    const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(number);
    Traded traded{p.LastName.Str(), p.FirstName.Str(), p.Team, to, zero, p.BattingExtra[2].G};
    EXPECT_GT(traded.GamesBefore, 0) << traded.Last << " has played";
    const int from = traded.From;
    FromMainMenu("MasterTransactions", [&](QWidget* window) {
      auto* teams = window->findChild<QListWidget*>("TeamList");
      const QList<QListWidgetItem*> city =
          teams->findItems(QString::fromStdString(store::Teams(from).City.Str()), Qt::MatchExactly);
      ASSERT_EQ(city.size(), 1);
      teams->setCurrentItem(city.front());
      emit teams->itemClicked(city.front());
      auto* players = window->findChild<QListWidget*>("PlayerList");
      QListWidgetItem* row = nullptr;
      for (int r = 0; r < players->count(); ++r) {
        const QString text = players->item(r)->text();
        if (text.contains(QString::fromStdString(traded.Last)) && text.contains(QString::fromStdString(traded.First))) {
          row = players->item(r);
        }
      }
      ASSERT_NE(row, nullptr) << traded.Last;
      players->setCurrentItem(row);
      emit players->itemClicked(row);
      dialogs_.yesNoAnswers = {true, zero};
      dialogs_.shown.clear();
      bool asked = false;
      platform::ActOnNextModal([&](QWidget* trade) {
        EXPECT_EQ(trade->objectName(), "BBTRADEPLAYER");
        auto* list = trade->findChild<QListWidget*>("TEAMlist");
        const QList<QListWidgetItem*> target =
            list->findItems(QString::fromStdString(store::Teams(to).City.Str()), Qt::MatchExactly);
        ASSERT_EQ(target.size(), 1);
        list->setCurrentItem(target.front());
        trade->findChild<QPushButton*>("TradeCommand")->click();
        if (trade->isVisible()) trade->hide();
      });
      window->findChild<QPushButton*>("TradeCommand")->click();
      for (const auto& shown : dialogs_.shown) {
        asked = asked || shown.text == "Would you like to set statistics with the new team to zero?";
      }
      EXPECT_TRUE(asked);
      window->findChild<QPushButton*>("OkCommand")->click();
    });
    return traded;
  }

  // Two of the best hitters traded, one in each league, the clubs' roster
  // tools run, then days in which both play for their new clubs; the
  // schedule window closed each time.
  std::vector<Traded> TradeAndPlay() {
    store::LoadSchedule();
    const std::vector<int> dates = DatesFrom(FirstUnplayedDate());
    EXPECT_GT(dates.size(), static_cast<std::size_t>(kDaysBeforeTrades + kDaysAfterTrades));
    PlaySchedule(dates[kDaysBeforeTrades - 1]);
    std::vector<Traded> traded;
    for (const int league : {1, 2}) {
      const std::vector<int> clubs = LeagueClubs(league);
      EXPECT_GE(clubs.size(), 2u);
      const int best = BestHitter(clubs).first;
      EXPECT_NE(best, 0);
      if (best == 0) return traded;
      const int from = store::PlayerTables().Players[static_cast<std::size_t>(best - 1)].Team;
      const int to = from == clubs[0] ? clubs[1] : clubs[0];
      traded.push_back(Trade(from, to, league == 1));
    }
    RedoDepthChartsAndLineups();
    PlaySchedule(dates[kDaysBeforeTrades + kDaysAfterTrades - 1]);
    return traded;
  }

  // The Coach and GM dashboard's roster tools for every club: the position
  // depth charts made again and the saved lineups erased.
  void RedoDepthChartsAndLineups() {
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* dashboard) {
      opened = true;
      EXPECT_EQ(dashboard->objectName(), "BbGeneralManagerDashboard");
      for (const char* check : {"PositionDepthChartCheck", "EraseSavedLineupsCheck"}) {
        auto* box = dashboard->findChild<QCheckBox*>(check);
        ASSERT_NE(box, nullptr) << check;
        box->setChecked(true);
      }
      dashboard->findChild<QComboBox*>("ApplyCoachingToolsList")->setCurrentIndex(0);
      dashboard->findChild<QPushButton*>("ExecuteRosterManagementCommand")->click();
      dashboard->findChild<QPushButton*>("ExitCommand")->click();
      if (dashboard->isVisible()) dashboard->hide();
    });
    main_->findChild<QAbstractButton*>("MainCommand(3)")->click();
    platform::ActOnNextModal({});
    EXPECT_TRUE(opened);
    shell::ActivateBBMAIN();
  }

  // The games the traded player has played for his new club, from the
  // player file.
  static int GamesWithNewClub(const Traded& t) {
    store::ReadLeaguePlayers();
    store::LeaguePlayerTables& all = store::PlayerTables();
    for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
      const store::PlayerRecord& p = all.LeaguePlayers(n);
      if (p.LastName.Str() == t.Last && p.FirstName.Str() == t.First && p.Team == t.To) {
        return p.BattingExtra[2].G - (t.Zeroed ? 0 : t.GamesBefore);
      }
    }
    return 0;
  }

  // The traded player's combined line in the player tables the opening
  // screen built: its number, 0 when there is none.
  static int CombinedLineOf(const Traded& t) {
    const store::LeaguePlayerTables& all = store::PlayerTables();
    const store::ComboTables& combos = store::Combos();
    for (int n = 1; n <= all.LeaguePlayerCount && n < static_cast<int>(all.Players.size()) + 1; ++n) {
      const store::PlayerRecord& p = all.Players[static_cast<std::size_t>(n - 1)];
      if (p.LastName.Str() == t.Last && p.FirstName.Str() == t.First && !combos.ComboTeamText(n).empty()) return n;
    }
    return 0;
  }

  // The combined line's team text: both clubs' abbreviations.
  static bool NamesBothClubs(const std::string& text, const Traded& t) {
    return text.find(store::Teams(t.From).Abbreviation.Str()) != std::string::npos &&
           text.find(store::Teams(t.To).Abbreviation.Str()) != std::string::npos && text.find('-') != std::string::npos;
  }

  // The main window open on the league, no fault told, and each traded
  // player's combined line, naming both his clubs, in the tables it built:
  // the lines' numbers by last name.
  std::map<std::string, int> ExpectOpenWithCombinedLines(const std::vector<Traded>& traded) {
    for (const auto& shown : dialogs_.shown) EXPECT_NE(shown.title, "League") << shown.text;
    EXPECT_TRUE(main_->isVisible());
    EXPECT_FALSE(main_->findChild<QLabel*>("NoTeamsLabel")->isVisible());
    std::map<std::string, int> lines;
    for (const Traded& t : traded) {
      const int n = CombinedLineOf(t);
      EXPECT_NE(n, 0) << t.Last << " has a combined line";
      EXPECT_TRUE(NamesBothClubs(store::Combos().ComboTeamText(n), t)) << store::Combos().ComboTeamText(n);
      lines[t.Last] = n;
    }
    return lines;
  }

  // The leader board's batting view, the replay season, each traded
  // player's primary position and the longest secondary lists: his
  // combined line is listed with both clubs.
  void ExpectOnTheLeaderBoard(const std::vector<Traded>& traded, const std::map<std::string, int>& lines) {
    for (const Traded& t : traded) {
      bool opened = false;
      platform::ActOnNextModal([&](QWidget* board) {
        opened = true;
        board->findChild<QTabBar*>("SSTab1")->setCurrentIndex(reports::kBattingView);
        auto* statistics = board->findChild<QComboBox*>("Zlist");
        statistics->setCurrentIndex(statistics->findText("Replay Stats"));
        auto* positions = board->findChild<QComboBox*>("PrimaryPositionList");
        positions->setCurrentIndex(reports::LeaderPrimaryPosition(lines.at(t.Last)) - 1);
        auto* secondary = board->findChild<QComboBox*>("SubList");
        secondary->setCurrentIndex(secondary->count() - 1);
        QApplication::processEvents();
        std::vector<QTableView*> grids{board->findChild<QTableView*>("BattingGrid")};
        for (int k = 0; k < reports::kBattingCategories; ++k) {
          grids.push_back(board->findChild<QTableView*>(QString("BatSubGrid(%1)").arg(k)));
        }
        bool listed = false;
        for (QTableView* grid : grids) {
          ASSERT_NE(grid, nullptr);
          for (int r = 0; r < grid->model()->rowCount(); ++r) {
            const std::string row = reports::Cell(grid, r).toStdString();
            listed = listed || (row.find(t.Last) != std::string::npos && NamesBothClubs(row, t));
          }
        }
        EXPECT_TRUE(listed) << t.Last << " with both clubs on the leader board";
        test::SaveWindowShots(*board, "leaders_" + t.Last);
        board->hide();
      });
      auto* leaders = main_->findChild<QAbstractButton*>("MainCommand(8)");
      ASSERT_EQ(leaders->text(), "Leaders");
      QTest::mouseClick(leaders, Qt::LeftButton);
      platform::ActOnNextModal({});
      EXPECT_TRUE(opened);
      shell::ActivateBBMAIN();
    }
  }

  // The snapshot's player views: each combined line is listed, with both clubs.
  void ExpectInTheSnapshot(const std::vector<Traded>& traded, const std::map<std::string, int>& lines) {
    std::set<std::string> seen;
    auto* views = main_->findChild<QComboBox*>("LeaderPictureList");
    for (const char* view : {"Snapshot", "Leaders", "Batting", "Home Runs"}) {
      const int index = views->findText(view);
      ASSERT_GE(index, 0) << view;
      emit views->activated(index);
      QApplication::processEvents();
      const shell::SnapshotPanel& panel = shell::Panel();
      for (std::size_t i = 1; i < panel.Labels.size(); ++i) {
        const shell::PanelLabel& label = panel.Labels[i];
        if (!label.Visible || label.Kind != shell::LinkKind::PlayerCard) continue;
        for (const Traded& t : traded) {
          if (label.Number == lines.at(t.Last) && NamesBothClubs(label.Caption, t)) seen.insert(t.Last);
        }
      }
      test::SaveWindowShots(*main_, std::string("snapshot_") + view);
    }
    for (const Traded& t : traded) EXPECT_TRUE(seen.contains(t.Last)) << t.Last << " in the snapshot";
  }

  void ExpectWholeFiles(const fs::path& folder) {
    EXPECT_EQ(test::PartRecordFiles(folder), std::vector<std::string>{}) << folder;
  }
};

}  // namespace zephra::season
