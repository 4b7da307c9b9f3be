#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QLabel>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "reports/windows/leader_board_window_test.h"
#include "shell/windows/main_window.h"
#include "store/league/league_players.h"
#include "store/setup/setup_state.h"
#include "support/windows/text_shown_whole.h"
#include "support/windows/window_shot.h"

namespace zephra::reports {
namespace {

TEST_F(LeaderBoardWindowTest, BattingViewRanksByAverageAndExitKeepsTheChoices) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  OpenFromBar(main, [](QWidget* board) {
    EXPECT_EQ(board->objectName(), "BBleaderboard");
    EXPECT_EQ(board->windowTitle(), "Zephra Baseball Leader Boards");
    auto* tabs = board->findChild<QTabBar*>("SSTab1");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Batting");
    auto* grid = board->findChild<QTableView*>("BattingGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString().toStdString(),
              "    Batting                      Avg   G  AB   R   H  2B 3B HR  TB RBI  BB   K HB  SB CS");
    const int rows = grid->model()->rowCount();
    ASSERT_GT(rows, 10);
    double previous = 10;
    for (int r = 0; r < rows; ++r) {
      const QString row = Cell(grid, r);
      EXPECT_EQ(row.left(3).trimmed().toInt(), r + 1);
      const double avg = row.mid(30, 6).trimmed().toDouble();
      EXPECT_GT(avg, 0) << row.toStdString();
      EXPECT_LE(avg, previous) << row.toStdString();
      previous = avg;
    }
    for (int k = 0; k <= 11; ++k) {
      auto* sub = board->findChild<QTableView*>(QString("BatSubGrid(%1)").arg(k));
      ASSERT_NE(sub, nullptr);
      EXPECT_TRUE(sub->isVisible()) << k;
      EXPECT_GE(sub->model()->rowCount(), 20) << k;
      // The value column ends each row: none is cut at the grid's edge.
      for (int r = 0; r < sub->model()->rowCount(); ++r) {
        EXPECT_LE(sub->fontMetrics().horizontalAdvance(Cell(sub, r)), sub->columnWidth(0)) << k << " " << r;
      }
    }
    for (int r = 0; r < rows; ++r) {
      EXPECT_LE(grid->fontMetrics().horizontalAdvance(Cell(grid, r)), grid->columnWidth(0)) << r;
    }
    EXPECT_FALSE(board->findChild<QTableView*>("BatSubGrid(12)")->isVisible());
    for (int i = 0; i < 8; ++i) {
      auto* photo = board->findChild<QLabel*>(QString("BatterLeaderImage(%1)").arg(i));
      auto* caption = board->findChild<QLabel*>(QString("BatterLeaderLabel(%1)").arg(i));
      ASSERT_NE(photo, nullptr);
      EXPECT_TRUE(photo->isVisible()) << i;
      EXPECT_FALSE(photo->pixmap().isNull()) << i;
      EXPECT_TRUE(caption->text().contains('\n')) << i;
    }
    // Choices to keep: the top 15 of each category and the "Batting +" view.
    board->findChild<QComboBox*>("SubList")->setCurrentIndex(3);
    tabs->setCurrentIndex(1);
    EXPECT_FALSE(grid->isVisible());
    EXPECT_TRUE(board->findChild<QTableView*>("BatSubGrid(35)")->isVisible());
    EXPECT_FALSE(board->findChild<QLabel*>("BatterLeaderImage(5)")->isVisible());
    QTest::mouseClick(board->findChild<QAbstractButton*>("Command2"), Qt::LeftButton);
  });
  OpenFromBar(main, [](QWidget* board) {
    EXPECT_EQ(board->findChild<QTabBar*>("SSTab1")->currentIndex(), 1);
    EXPECT_EQ(board->findChild<QComboBox*>("SubList")->currentText(), "Display Top 15");
    EXPECT_TRUE(board->findChild<QTableView*>("BatSubGrid(20)")->isVisible());
    QTest::mouseClick(board->findChild<QAbstractButton*>("Command2"), Qt::LeftButton);
  });
  EXPECT_EQ(store::Setup().LeadersTab, 1);
  EXPECT_EQ(store::Setup().LeadersSubChoice, 3);
}

// The rows a grid shows whole, as a person reads them off the screen.
int RowsShownWhole(const QTableView* grid) {
  const QRect room = grid->viewport()->rect();
  int whole = 0;
  for (int r = 0; r < grid->model()->rowCount(); ++r) {
    whole += room.contains(grid->visualRect(grid->model()->index(r, 0)));
  }
  return whole;
}

// The rows the batting view shows whole: the main list's, then each
// category box's.
std::vector<int> BattingRowsShown(QWidget* board) {
  std::vector<int> shown{RowsShownWhole(board->findChild<QTableView*>("BattingGrid"))};
  for (int k = 0; k <= 11; ++k) {
    shown.push_back(RowsShownWhole(board->findChild<QTableView*>(QString("BatSubGrid(%1)").arg(k))));
  }
  return shown;
}

// Opened again in the same run, the board shows the rows it showed at its
// first opening: each category box its six leaders whole, and the main
// list as many rows as before.
TEST_F(LeaderBoardWindowTest, EveryOpeningShowsTheRowsOfTheFirst) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  std::vector<std::vector<int>> openings;
  for (int opening = 0; opening < 3; ++opening) {
    OpenFromBar(main, [&openings](QWidget* board) {
      QApplication::processEvents();
      openings.push_back(BattingRowsShown(board));
      QTest::mouseClick(board->findChild<QAbstractButton*>("Command2"), Qt::LeftButton);
    });
  }
  ASSERT_EQ(openings.size(), 3U);
  EXPECT_GT(openings[0][0], 30) << "the main list";
  for (std::size_t k = 1; k < openings[0].size(); ++k) EXPECT_GE(openings[0][k], 6) << "category box " << k - 1;
  EXPECT_EQ(openings[1], openings[0]);
  EXPECT_EQ(openings[2], openings[0]);
}

