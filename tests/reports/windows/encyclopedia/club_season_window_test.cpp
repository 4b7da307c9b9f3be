/*
 * Builds a small encyclopedia for the demo league's first club and checks the past-season window
 * reached from the roster's history tab, both its figures and its grid sizes. The setup writes two
 * club seasons and two players, and the long-list test appends forty batters before opening the
 * roster. Control runs through nested modal callbacks: the roster's callback registers the season
 * window's, then emits the history click that opens it. Scope guards close both windows on every
 * way out, so a failed assertion cannot leave a modal loop waiting.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/encyclopedia_files.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_window.h"

namespace zephra::reports {
namespace {

template <class T>
T* Find(QWidget* window, const QString& name) {
  T* control = window->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name.toStdString();
  return control;
}

// Trims the padding so that the checks compare the value alone.
QString Cell(QTableView* view, int row, int col) { return view->model()->index(row, col).data().toString().trimmed(); }

// The demo league's first club with two past seasons in the encyclopedia,
// a batter and a pitcher in the later one.
class ClubSeasonWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    test::MarkRosterHintsSeen();
    game::Game().GameInProgress = false;
    store::Cursor().CurrentTeam = 1;
    store::SetupRecord& setup = store::Setup();
    setup.EncyclopediaNames[1] = "Classic";
    setup.CurrentEncyclopedia = 1;
    setup.EncyclopediaTeamBatterSort = setup.EncyclopediaTeamPitcherSort = 0;
    // Saved, as the names window saves a new encyclopedia: the roster reads
    // the settings file again whenever it is shown.
    store::SaveSetupFile();
    const store::TeamRecord& club = store::Teams(1);
    // Depends on the encyclopedia having been named and made current above, since the result is
    // dereferenced without a check.
    const store::EncyclopediaPaths files = *store::CurrentEncyclopediaFiles();
    store::RecordFile teams(files.Teams, store::kTeamRecordLength);
    for (const int season : {1949, 1950}) {
      store::TeamRecord t;
      t.City = club.City.Str(), t.Abbreviation = club.Abbreviation.Str();
      t.Season = static_cast<std::int16_t>(season);
      t.ManagerName = "Sam Skipper";
      t.Wins = 88, t.Losses = 66;
      // Record numbers start at 1: season 1949 goes to record 1 and 1950 to record 2.
      teams.Write(season - 1948, t);
    }
    store::PlayerRecord batter, pitcher;
    for (store::PlayerRecord* p : {&batter, &pitcher}) {
      p->Season = 1950, p->Team = 1, p->TeamMigrated = 251, p->FranchiseCode = club.Abbreviation.Str();
      p->FirstName = "Al";
    }
    batter.LastName = "Hitter";
    // Games at fielding position 6 are what make the window add "SS" after the batter's name.
    batter.Fielding(6, 1).G = 150;
    // 180 hits in 600 at bats give the .300 expected in the batter's row.
    batter.Batting(2, 2).AB = 600, batter.Batting(2, 2).H = 180;
    pitcher.LastName = "Thrower";
    pitcher.Pitching[1].G = pitcher.Pitching[2].G = 35;
    // 620 outs are 206 full innings and 2 outs, shown as "206.2". 70 earned runs times 27, divided
    // by 620 outs, is 3.048, shown as "3.05".
    pitcher.Pitching[2].Outs = 620, pitcher.Pitching[2].ER = 70, pitcher.Pitching[2].W = 18;
    const std::vector<store::PlayerSeasonEntry> entries = {{batter, nullptr}, {pitcher, nullptr}};
    store::AppendPlayerSeasons(files, entries);
  }
  void TearDown() override {
    // Runs before the base teardown, while the fixture's data still exists. Deleting a null
    // pointer does nothing, so a test that opened no roster is fine too.
    delete teams::BBROSTER::Existing();
    DataTreeTest::TearDown();
  }
};

TEST_F(ClubSeasonWindowTest, AHistoryRowOpensThatSeasonWithItsTotals) {
  bool shown = false;
  platform::ActOnNextModal([&](QWidget* window) {
    // Closed whatever an assertion stops, or its modal loop never ends.
    const auto closeRoster = qScopeGuard([window] { window->close(); });
    auto& roster = *static_cast<teams::BBROSTER*>(window);
    roster.SelectTab("Team History");
    auto* history = Find<QTableWidget>(&roster, "HistoryGrid");
    ASSERT_EQ(history->rowCount(), 2);
    // Pins down the row clicked later: seasons are listed oldest first, so 1950 is row 1.
    ASSERT_EQ(history->item(1, 0)->text(), "1950");
    platform::ActOnNextModal([&](QWidget* season) {
      // The window is normally closed by its own button, so the guard acts only if an assertion
      // returned before that.
      const auto closeSeason = qScopeGuard([season] { if (season->isVisible()) season->close(); });
      shown = season->objectName() == "BBEncyclopediaTeam";
      const QString caption = "1950 " + QString::fromStdString(store::Teams(1).City.Str());
      EXPECT_EQ(season->windowTitle(), caption);
      EXPECT_EQ(Find<QLabel>(season, "TEAMLabel")->text(), caption);
      EXPECT_EQ(Find<QLabel>(season, "TeamLabel2")->text(), "  Manager: Sam Skipper     88-66     ");
      auto* batters = Find<QTableView>(season, "BatterGrid");
      auto* pitchers = Find<QTableView>(season, "PitcherGrid");
      ASSERT_EQ(batters->model()->rowCount(), 1);
      EXPECT_EQ(Cell(batters, 0, 0), "Hitter,Al SS");
      EXPECT_EQ(Cell(batters, 0, 11), ".300");
      ASSERT_EQ(pitchers->model()->rowCount(), 1);
      EXPECT_EQ(Cell(pitchers, 0, 4), "206.2");
      auto* batterTotals = Find<QTableView>(season, "BatterHeaderGrid");
      auto* pitcherTotals = Find<QTableView>(season, "PitcherHeaderGrid");
      EXPECT_EQ(Cell(batterTotals, 0, 0), "Total");
      EXPECT_EQ(Cell(batterTotals, 0, 1), "600");
      EXPECT_EQ(Cell(pitcherTotals, 0, 0), "Total");
      // The total comes from the club's record, 88 wins and 66 losses making 154, and not from the
      // pitcher's 35 games.
      EXPECT_EQ(Cell(pitcherTotals, 0, 1), "154");
      EXPECT_EQ(Cell(pitcherTotals, 0, 2), "154");
      EXPECT_EQ(Cell(pitcherTotals, 0, 12), "3.05");
      // Each grid as tall as its rows and 0.15 of a row, the heading one of
      // them, within the room beside the labels; its totals just below.
      for (const char* name : {"BatterGrid", "PitcherGrid"}) {
        auto* grid = Find<QTableView>(season, name);
        const int row = grid->verticalHeader()->defaultSectionSize();
        EXPECT_EQ(grid->horizontalHeader()->height(), row) << name;
        // One heading and one player make two rows, plus the 0.15. With a row height of 22, 2.15 *
        // 22 is 47.3, cut to 47, and the frame is added at top and bottom.
        EXPECT_EQ(grid->height(), static_cast<int>(2.15 * row) + 2 * grid->frameWidth()) << name;
      }
      // Both points are mapped to the season window, since the grids' own positions are relative
      // to their parents. The second is the point just under the batting grid.
      const QPoint below = batterTotals->mapTo(season, QPoint(0, 0));
      const QPoint grid = batters->mapTo(season, QPoint(0, batters->height()));
      EXPECT_EQ(below.x(), grid.x());
      // A twip is 1/1440 inch, so at 96 dots per inch 20 twips are 1.33 pixels, which comes to 1.
      EXPECT_EQ(below.y() - grid.y(), 1) << "20 twips";
      zephra::test::SaveWindowShots(*season);
      QTest::mouseClick(Find<QPushButton>(season, "OkCommand"), Qt::LeftButton);
      EXPECT_FALSE(season->isVisible());
    });
    // The season window runs inside this emit, so its callback has to be registered beforehand.
    emit history->cellClicked(1, 0);
  });
  teams::OpenBBROSTER();
  platform::ActOnNextModal({});
  EXPECT_TRUE(shown);
}

// Forty batters: their grid stops at the room the window leaves beside its
// labels and scrolls, the pitchers' keeps its rows, and the window's grid
// area scrolls to reach them.
TEST_F(ClubSeasonWindowTest, ALongBattingGridStopsAtTheWindowsRoom) {
  std::vector<store::PlayerSeasonEntry> entries;
  for (int i = 0; i < 40; ++i) {
    store::PlayerRecord p;
    p.Season = 1950, p.Team = 1, p.TeamMigrated = 251, p.FranchiseCode = store::Teams(1).Abbreviation.Str();
    p.FirstName = "Bo";
    p.LastName = "Bench" + std::to_string(i);
    p.Batting(2, 2).AB = 10 + i;
    entries.push_back({p, nullptr});
  }
  // Appended to the files the fixture already filled, before the roster opens, so the batters
  // number 40 plus the one from the setup.
  store::AppendPlayerSeasons(*store::CurrentEncyclopediaFiles(), entries);
  bool shown = false;
  platform::ActOnNextModal([&](QWidget* window) {
    const auto closeRoster = qScopeGuard([window] { window->close(); });
    auto& roster = *static_cast<teams::BBROSTER*>(window);
    roster.SelectTab("Team History");
    platform::ActOnNextModal([&](QWidget* season) {
      const auto closeSeason = qScopeGuard([season] { if (season->isVisible()) season->close(); });
      shown = true;
      // Lets pending layout and resize events finish before sizes are read.
      QApplication::processEvents();
      auto* batters = Find<QTableView>(season, "BatterGrid");
      auto* pitchers = Find<QTableView>(season, "PitcherGrid");
      ASSERT_EQ(batters->model()->rowCount(), 41);
      const int row = batters->verticalHeader()->defaultSectionSize();
      // The room is the window's height less two label heights and four and a half rows.
      const int room = static_cast<int>(season->height() - 2.0 * Find<QLabel>(season, "TEAMLabel")->sizeHint().height() -
                                        4.5 * row);
      // The full grid would take 41 batters, the heading and 0.15 of a row, or 42.15 rows. Unless
      // the room is smaller than that, the height check below would not be testing the limit.
      ASSERT_LT(room, static_cast<int>(42.15 * row));
      EXPECT_EQ(batters->height(), room + 2 * batters->frameWidth());
      EXPECT_EQ(pitchers->height(), static_cast<int>(2.15 * row) + 2 * pitchers->frameWidth());
      auto* area = Find<QScrollArea>(season, "GridsArea");
      // The content must be taller than its viewport, or the area would have nothing to scroll and
      // the pitchers could not lie out of view.
      EXPECT_GT(area->widget()->height(), area->viewport()->height()) << "the pitchers lie below the fold";
      zephra::test::SaveWindowShots(*season);
      QTest::mouseClick(Find<QPushButton>(season, "OkCommand"), Qt::LeftButton);
    });
    emit Find<QTableWidget>(&roster, "HistoryGrid")->cellClicked(1, 0);
  });
  teams::OpenBBROSTER();
  platform::ActOnNextModal({});
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace zephra::reports
