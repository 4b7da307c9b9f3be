/*
 * Plays the first ten scheduled days of the demo league and then checks that a starting pitcher's
 * card shows the results. The test picks its pitcher from the store after the run, opens his card
 * from the roster grid, looks for values in the pitching tables and sorts the table of opponents
 * by clicking its heading strip. The season has to be run before the roster opens, because the
 * pitching lines being checked come from it. Roster and card are modal, so each is worked by a
 * callback registered just before it opens.
 */
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "season/autoplay/autoplay_run.h"
#include "shell/main_window.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/card/card_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/player_card/player_card_window.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

constexpr int kDays = 10;
constexpr int kPitchingTab = 1;
constexpr int kVsTeamTab = 3;
constexpr int kOpponentColumn = 1;
constexpr int kHitsAllowedColumn = 5;

// Opponents a pitcher has faced in the replay season.
int OpponentsFaced(int slot) {
  const store::PlayerRecord3& r = store::Sides().SidePlayers3(1, slot);
  int n = 0;
  // The entries count from 1, and an opponent counts once he has an at-bat against the pitcher:
  // at-bats of 4, 0 and 7 make two opponents.
  for (int e = 1; e <= store::kOpponentEntries; ++e) n += r.OppABAgainst[e] > 0 ? 1 : 0;
  return n;
}

// Whether a table shows any value outside its headings and row labels.
bool Filled(const QTableWidget* table, int firstRow) {
  // The caller chooses the first row, 1 to skip a heading row or 0 where the table has none.
  // Column 0 holds the row labels and is left out in either case; a cell without an item counts as
  // empty.
  for (int row = firstRow; row < table->rowCount(); ++row) {
    for (int col = 1; col < table->columnCount(); ++col) {
      if (table->item(row, col) != nullptr && !table->item(row, col)->text().isEmpty()) return true;
    }
  }
  return false;
}

// Returns the column's texts in shown order without the heading in row 0. Each cell below it must
// hold an item, since the pointer is used unchecked.
std::vector<QString> ColumnOf(const QTableWidget* table, int col) {
  std::vector<QString> cells;
  for (int row = 1; row < table->rowCount(); ++row) cells.push_back(table->item(row, col)->text());
  return cells;
}

// visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
// table itself.
void ClickStrip(QTableWidget* strip, int col) {
  QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->visualItemRect(strip->item(0, col)).center());
}

class PlayerCardTabsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    test::MarkRosterHintsSeen();
    // The schedule is loaded before its days are marked, and the run starts only after the days
    // and the random seed are set. The fixed seed keeps the run's random draws the same from one
    // test run to the next.
    store::LoadSchedule();
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    ASSERT_GT(test::MarkFirstScheduledDays(kDays), 0);
    store::SeedRandom(132);
    season::StartRun();
    store::Cursor().CurrentTeam = 1;
    ResetPlayerCard();
  }
  void TearDown() override {
    delete BBPLAYER::Existing();
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }
};

TEST_F(PlayerCardTabsTest, AStartersCardFillsEveryPitchingPanelAndItsOpponentsSort) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();  // the opening screen's league averages
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* roster = static_cast<BBROSTER*>(window);
    roster->SelectTab("Pitchers");
    int starterRow = -1;
    // Starting at 1 with a strict comparison demands at least two opponents, and the first row
    // wins a tie: counts of 1, 3, 3 and 2 select the second row.
    int most = 1;
    for (int row = 0; row < roster->GridModel().rowCount(); ++row) {
      const int slot = roster->GridModel().SlotAt(row);
      // Pitchers without a start in this pitching line are passed over, however many opponents
      // they faced.
      if (store::Sides().SidePlayers(1, slot).Pitching[2].GS == 0) continue;
      if (OpponentsFaced(slot) > most) {
        most = OpponentsFaced(slot);
        starterRow = row;
      }
    }
    ASSERT_GE(starterRow, 0) << "a starter who faced two opponents";
    auto* grid = window->findChild<QTableView*>("RosterGrid");
    bool shown = false;
    platform::ActOnNextModal([&](QWidget* card) {
      shown = true;
      auto* tabs = card->findChild<QTabWidget*>("SSTab1");
      EXPECT_EQ(tabs->currentIndex(), kPitchingTab);
      for (const char* name : {"PITCHgrid", "pitchLR(1)", "pitchLR(2)", "PitcherMonthGrid", "PitchMiscGrid",
                               "PitcherHighGameGrid", "PitcherERAGrid", "PitchingPlusGrid"}) {
        auto* table = card->findChild<QTableWidget*>(name);
        ASSERT_NE(table, nullptr) << name;
        EXPECT_TRUE(table->isVisible()) << name;
        EXPECT_TRUE(Filled(table, 1)) << name;
      }
      EXPECT_TRUE(Filled(card->findChild<QTableWidget*>("MiscPitchGrid"), 0));
      EXPECT_FALSE(card->findChild<QTableWidget*>("PitchingPlusGrid")->item(2, 1)->text().isEmpty())
          << "the replay ERA+ against the league's";

      tabs->tabBar()->setCurrentIndex(kVsTeamTab);
      auto* versus = card->findChild<QTabWidget*>("vsTeamTab");
      EXPECT_EQ(versus->tabText(versus->currentIndex()), "Pitching");
      auto* strip = card->findChild<QTableWidget*>("HeaderVsTeamPitchGrid");
      auto* table = card->findChild<QTableWidget*>("vsTeamPitchGrid");
      ASSERT_TRUE(strip->isVisible());
      // One heading row and two opponents are the least that give the order checks below a pair to
      // compare.
      ASSERT_GE(table->rowCount(), 3);
      EXPECT_EQ(strip->item(0, kHitsAllowedColumn)->text(), "H");
      ClickStrip(strip, kHitsAllowedColumn);
      const std::vector<QString> hits = ColumnOf(table, kHitsAllowedColumn);
      // The first click on the hits column must sort from high to low. The texts are compared as
      // numbers, since as text "9" would rank above "12".
      for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_GE(hits[i - 1].toInt(), hits[i].toInt()) << i;
      ClickStrip(strip, kOpponentColumn);
      const std::vector<QString> cities = ColumnOf(table, kOpponentColumn);
      // The opponent column sorts the other way, ascending and by text.
      EXPECT_TRUE(std::is_sorted(cities.begin(), cities.end()));
      card->close();
    });
    // The signal is emitted directly, so the row need not be scrolled into view as it would for a
    // mouse click.
    emit grid->doubleClicked(grid->model()->index(starterRow, 2));
    EXPECT_TRUE(shown);
    checked = true;
    window->close();
  });
  OpenBBROSTER();
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace zephra::teams