// At-bats of the main batting grid's row, for the player it ranks there.
int RowAtBats(const QTableView* grid, int row) { return Cell(grid, row).mid(40, 4).trimmed().toInt(); }

int SetAtBats(int player, int statSet) {
  const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  return p.Batting(statSet, 1).AB + p.Batting(statSet, 2).AB;
}

// "Replay Stats" chosen after the autoplayed days stays chosen, the grids
// rank the replayed games' lines, and the board opens on it again.
// The filter column at the board's own size on a screen of 1024 by 768 and
// at 1024 by 740: each label, each row of the team list and each
// "View/Print" box ("Pitching +", "MVP/Quillon") shows its caption whole
// in the room beside its box, in a smaller size of its font where needed.
TEST_F(LeaderBoardWindowTest, TheFilterColumnsCaptionsAndViewPrintBoxesShowWhole) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  OpenFromBar(main, [](QWidget* board) {
    auto* filters = board->findChild<QWidget*>("Frame1");
    for (const QSize size : {board->size(), QSize(1024, 740)}) {
      SCOPED_TRACE(size.width());
      board->resize(size);
      QApplication::processEvents();
      test::SaveWindowShots(*board, "filters");
      int boxes = 0;
      for (QCheckBox* check : filters->findChildren<QCheckBox*>()) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        const int room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
        const QString whole = check->text().contains(QChar(0x2026)) ? check->toolTip() : check->text();
        EXPECT_TRUE(test::ShowsWholeOrTipped(*check, check->text(), whole, room));
        // At this size a smaller size of the font holds every caption.
        EXPECT_EQ(whole, check->text()) << "shortened though a smaller size would hold it";
        boxes += check->objectName() != "OpeningCheck";
      }
      EXPECT_EQ(boxes, 6);
      for (QLabel* label : filters->findChildren<QLabel*>()) {
        EXPECT_TRUE(test::ShowsWholeOrTipped(*label, label->text(), label->text(), label->contentsRect().width()));
      }
      auto* teams = board->findChild<QListWidget*>("TEAMList");
      ASSERT_GT(teams->count(), 4);
      for (int row = 0; row < teams->count(); ++row) {
        EXPECT_LE(teams->fontMetrics().horizontalAdvance(teams->item(row)->text()),
                  teams->viewport()->width() - 4)
            << teams->item(row)->text().toStdString();
      }
    }
    board->findChild<QAbstractButton*>("Command2")->click();
  });
}

