/*
 * Checks that each view of the leader board lists its own leaders and that a click on a row opens
 * the card of the player shown there. The lists behind the grids live in the shared Board() state,
 * and the main leader list is filled anew by different views, so the tests note the expected
 * player before a step that may replace it. The card is modal: its callback is registered first,
 * then the row is clicked. Printing and a traded player's combined line are covered with the same
 * helpers.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gamescreen/substitutions/substitution_state.h"
#include "reports/leader_boards/awards/award_races.h"
#include "reports/leader_boards/board_state.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "reports/windows/leader_board_window_test.h"
#include "shell/windows/main_window.h"
#include "store/basics/report_file.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/demo_league.h"
#include "teams/transactions/trade.h"

namespace zephra::reports {
namespace {

// Clicks row `row` (0 the first leader) of a grid.
void ClickRow(QTableView* grid, int row) {
  // The rectangle is in viewport coordinates, so the viewport gets the click. Grid rows count from
  // 0 but leader ranks from 1: row 2 is compared with Player(3).
  const QRect rect = grid->visualRect(grid->model()->index(row, 0));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
}

// Opens the next card, notes the leader it shows and its tab, and closes it.
struct CardSeen {
  // The starting values mean that no card came up; a tab of -1 also stands for a card without the
  // tab widget.
  bool opened = false;
  int player = 0;
  int tab = -1;
};
// Must be called before the click that opens the card. It keeps a reference, so `seen` has to live
// until the card has closed. Closing the card in the callback lets the click return.
void ExpectCard(CardSeen& seen) {
  platform::ActOnNextModal([&seen](QWidget* card) {
    seen.opened = card->objectName() == "BBPLAYER";
    // The player number comes from the shared substitution state, not from the text on the card.
    seen.player = gamescreen::Substitutions().PlayerWindow.LeaderPlayerNumber;
    if (auto* tabs = card->findChild<QTabWidget*>("SSTab1")) seen.tab = tabs->currentIndex();
    card->close();
  });
}

// Unlike a catcher that holds the last report only, this one keeps each report with its kind, so a
// test can also check how many were shown. It must be alive while the board prints.
class ReportCatcher : public ReportDisplay {
 public:
  ReportCatcher() { InstallReportDisplay(this); }
  ~ReportCatcher() override { InstallReportDisplay(nullptr); }
  void ShowReportModal() override {
    std::vector<std::string> lines;
    store::AppendTextFileLines(store::Folders().LeagueFolder / store::kReportFile, lines);
    shown.push_back({Report().ReportKind, lines});
  }
  std::vector<std::pair<std::string, std::vector<std::string>>> shown;
};

class LeaderBoardLeadersTest : public LeaderBoardWindowTest {
 protected:
  // Runs `look` while the board is up and then closes it, so `look` must leave the board open. A
  // failed ASSERT inside `look` returns from `look` alone, and the board is still closed. The main
  // window is destroyed on return, so later checks may use only values copied out.
  void Open(const std::function<void(QWidget*)>& look) {
    shell::BBMAIN main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    shell::ActivateBBMAIN();
    OpenFromBar(main, [&look](QWidget* board) {
      look(board);
      QTest::mouseClick(board->findChild<QAbstractButton*>("Command2"), Qt::LeftButton);
    });
  }
};

TEST_F(LeaderBoardLeadersTest, ClickOnALeaderOpensHisCardAndTheBoardComesBackUnchanged) {
  Open([](QWidget* board) {
    ASSERT_EQ(board->findChild<QTabBar*>("SSTab1")->currentIndex(), 0);
    board->resize(board->width() - 120, board->height() - 90);
    auto* grid = board->findChild<QTableView*>("BattingGrid");
    ASSERT_GE(grid->model()->rowCount(), 3);
    // Rank and rows are copied before the click, so a list changed by the card cannot match
    // itself.
    const int third = Board().LeaderPlayers.Player(3);
    const std::vector<std::string> rows = Board().BattingGridRows;
    int resets = 0;
    // Counting resets also catches a view that is rebuilt with the very same rows, which the
    // comparison of rows would miss.
    QObject::connect(grid->model(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    CardSeen seen;
    ExpectCard(seen);
    ClickRow(grid, 2);
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.player, third);
    EXPECT_EQ(seen.tab, 0);
    EXPECT_EQ(resets, 0) << "closing the card recomputes no view";
    EXPECT_EQ(Board().BattingGridRows, rows);
    EXPECT_TRUE(grid->isVisible());

    // A fielding category opens its own leader at that rank.
    board->findChild<QTabBar*>("SSTab1")->setCurrentIndex(kFieldingView);
    board->findChild<QTabBar*>("FieldingTab")->setCurrentIndex(5);  // "SS"
    auto* putouts = board->findChild<QTableView*>("FieldSubGrid(1)");
    ASSERT_TRUE(putouts->isVisible());
    ASSERT_GE(putouts->model()->rowCount(), 2);
    CardSeen second;
    ExpectCard(second);
    ClickRow(putouts, 1);
    EXPECT_TRUE(second.opened);
    EXPECT_EQ(second.player, Board().FieldSubLeaders[1].Player(2));
    // The two second-ranked players must differ; otherwise a click that looked in the main list by
    // mistake would pass too.
    EXPECT_NE(second.player, Board().LeaderPlayers.Player(2));
  });
}

TEST_F(LeaderBoardLeadersTest, PitchingFieldingAndAwardViewsShowTheirLeaders) {
  Open([](QWidget* board) {
    auto* tabs = board->findChild<QTabBar*>("SSTab1");
    tabs->setCurrentIndex(kPitchingView);
    auto* pitching = board->findChild<QTableView*>("PitchingGrid");
    ASSERT_TRUE(pitching->isVisible());
    EXPECT_EQ(pitching->model()->headerData(0, Qt::Horizontal).toString().toStdString(),
              "   Pitching                     ERA  W  L   G CG SH SV    IP GS   H   R  ER HR  BB   K");
    EXPECT_GT(pitching->model()->rowCount(), 5);
    EXPECT_TRUE(board->findChild<QTableView*>("PitchSubGrid(11)")->isVisible());
    // Sub-grid 11 is the last of this view's boxes checked, and 12 must stay hidden.
    EXPECT_FALSE(board->findChild<QTableView*>("PitchSubGrid(12)")->isVisible());
    EXPECT_TRUE(board->findChild<QLabel*>("PitcherLeaderImage(0)")->isVisible());
    EXPECT_FALSE(board->findChild<QTableView*>("BattingGrid")->isVisible());

    tabs->setCurrentIndex(kFieldingView);
    auto* positions = board->findChild<QTabBar*>("FieldingTab");
    ASSERT_TRUE(positions->isVisible());
    // Box 9 belongs to tab 1 alone among these cases and box 11 to tab 7 alone. The order matters:
    // moving from 1 to 7 to 3 shows that each box is hidden again after it was visible.
    const struct {
      int tab;
      bool passedBalls;
      bool robbed;
    } cases[] = {{1, true, false}, {7, false, true}, {3, false, false}};
    for (const auto& c : cases) {
      positions->setCurrentIndex(c.tab);
      auto* grid = board->findChild<QTableView*>("FieldingGrid");
      EXPECT_TRUE(grid->model()->headerData(0, Qt::Horizontal).toString().startsWith("   Fielding: "));
      EXPECT_EQ(board->findChild<QTableView*>("FieldSubGrid(9)")->isVisible(), c.passedBalls) << c.tab;
      EXPECT_EQ(board->findChild<QTableView*>("FieldSubGrid(11)")->isVisible(), c.robbed) << c.tab;
    }

    tabs->setCurrentIndex(kMvpView);
    auto* mvp = board->findChild<QTableView*>("MVPGrid");
    auto* quillon = board->findChild<QTableView*>("QuillonGrid");
    ASSERT_TRUE(mvp->isVisible());
    ASSERT_TRUE(quillon->isVisible());
    EXPECT_EQ(mvp->model()->rowCount(), 100);
    // The first row of each race must end with the score 100.0.
    EXPECT_TRUE(Cell(mvp, 0).endsWith("100.0"));
    EXPECT_TRUE(Cell(quillon, 0).endsWith("100.0"));
    for (int k = 0; k < 15; ++k) {
      EXPECT_TRUE(board->findChild<QLabel*>(QString("MvpImage(%1)").arg(k))->isVisible()) << k;
      EXPECT_TRUE(board->findChild<QLabel*>(QString("QuillonImage(%1)").arg(k))->isVisible()) << k;
    }
    CardSeen seen;
    ExpectCard(seen);
    ClickRow(quillon, 0);
    // Entry 0 of the award rows is no grid row, so the first row clicked is entry 1.
    EXPECT_EQ(seen.player, Board().QuillonGridRows[1].Player);
  });
}

TEST_F(LeaderBoardLeadersTest, ViewPrintWritesTheCheckedBoardsAndClicksStillOpenTheViewsLeaders) {
  ReportCatcher reports;
  store::Setup().ReportStyleChoice = 0;  // reports in the report window
  store::SaveSetupFile();
  Open([](QWidget* board) {
    auto* tabs = board->findChild<QTabBar*>("SSTab1");
    tabs->setCurrentIndex(kFieldingView);
    tabs->setCurrentIndex(kPitchingView);
    // Taken before printing, because the fielding boards printed later overwrite the main list
    // this number comes from.
    const int eraLeader = Board().LeaderPlayers.Player(1);
    board->findChild<QCheckBox*>("PitchingCheck")->setChecked(true);
    board->findChild<QCheckBox*>("FieldingCheck")->setChecked(true);
    QTest::mouseClick(board->findChild<QAbstractButton*>("BuildViewCommand"), Qt::LeftButton);
    EXPECT_EQ(board->findChild<QTabBar*>("FieldingTab")->currentIndex(), 8) << "printing ends on right field";
    // The printed fielding boards refilled the shared main list last.
    CardSeen seen;
    ExpectCard(seen);
    ClickRow(board->findChild<QTableView*>("PitchingGrid"), 0);
    // The click must follow the pitching view on screen, not whatever the main list was last
    // filled with.
    EXPECT_EQ(seen.player, eraLeader);
  });
  // Both checked boards go into one report, not one report each.
  ASSERT_EQ(reports.shown.size(), 1u);
  EXPECT_EQ(reports.shown[0].first, "LEADERS");
  const std::vector<std::string>& lines = reports.shown[0].second;
  ASSERT_GT(lines.size(), 4u);
  EXPECT_EQ(lines[0], "    Zephra Leader Boards");
  EXPECT_EQ(lines[2], "   Pitching                     ERA  W  L   G CG SH SV    IP GS   H   R  ER HR  BB   K");
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.starts_with("   Fielding: RF "); }));
}

// A batter traded after the first days who then plays for his new club has
// a combined line past the player file's records; a click on it in the MVP
// race opens his card with that line.
TEST_F(LeaderBoardLeadersTest, ATradedPlayersCombinedLineOpensHisCard) {
  constexpr int kFrom = 1;
  int to = 0;
  // Takes the first other team of league 1. The loop runs on, but `to` is set only while it is
  // still 0.
  for (const int t : store::kTeamNumbers) {
    if (to == 0 && t > kFrom && store::Teams(t).InLeague == 1 && store::TeamLeagueByNumber(t) == 1) to = t;
  }
  ASSERT_NE(to, 0);
  test::LoadTeamIntoSide(1, kFrom);
  int slot = 0;
  int most = 0;
  for (int s = 1; s <= store::kRosterSlots; ++s) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(1, s);
    const int atBats = p.Batting(2, 1).AB + p.Batting(2, 2).AB;
    // The man with the most at-bats among those who have not pitched is the likeliest to play
    // again after the trade. As `most` starts at 0, a man without an at-bat is never taken, and
    // slot 0 means that nobody was found.
    if (store::IsTeamPlayer(1, s) && p.Pitching[2].G == 0 && atBats > most) {
      most = atBats;
      slot = s;
    }
  }
  ASSERT_NE(slot, 0);
  // Copied now, because the trade and the games that follow may change the side's record.
  const std::string name = store::Sides().SidePlayers(1, slot).LastName.Str();
  teams::MarkForTrade(kFrom, {slot});
  // The answers must be queued before the trade asks its questions.
  dialogs_.yesNoAnswers = {true, true};
  ASSERT_TRUE(teams::TradeMarkedPlayers(to));
  // Counted after the trade, so that record `files` is the last in the player file, checked below
  // as his line with the new club.
  const int files = store::CountLeaguePlayers();
  ASSERT_GT(test::MarkFirstScheduledDays(kDays + 4), 0);
  test::PlayMarkedGames(241);
  ASSERT_GT(store::ReadPlayer(files).BattingExtra[2].G, 0) << name << " played for his new club";

  Open([&](QWidget* board) {
    board->findChild<QComboBox*>("Zlist")->setCurrentIndex(1);  // "Replay Stats"
    int combined = 0;
    // Combined lines exist only in the loaded tables, behind the file's records. With 800 records
    // in the file, the search would start at 801.
    for (int n = files + 1; n <= store::PlayerTables().LeaguePlayerCount; ++n) {
      if (store::PlayerTables().LeaguePlayers(n).LastName.Str() == name) combined = n;
    }
    ASSERT_NE(combined, 0) << "the board lists his combined line";
    // Only the men of his race position run, so his line is among the 100.
    board->findChild<QComboBox*>("PrimaryPositionList")->setCurrentIndex(MvpRacePosition(combined) - 1);
    board->findChild<QTabBar*>("SSTab1")->setCurrentIndex(kMvpView);
    auto* mvp = board->findChild<QTableView*>("MVPGrid");
    const std::vector<AwardRow>& rows = Board().MvpGridRows;
    const auto at = std::find_if(rows.begin(), rows.end(), [combined](const AwardRow& r) { return r.Player == combined; });
    ASSERT_NE(at, rows.end());
    std::string shownName;
    int shownTeam = 0;
    // This test needs the name on the card and the team of the loaded record, which ExpectCard
    // does not note, so it registers its own callback and copies both before closing the card.
    platform::ActOnNextModal([&](QWidget* card) {
      shownName = card->findChild<QLabel*>("PLAYERLABEL")->text().toStdString();
      shownTeam = store::Sides().SidePlayers(1, 1).Team;
      card->close();
    });
    // Entry 0 is not shown, so a player found at entry 1 stands in grid row 0.
    ClickRow(mvp, static_cast<int>(at - rows.begin()) - 1);
    EXPECT_NE(shownName.find(name), std::string::npos) << shownName;
    // A combined line carries a team number above the real teams, which tells it from the line of
    // a single club.
    EXPECT_GT(shownTeam, store::kMaxTeamNumber) << "his combined line, not an empty record";
    EXPECT_EQ(store::PlayerTables().LeaguePlayers(combined).LastName.Str(), name) << "the lists keep him";
  });
}

}  // namespace
}  // namespace zephra::reports
