#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/qt_modal.h"
#include "shell/windows/opening_screen/games_grid_view.h"

namespace zephra::test {

// What the opening screen shows of the active league.
struct OpeningScreenShown {
  std::vector<std::string> Standings;  // the standings' cells
  std::vector<std::string> Games;      // the games grid's rows
  std::vector<std::string> Leaders;    // the snapshot panel's cells
  std::string Caption;                 // the snapshot panel's caption
  std::string Folder;                  // the league folder under the standings
};

inline OpeningScreenShown OpeningScreenOf(QWidget& main) {
  OpeningScreenShown shown;
  const auto texts = [&main](const char* name, std::vector<std::string>& into) {
    for (int i = 1;; ++i) {
      const QLabel* label = main.findChild<QLabel*>(QString("%1(%2)").arg(name).arg(i));
      if (label == nullptr) return;
      if (label->isVisible() && !label->text().trimmed().isEmpty()) into.push_back(label->text().toStdString());
    }
  };
  texts("Slab", shown.Standings);
  texts("Llab", shown.Leaders);
  const auto* grid = main.findChild<shell::OpeningGridView*>("OpeningGrid");
  for (int row = 0; grid != nullptr && grid->isVisible() && row < grid->model()->rowCount(); ++row) {
    std::string line;
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
      line += grid->model()->index(row, column).data().toString().toStdString() + "|";
    }
    shown.Games.push_back(line);
  }
  shown.Caption = main.findChild<QLabel*>("RealLifeLeadersLabel")->text().toStdString();
  shown.Folder = main.findChild<QLabel*>("PlayerDirLabel")->text().toStdString();
  return shown;
}

// Both show the same league's screen, cell for cell.
inline void ExpectShownAlike(const OpeningScreenShown& shown, const OpeningScreenShown& again) {
  EXPECT_EQ(shown.Folder, again.Folder);
  EXPECT_EQ(shown.Standings, again.Standings);
  EXPECT_EQ(shown.Games, again.Games);
  EXPECT_EQ(shown.Leaders, again.Leaders);
  EXPECT_EQ(shown.Caption, again.Caption);
}

// Reports > Players > "Leader Boards", "Replay Stats", "Refresh": the first
// rows of the batting view's main list and of its runs and hits lists.
inline std::vector<std::string> ReplayBattingLeaders(QWidget& main) {
  std::vector<std::string> cells;
  platform::ActOnNextModal([&](QWidget* board) {
    auto* statistics = board->findChild<QComboBox*>("Zlist");
    statistics->setCurrentIndex(statistics->findText("Replay Stats"));
    QTest::mouseClick(board->findChild<QAbstractButton*>("Command3"), Qt::LeftButton);
    for (const char* name : {"BattingGrid", "BatSubGrid(3)", "BatSubGrid(7)"}) {
      const auto* grid = board->findChild<QTableView*>(name);
      cells.push_back(grid == nullptr ? std::string("(no ") + name + ")"
                                      : grid->model()->index(0, 0).data().toString().toStdString());
    }
    QTest::mouseClick(board->findChild<QAbstractButton*>("Command2"), Qt::LeftButton);
  });
  main.findChild<QAction*>("ReportsSubPlayers(7)")->trigger();
  platform::ActOnNextModal({});
  return cells;
}

// The leader board shows `leaders` again, and no list of it is empty.
inline void ExpectSameFilledLeaders(const std::vector<std::string>& leaders, QWidget& main) {
  EXPECT_EQ(leaders, ReplayBattingLeaders(main));
  for (const std::string& cell : leaders) EXPECT_EQ(cell.find("None"), std::string::npos) << cell;
}

}  // namespace zephra::test
