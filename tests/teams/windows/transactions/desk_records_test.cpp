#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "exchange/files/exchange_files_state.h"
#include "exchange/files/export/export_marks.h"
#include "exchange/files/export/game_export.h"
#include "game/state.h"
#include "loading/team_load.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/main_window.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/windows/roster_screen_league.h"
#include "support/demo_league.h"
#include "support/files/field_offsets.h"
#include "support/files/league_changes.h"
#include "support/fixtures/data_tree_test.h"
#include "support/windows/modal_route.h"
#include "support/windows/program_restart.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "teams/draft/draft_order.h"

// The transactions list opened from the main window on a league that has
// played its first days: looking at the clubs changes no record, and two
// clubs of one city are told apart in its list and in the trade window's.
namespace zephra::teams {
namespace {

using test::Find;
constexpr auto& Expect = test::ExpectWindow;

constexpr int kUpcomingGamesView = 2;  // the opening screen's "Upcoming Games"

class DeskRecordsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenDemoLeagueForTheRosterScreen(drive_);
    league_ = store::Folders().LeagueFolder;
  }

  // The first days played, their pitchers' last outings kept in their
  // records; every club loaded and saved once, so the one-time repairs of a
  // club's first load lie before the comparison; then a new run.
  void PlayFirstDays() {
    store::LoadSchedule();
    ASSERT_GT(test::MarkFirstScheduledDays(3), 0);
    test::PlayMarkedGames(226);
    for (int team : LeagueTeamOrder()) {
      loading::LoadTeam(team, 1);
      loading::SaveTeam(1);
    }
    test::StartProgramAgain();
  }

  // Pitchers of the team whose record keeps a pitch count of his last outing.
  static int RestingPitchers(int team) {
    int resting = 0;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const int number = store::Teams(team).Roster[slot];
      if (number > 0 && store::ReadPlayer(number).RecentPitchCounts[1] > 0) ++resting;
    }
    return resting;
  }

  // The four recent pitch counts of every record of a player file's bytes.
  static std::string RecentPitchCountBytes(const std::string& players) {
    store::PlayerRecord layout;
    const std::size_t offset = test::OffsetsOf(layout).Of(&layout.RecentPitchCounts[1]);
    std::string counts;
    for (std::size_t at = 0; at + store::kPlayerRecordLength <= players.size(); at += store::kPlayerRecordLength) {
      counts += players.substr(at + offset, sizeof(layout.RecentPitchCounts));
    }
    return counts;
  }

  // Pitchers with replay games but no batting game (a designated-hitter
  // league's) whose extended record keeps outs at position 1.
  static int PitchersWhoNeverBatted(const std::string& players2) {
    store::PlayerRecord2 layout;
    const std::size_t offset = test::OffsetsOf(layout).Of(&layout.OutsAtPosition(1, 2));
    int pitchers = 0;
    for (std::size_t number = 1; number * store::kPlayerRecord2Length <= players2.size(); ++number) {
      const store::PlayerRecord p = store::ReadPlayer(static_cast<int>(number));
      if (p.Pitching[2].G == 0 || p.BattingExtra[2].G != 0) continue;
      std::int16_t outs = 0;
      std::memcpy(&outs, players2.data() + (number - 1) * store::kPlayerRecord2Length + offset, sizeof(outs));
      if (outs > 0) ++pitchers;
    }
    return pitchers;
  }

  // The opening screen's "Upcoming Games", their probable starters shown.
  static void ShowUpcomingGames(shell::BBMAIN& main) {
    auto* view = Find<QComboBox>(&main, "StandingsPictureList");
    view->setCurrentIndex(kUpcomingGamesView);
    emit view->activated(kUpcomingGamesView);
    QApplication::processEvents();
  }

  // The transactions list from Organize > "Transactions And Roster Tools".
  static void OnTheDesk(shell::BBMAIN& main, const std::function<void(QWidget*)>& act) {
    Expect("BBTransactions", [&] { main.findChild<QAction*>("MasterTransactions")->trigger(); }, act);
  }

  static void ChooseRow(QListWidget* list, int row) {
    list->setCurrentRow(row);
    emit list->itemClicked(list->item(row));
  }

  std::filesystem::path league_;
};

