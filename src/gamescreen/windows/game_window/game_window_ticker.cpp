/*
 * Builds the score ticker inside its panel and fills it with one grid row per scoreboard row.
 * BuildTickerControls must run first, because DisplayTicker finds the grid by the object name
 * given there. Each display lays the panel out, measures the grid and then replaces its rows.
 */
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <cmath>

#include "game/state.h"
#include "gamescreen/scoreboard/ticker_panel.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "narration/ticker/ticker_scoreboard.h"
#include "platform/qt/qt_scaled_canvas.h"
#include "platform/qt/qt_text.h"
#include "store/state/game_facts.h"

namespace zephra::gamescreen {

// The panel must already be on the canvas. It becomes the parent of the three controls and so
// deletes them.
void BBPLAYGAME::BuildTickerControls() {
  QWidget* panel = canvas_->findChild<QWidget*>("TickerPicture");
  auto* caption = new QLabel(panel);
  caption->setObjectName("TickerLabel");
  auto* close = new QLabel(panel);
  close->setObjectName("TickerX");
  close->installEventFilter(this);
  auto* grid = new QTableWidget(0, 3, panel);
  grid->setObjectName("TickerGrid");
  grid->setHorizontalHeaderLabels({"Inn", "Score", "Pitching"});
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
}

void BBPLAYGAME::DisplayTicker() {
  const game::GameState& g = game::Game();
  // In an internet game neither host nor client gets a ticker, and the panel stays as it was.
  if (g.IsInternetHost || store::CurrentGameFacts().IsInternetClient) return;
  const std::vector<narration::ScoreboardRow> rows = narration::TickerScoreboardRows();
  LayOutTickerPanel();
  // The new layout has to be on the widgets before the viewport is measured, or the columns would
  // be sized for the old width.
  ApplyTable();
  auto* grid = canvas_->findChild<QTableWidget*>("TickerGrid");
  const int width = grid->viewport()->width();
  // The column constant is in twips, so it is turned into pixels and rounded.
  const int inning = static_cast<int>(std::lround(kTickerInningColumn / platform::kTwipsPerPixel));
  grid->setColumnWidth(0, inning);
  // With a viewport of 300 and an inning column of 40, both other columns get 130. A viewport
  // narrower than the inning column gives 0 instead of a negative width.
  grid->setColumnWidth(1, std::max(0, (width - inning) / 2));
  grid->setColumnWidth(2, std::max(0, (width - inning) / 2));
  // Also drops rows left from a longer earlier list; setItem below deletes the item it replaces.
  grid->setRowCount(static_cast<int>(rows.size()));
  const int rowHeight = grid->horizontalHeader()->height();
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const narration::ScoreboardRow& row = rows[static_cast<std::size_t>(r)];
    const std::string* cells[] = {&row.Inning, &row.Score, &row.Pitching};
    for (int c = 0; c < 3; ++c) grid->setItem(r, c, new QTableWidgetItem(platform::ToQString(*cells[c])));
    // Spacer rows are half as high: 12 pixels under a header of 25.
    grid->setRowHeight(r, row.Spacer ? rowHeight / 2 : rowHeight);
  }
}

}  // namespace zephra::gamescreen