TEST_F(LeaderBoardWindowTest, ReplayStatsShowTheGamesPlayedAndStayChosen) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  OpenFromBar(main, [](QWidget* board) {
    auto* statistics = board->findChild<QComboBox*>("Zlist");
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(statistics->currentText(), "Real Stats");
    statistics->setCurrentIndex(statistics->findText("Replay Stats"));
    EXPECT_EQ(statistics->currentText(), "Replay Stats");
    test::SaveWindowShots(*board, "LeaderBoardReplay");
    auto* grid = board->findChild<QTableView*>("BattingGrid");
    const int rows = grid->model()->rowCount();
    ASSERT_GT(rows, 10);
    bool differsFromReal = false;
    for (int r = 0; r < rows; ++r) {
      const int player = Board().LeaderPlayers.Player(r + 1);
      EXPECT_EQ(RowAtBats(grid, r), SetAtBats(player, 2)) << Cell(grid, r).toStdString();
      differsFromReal = differsFromReal || SetAtBats(player, 2) != SetAtBats(player, 1);
    }
    EXPECT_TRUE(differsFromReal);
    EXPECT_GT(RowAtBats(grid, 0), 0);
    QTest::mouseClick(board->findChild<QAbstractButton*>("Command2"), Qt::LeftButton);
  });
  EXPECT_EQ(store::Setup().LeadersZChoice, 2);
  OpenFromBar(main, [](QWidget* board) {
    EXPECT_EQ(board->findChild<QComboBox*>("Zlist")->currentText(), "Replay Stats");
    const auto* grid = board->findChild<QTableView*>("BattingGrid");
    EXPECT_EQ(RowAtBats(grid, 0), SetAtBats(Board().LeaderPlayers.Player(1), 2));
    QTest::mouseClick(board->findChild<QAbstractButton*>("Command2"), Qt::LeftButton);
  });
}

// What a person sees of one photo: its place and its caption's first line.
struct ShownPhoto {
  QRect place;
  QString name;
};

std::vector<ShownPhoto> ShownPhotos(QWidget* board, const char* image, const char* label) {
  std::vector<ShownPhoto> shown;
  for (int i = 0; i <= 60; ++i) {
    auto* photo = board->findChild<QLabel*>(QString("%1(%2)").arg(image).arg(i));
    auto* caption = board->findChild<QLabel*>(QString("%1(%2)").arg(label).arg(i));
    if (photo == nullptr || !photo->isVisible()) continue;
    shown.push_back({photo->geometry(), caption->text().section('\n', 0, 0)});
  }
  return shown;
}

// Each photo shown on a pitching view stands for a list the view shows: a
// photo of the strip above the main list names the pitcher of its rank
// there, a photo beside a category's list names that list's first; and every
// shown list with a leader has its photo.
void ExpectPhotosNameTheirLists(QWidget* board, int mainPhotos) {
  std::vector<ShownPhoto> photos = ShownPhotos(board, "PitcherLeaderImage", "PitcherLeaderLabel");
  std::vector<bool> matched(photos.size(), false);
  auto* grid = board->findChild<QTableView*>("PitchingGrid");
  for (std::size_t i = 0; i < photos.size() && static_cast<int>(i) < mainPhotos; ++i) {
    EXPECT_EQ(photos[i].name, Cell(grid, static_cast<int>(i)).mid(4).section(',', 0, 0)) << "strip photo " << i;
    matched[i] = true;
  }
  for (int k = 0; k < 36; ++k) {
    auto* list = board->findChild<QTableView*>(QString("PitchSubGrid(%1)").arg(k));
    if (!list->isVisible() || Cell(list, 0).contains("None") || Cell(list, 0).contains("Not Available")) continue;
    bool found = false;
    for (std::size_t i = 0; i < photos.size(); ++i) {
      const QRect& place = photos[i].place;
      if (std::abs(place.top() - list->geometry().top()) > 2 || place.right() > list->geometry().left() ||
          list->geometry().left() - place.right() > place.width() / 4) {
        continue;
      }
      found = true;
      matched[i] = true;
      EXPECT_TRUE(Cell(list, 0).contains(photos[i].name.left(10)))
          << "the photo beside \"" << list->model()->headerData(0, Qt::Horizontal).toString().trimmed().toStdString()
          << "\" names " << photos[i].name.toStdString() << ", its list's first is " << Cell(list, 0).toStdString();
    }
    EXPECT_TRUE(found) << "no photo beside list " << k;
  }
  for (std::size_t i = 0; i < photos.size(); ++i) {
    EXPECT_TRUE(matched[i]) << photos[i].name.toStdString() << " at " << photos[i].place.x() << ","
                            << photos[i].place.y() << " stands beside no list of the view";
  }
}