// The opening screen's upcoming games load their clubs for the day of the
// game; the list, opened first in the run and then on another club, keeps
// every pitcher's last outing as the league holds it.
TEST_F(DeskRecordsTest, OpeningTheListAndChoosingAClubChangeNoRecord) {
  PlayFirstDays();
  shell::BBMAIN main;
  main.SetProgramEnd([] {});
  main.resize(1024, 740);
  main.show();
  shell::ActivateBBMAIN();
  ShowUpcomingGames(main);

  const std::vector<int> order = LeagueTeamOrder();
  ASSERT_GT(order.size(), 3U);
  const int resting = RestingPitchers(order[0]);
  ASSERT_GT(resting, 0) << "the first club pitched on the days played";
  ASSERT_GT(RestingPitchers(order[3]), 0);
  const test::LeagueFiles before = test::ReadLeagueFiles(league_);
  OnTheDesk(main, [&](QWidget* desk) {
    ChooseRow(Find<QListWidget>(desk, "TeamList"), 3);
    Find<QPushButton>(desk, "OkCommand")->click();
  });
  const test::LeagueFiles after = test::ReadLeagueFiles(league_);
  EXPECT_TRUE(after.at("BBPLAYER") == before.at("BBPLAYER"));
  for (const std::string& change : test::LeagueChanges(before, after)) ADD_FAILURE() << change;
  EXPECT_EQ(RestingPitchers(order[0]), resting);
}

