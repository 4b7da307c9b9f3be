#include "traded_players_road.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/deadline.h"

// Regulars of two clubs traded for each other through the program's
// windows, as a user trades for the player his club needs: each takes his
// place in his new club's lineup, and the player database lists his rows
// as the way he was traded gives them.
namespace zephra::season {
namespace {

constexpr int kCatcher = 2;
constexpr int kThirdBase = 5;
constexpr int kShortstop = 6;

// A row of the player database: its team text and games.
using DatabaseRow = std::pair<std::string, int>;

std::string Abbreviation(int club) { return store::Teams(club).Abbreviation.Str(); }

class TradedRegularsTest : public TradedPlayersRoadTest {
 protected:
  // The club's regular at `position`: the position player with the most
  // real-season games there.
  static int RegularAt(int club, int position) {
    store::ReadLeaguePlayers();
    store::LeaguePlayerTables& all = store::PlayerTables();
    int regular = 0;
    int most = 0;
    for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
      const store::PlayerRecord& p = all.LeaguePlayers(n);
      if (p.Team != club || p.Pitching[1].G > 0 || p.Fielding(position, 1).G <= most) continue;
      most = p.Fielding(position, 1).G;
      regular = n;
    }
    return regular;
  }

  // Each club's regular at `position` traded to the other club, each with
  // his own answer to the question of zeroing his statistics.
  void Swap(int first, int second, int position, bool firstZeroed, bool secondZeroed) {
    const int a = RegularAt(first, position);
    const int b = RegularAt(second, position);
    swapped_.push_back(TradePlayer(a, second, firstZeroed));
    swapped_.push_back(TradePlayer(b, first, secondZeroed));
    for (const int club : {first, second}) clubGamesAtTrade_[club] = ClubGames(club);
  }

  // The games the club has played.
  static int ClubGames(int club) {
    store::LoadLeagueTeams();
    return store::Teams(club).Wins + store::Teams(club).Losses;
  }

  // After a few days, the third basemen of two clubs of the first league
  // and the catchers of two clubs of the second league traded for each
  // other, and two shortstops across the leagues; then days of games, and
  // one more player traded who plays no more.
  void TradeRegularsAndPlay() {
    store::LoadSchedule();
    const std::vector<int> dates = DatesFrom(FirstUnplayedDate());
    ASSERT_GT(dates.size(), static_cast<std::size_t>(kDaysBeforeTrades + kDaysAfterTrades));
    PlaySchedule(dates[kDaysBeforeTrades - 1]);
    const std::vector<int> one = LeagueClubs(1);
    const std::vector<int> two = LeagueClubs(2);
    ASSERT_GE(one.size(), 3u);
    ASSERT_GE(two.size(), 4u);
    Swap(one[0], one[1], kThirdBase, false, true);
    Swap(two[0], two[1], kCatcher, true, false);
    Swap(one[2], two[2], kShortstop, true, true);
    PlaySchedule(dates[kDaysBeforeTrades + kDaysAfterTrades - 1]);
    unplayed_ = Trade(two[3], two[0], false);
  }

  // The rows the player database lists for the player, the replay season
  // chosen: the Database button, "Replay", his name typed in.
  std::vector<DatabaseRow> DatabaseRows(const Traded& t) {
    std::vector<DatabaseRow> rows;
    platform::ActOnNextModal([&](QWidget* window) {
      auto* stats = window->findChild<QComboBox*>("Zlist");
      stats->setCurrentIndex(stats->findText("Replay"));
      window->findChild<QLineEdit*>("SearchText")->setText(QString::fromStdString(t.Last + "," + t.First));
      QApplication::processEvents();
      QTableView* header = window->findChild<QTableView*>("HeaderDataGrid");
      int games = -1;
      for (int c = 0; c < header->model()->columnCount(); ++c) {
        if (header->model()->headerData(c, Qt::Horizontal).toString().trimmed() == "G") games = c;
      }
      EXPECT_GE(games, 0) << "a games column";
      QTableView* grid = window->findChild<QTableView*>("DATAgrid");
      for (int r = 0; r < grid->model()->rowCount() && games >= 0; ++r) {
        rows.emplace_back(grid->model()->index(r, 2).data().toString().trimmed().toStdString(),
                          grid->model()->index(r, games).data().toInt());
      }
      test::SaveWindowShots(*window, "database_" + t.Last);
      window->findChild<QLineEdit*>("SearchText")->clear();
      window->findChild<QAbstractButton*>("EXITCommand")->click();
    });
    // The window belongs to the active window: the main window, clicked.
    main_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(main_.get()));
    QTest::mouseClick(main_->findChild<QAbstractButton*>("MainCommand(9)"), Qt::LeftButton);
    platform::ActOnNextModal({});
    shell::ActivateBBMAIN();
    std::ranges::sort(rows);
    return rows;
  }

