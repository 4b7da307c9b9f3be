/*
 * Lays out the batting, pitching and versus-team pages as tables with object names, and later
 * fills them from the card state. The build functions only place the tables; ShowStatGrids then
 * walks the card's grid map and paints each filled entry onto the table of the same name. The
 * names are the link between state and widgets, so they must match on both sides. HeadingStripPage
 * is also open to other pages, which then share its path from click to repaint.
 */
#include "teams/windows/player_card/card_stat_pages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <initializer_list>

#include "teams/card/card_state.h"
#include "teams/card/season_lines/versus_teams.h"
#include "teams/windows/player_card/card_grid_view.h"

namespace zephra::teams {

namespace {

// A row of columns, each a stack of the named grids from the top.
void AddColumns(QWidget* page, QVBoxLayout* column, std::initializer_list<std::initializer_list<const char*>> stacks) {
  auto* row = new QHBoxLayout;
  for (const auto& stack : stacks) {
    auto* grids = new QVBoxLayout;
    for (const char* name : stack) grids->addWidget(NewCardGrid(page, name));
    // The stretch keeps a short stack at the top when a neighbouring column is taller.
    grids->addStretch();
    row->addLayout(grids);
  }
  row->addStretch();
  column->addLayout(row);
}

void AddLabel(QWidget* page, QVBoxLayout* column, const char* name) {
  auto* label = new QLabel(page);
  label->setObjectName(name);
  // A hidden widget takes no room in the layout, so the column closes up until the label is shown.
  label->hide();
  column->addWidget(label);
}

}  // namespace

QWidget* HeadingStripPage(QWidget* parent, const char* stripName, const char* gridName, void (*click)(int column)) {
  auto* page = new QWidget(parent);
  auto* column = new QVBoxLayout(page);
  column->setSpacing(0);
  QTableWidget* strip = NewCardGrid(page, stripName);
  QTableWidget* table = NewCardGrid(page, gridName);
  // The handler runs before the grid is looked up, so the repaint picks up whatever it changed.
  // The lambda keeps gridName as a bare pointer, so callers must pass a string that outlives the
  // page, such as a literal.
  QObject::connect(strip, &QTableWidget::cellClicked, page, [table, gridName, click](int, int col) {
    click(col);
    ShowCardGrid(table, Grid(gridName), PlayerCard().Colors);
  });
  column->addWidget(strip);
  column->addWidget(table);
  column->addStretch();
  return page;
}

void BuildBattingPage(QWidget* page, QVBoxLayout* column) {
  AddColumns(page, column, {{"BATgrid"}});
  AddColumns(page, column, {{"BATLR(1)"}, {"BATLR(2)"}});
  AddLabel(page, column, "HitStreakLabel");
  AddColumns(page, column,
             {{"BATMISCgrid", "BattingPlusGrid", "MultiHitGrid", "RispGrid"},
              {"SpecialGrid"},
              {"MonthGrid", "SBGrid"},
              {"BatterHighGameGrid"}});
}

void BuildPitchingPage(QWidget* page, QVBoxLayout* column) {
  AddColumns(page, column, {{"PITCHgrid"}});
  AddColumns(page, column, {{"pitchLR(1)"}, {"pitchLR(2)"}});
  AddLabel(page, column, "NoHitterLabel");
  AddColumns(page, column,
             {{"PitchMiscGrid", "PitcherMonthGrid", "PitchingPlusGrid"},
              {"MiscPitchGrid"},
              {"PitcherHighGameGrid", "PitcherERAGrid"}});
}

void BuildVsTeamPage(QWidget* page, QVBoxLayout* column) {
  auto* tabs = new QTabWidget(page);
  tabs->setObjectName("vsTeamTab");
  tabs->addTab(HeadingStripPage(tabs, "HeaderVsTeamBatGrid", "vsTeamBatGrid", HeaderVsTeamBatGridClick), "Batting");
  tabs->addTab(HeadingStripPage(tabs, "HeaderVsTeamPitchGrid", "vsTeamPitchGrid", HeaderVsTeamPitchGridClick), "Pitching");
  column->addWidget(tabs);
}

void ShowStatGrids(QWidget* window) {
  const PlayerCardState& card = PlayerCard();
  for (const auto& [name, grid] : card.Grids) {
    auto* table = window->findChild<QTableWidget*>(QString::fromStdString(name));
    // A table whose grid has no cells is left alone and keeps what it showed before.
    if (table != nullptr && !grid.Cells.empty()) ShowCardGrid(table, grid, card.Colors);
  }
  // Alignment follows the loop so that the strips are matched to the tables as just filled.
  AlignStripToTable(window, "HeaderVsTeamBatGrid", "vsTeamBatGrid");
  AlignStripToTable(window, "HeaderVsTeamPitchGrid", "vsTeamPitchGrid");
  if (auto* tabs = window->findChild<QTabWidget*>("vsTeamTab")) tabs->setCurrentIndex(card.VsTeamTab);
}

}  // namespace zephra::teams