// With a category of no leader (no pitcher has a shutout), the photos of the
// other lists stay with their lists, on "Pitching" and on "Pitching +":
// none falls onto the strip above the main list.
TEST_F(LeaderBoardWindowTest, EachPitchingPhotoNamesThePlayerWhoseListItHeads) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  OpenFromBar(main, [](QWidget* board) {
    // No pitcher of the league has a shutout; "Refresh" shows it.
    store::LeaguePlayerTables& players = store::PlayerTables();
    for (int p = 1; p <= players.LeaguePlayerCount; ++p) players.LeaguePlayers(p).Pitching[1].ShO = 0;
    auto* tabs = board->findChild<QTabBar*>("SSTab1");
    tabs->setCurrentIndex(2);
    QTest::mouseClick(board->findChild<QAbstractButton*>("Command3"), Qt::LeftButton);
    QApplication::processEvents();
    test::SaveWindowShots(*board, "Pitching");
    EXPECT_EQ(Cell(board->findChild<QTableView*>("PitchSubGrid(6)"), 0).trimmed(), "Not Available");
    ExpectPhotosNameTheirLists(board, 8);
    tabs->setCurrentIndex(3);
    QApplication::processEvents();
    test::SaveWindowShots(*board, "PitchingPlus");
    ExpectPhotosNameTheirLists(board, 0);
    QTest::mouseClick(board->findChild<QAbstractButton*>("Command2"), Qt::LeftButton);
  });
}

// The quick league report prints the batting and pitching boards through the
// board; opened again, its View/Print boxes show the boards it will write.
TEST_F(LeaderBoardWindowTest, ViewPrintBoxesShowTheBoardsTheQuickLeagueReportChose) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  const char* boxes[] = {"BattingCheck",      "BattingPlusCheck", "PitchingCheck",
                         "PitchingPlusCheck", "FieldingCheck",    "MvpQuillonCheck"};
  OpenFromBar(main, [](QWidget* board) {
    QTest::mouseClick(board->findChild<QCheckBox*>("FieldingCheck"), Qt::LeftButton);
    QTest::mouseClick(board->findChild<QAbstractButton*>("Command2"), Qt::LeftButton);
  });
  bool reported = false;
  platform::ActOnNextModal([&](QWidget* window) {
    reported = window->objectName() == "BBQuickLeagueReport";
    window->findChild<QCheckBox*>("LeagueCheck(3)")->setChecked(true);
    window->findChild<QCheckBox*>("LeadersCheck")->setChecked(true);
    QTest::mouseClick(window->findChild<QAbstractButton*>("ViewReportCommand"), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QAbstractButton*>("CancelCommand"), Qt::LeftButton);
  });
  main.findChild<QAction*>("QuickLeagueReportMenu")->trigger();
  ASSERT_TRUE(reported);
  OpenFromBar(main, [&](QWidget* board) {
    const bool expected[] = {true, true, true, true, false, false};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
      EXPECT_EQ(board->findChild<QCheckBox*>(boxes[i])->isChecked(), expected[i]) << boxes[i];
    }
    QTest::mouseClick(board->findChild<QAbstractButton*>("Command2"), Qt::LeftButton);
  });
}

}  // namespace
}  // namespace zephra::reports