// Another member's first days, imported through Import > "Games", the
// opening screen then showing the games to come, before the list is opened:
// the import posts the pitchers' outings, and the list keeps them.
TEST_F(DeskRecordsTest, AfterAnImportOpeningTheListAndChoosingAClubChangeNoRecord) {
  const std::filesystem::path member = folder_.Path() / "member";
  const std::filesystem::path outbox = folder_.Path() / "outbox";
  test::ResetProgramState();
  shell::ResetShellState();
  exchange::files::ResetExchangeFileState();
  narration::LoadNameTables();
  test::OpenShippedDemoLeague(member);
  store::LoadSchedule();
  ASSERT_GT(test::MarkFirstScheduledDays(3), 0);
  test::PlayMarkedGames(226);
  exchange::files::ClearExportMarks();
  const int played = store::League().GameScoreCount;
  for (int game = 1; game <= played; ++game) exchange::files::SetExportMark(game, exchange::files::kChosen);
  std::filesystem::create_directories(outbox);
  ASSERT_EQ(exchange::files::ExportGames(store::Folders().LeagueFolder, talk_, outbox, "From Sam").Written, played);

  test::ResetProgramState();
  shell::ResetShellState();
  exchange::files::ResetExchangeFileState();
  narration::LoadNameTables();
  test::OpenDemoLeagueCopy(drive_);
  test::MarkRosterHintsSeen();
  store::LoadSchedule();
  store::League().LeagueRules.AutoplayDisplayChoice = 0;
  store::Setup().ComputerGameMode = 0;
  std::filesystem::copy_file(outbox / "From Sam.BBX", league_ / "From Sam.BBX");
  shell::BBMAIN main;
  main.SetProgramEnd([] {});
  main.resize(1024, 740);
  main.show();
  shell::ActivateBBMAIN();
  // The first visits complete each club's records once (the clubs' first
  // loads of a fresh copy), before the import and the comparison; the games
  // to come shown first give the loads the days their fatigue counts from.
  ShowUpcomingGames(main);
  for (int visit = 1; visit <= 2; ++visit) {
    OnTheDesk(main, [&](QWidget* desk) {
      auto* list = Find<QListWidget>(desk, "TeamList");
      for (int row = 0; row < list->count(); ++row) ChooseRow(list, row);
      Find<QPushButton>(desk, "OkCommand")->click();
    });
  }
  Expect("BBIMPORTGAMES", [&] { main.findChild<QAction*>("ImportMenu(1)")->trigger(); }, [&](QWidget* window) {
    auto* view = Find<QTableView>(window, "ImportGrid");
    ASSERT_EQ(view->model()->rowCount(), 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
    Find<QPushButton>(window, "Command2")->click();
  });
  ASSERT_FALSE(dialogs_.shown.empty());
  ASSERT_EQ(dialogs_.shown.back().text,
            "Import Complete!\r" + std::to_string(played) + " games imported, 0 not imported.");
  ShowUpcomingGames(main);

  const std::vector<int> order = LeagueTeamOrder();
  const int resting = RestingPitchers(order[0]);
  ASSERT_GT(resting, 0) << "the import posted the first club's outings";
  const test::LeagueFiles before = test::ReadLeagueFiles(league_);
  ASSERT_GT(PitchersWhoNeverBatted(before.at("BBPLAYER2")), 0) << "the import posted innings without a turn at bat";
  OnTheDesk(main, [&](QWidget* desk) {
    ChooseRow(Find<QListWidget>(desk, "TeamList"), 3);
    Find<QPushButton>(desk, "OkCommand")->click();
  });
  const test::LeagueFiles after = test::ReadLeagueFiles(league_);
  EXPECT_EQ(RecentPitchCountBytes(after.at("BBPLAYER")), RecentPitchCountBytes(before.at("BBPLAYER")));
  EXPECT_TRUE(after.at("BBPLAYER") == before.at("BBPLAYER"));
  EXPECT_TRUE(after.at("BBPLAYER2") == before.at("BBPLAYER2"));
  for (const std::string& change : test::LeagueChanges(before, after)) {
    if (change.starts_with("BBPLAYER")) ADD_FAILURE() << change;
  }
  EXPECT_EQ(RestingPitchers(order[0]), resting);
}

// A club of another league's city beside the league's own: each row names
// its club's number in the list and in the trade window's, the records as
// they were.
TEST_F(DeskRecordsTest, TwoClubsOfOneCityAreToldApartInTheListAndTheTradeWindow) {
  const std::vector<int> order = LeagueTeamOrder();
  ASSERT_GT(order.size(), 2U);
  const int own = order[0];
  const int other = order[1];
  store::Teams(other).City = store::Teams(own).City.Str();
  store::WriteTeamRecord(other);
  const std::string city = store::Teams(own).City.Str();
  const QStringList both = {QString::fromStdString(city + " (Team " + std::to_string(own) + ")"),
                            QString::fromStdString(city + " (Team " + std::to_string(other) + ")")};
  const auto rowsOf = [](QListWidget* list) {
    QStringList rows;
    for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
    return rows;
  };

  shell::BBMAIN main;
  main.show();
  OnTheDesk(main, [&](QWidget* desk) {
    auto* list = Find<QListWidget>(desk, "TeamList");
    EXPECT_EQ(rowsOf(list).mid(0, 2), both);
    EXPECT_EQ(rowsOf(list).filter(QString::fromStdString(city)).size(), 2);
    auto* players = Find<QListWidget>(desk, "PlayerList");
    ASSERT_GT(players->count(), 0);
    ChooseRow(players, 0);
    Expect("BBTRADEPLAYER", [&] { Find<QPushButton>(desk, "TradeCommand")->click(); }, [&](QWidget* trade) {
      auto* clubs = Find<QListWidget>(trade, "TEAMlist");
      EXPECT_EQ(rowsOf(clubs).mid(0, 2), both);
      test::SaveWindowShots(*trade, "trade");
      Find<QPushButton>(trade, "Command1")->click();
    });
    test::SaveWindowShots(*desk, "two-cities");
    Find<QPushButton>(desk, "OkCommand")->click();
  });
  for (int team : {own, other}) {
    store::ReadTeamRecord(team);
    EXPECT_EQ(store::Teams(team).City.Str(), city) << "the rows' numbers are the list's alone";
  }
}

}  // namespace
}  // namespace zephra::teams