  // The rows his trade gives: his old club's line and, with his statistics
  // started from zero, his new club's; a combined line for two clubs of one
  // league, the lower-numbered record's (the old club's) first; kept
  // statistics make his new club's record the combined line, its own club
  // first.
  static std::vector<DatabaseRow> ExpectedRows(const Traded& t, int after) {
    const std::string from = Abbreviation(t.From);
    const std::string to = Abbreviation(t.To);
    const bool oneLeague = store::TeamLeagueByNumber(t.From) == store::TeamLeagueByNumber(t.To);
    std::vector<DatabaseRow> rows{{from, t.GamesBefore}};
    if (t.Zeroed) {
      rows.emplace_back(to, after);
      if (oneLeague) rows.emplace_back(from + "-" + to, t.GamesBefore + after);
    } else {
      rows.emplace_back(to + "-" + from, t.GamesBefore + after);
    }
    std::ranges::sort(rows);
    return rows;
  }

  std::vector<Traded> swapped_;
  std::map<int, int> clubGamesAtTrade_;
  Traded unplayed_;
};

TEST_F(TradedRegularsTest, EachTakesHisPlaceInHisNewClubsLineup) {
  const test::Deadline deadline(std::chrono::seconds{240});
  TradeRegularsAndPlay();
  ASSERT_EQ(swapped_.size(), 6u);
  for (const Traded& t : swapped_) {
    const int clubGames = ClubGames(t.To) - clubGamesAtTrade_[t.To];
    ASSERT_GT(clubGames, 1);
    EXPECT_GE(2 * GamesWithNewClub(t), clubGames)
        << t.Last << " in " << clubGames << " games of " << store::Teams(t.To).City.Str();
  }
}

TEST_F(TradedRegularsTest, TheDatabaseListsTheRowsOfEachWayOfTrading) {
  const test::Deadline deadline(std::chrono::seconds{240});
  TradeRegularsAndPlay();
  ASSERT_EQ(swapped_.size(), 6u);
  std::vector<std::pair<Traded, int>> traded{{unplayed_, 0}};
  for (const Traded& t : swapped_) traded.emplace_back(t, GamesWithNewClub(t));
  for (const auto& [t, after] : traded) {
    EXPECT_EQ(DatabaseRows(t), ExpectedRows(t, after)) << t.Last << " from " << Abbreviation(t.From) << " to "
                                                       << Abbreviation(t.To) << (t.Zeroed ? ", zeroed" : ", kept");
  }
}

TEST_F(TradedRegularsTest, APlayerWithAsManyGamesForEachClubHasHisCombinedLine) {
  const test::Deadline deadline(std::chrono::seconds{240});
  store::LoadSchedule();
  const std::vector<int> dates = DatesFrom(FirstUnplayedDate());
  ASSERT_GT(dates.size(), 20u);
  PlaySchedule(dates[kDaysBeforeTrades - 1]);
  const std::vector<int> one = LeagueClubs(1);
  Swap(one[0], one[1], kThirdBase, true, true);
  // Day by day until one of them has played for his new club as often as
  // for his old one.
  const Traded* even = nullptr;
  for (std::size_t day = kDaysBeforeTrades; day < 20 && even == nullptr; ++day) {
    PlaySchedule(dates[day]);
    for (const Traded& t : swapped_) {
      if (GamesWithNewClub(t) == t.GamesBefore) even = &t;
    }
  }
  ASSERT_NE(even, nullptr);
  const std::string from = Abbreviation(even->From);
  const std::string to = Abbreviation(even->To);
  const int games = even->GamesBefore;
  std::vector<DatabaseRow> rows{{from, games}, {to, games}, {from + "-" + to, 2 * games}};
  std::ranges::sort(rows);
  EXPECT_EQ(DatabaseRows(*even), rows) << even->Last;
}

}  // namespace
}  // namespace zephra::season
