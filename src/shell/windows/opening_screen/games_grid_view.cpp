#include "shell/windows/opening_screen/games_grid_view.h"

#include <QHeaderView>
#include <algorithm>

#include "game/state.h"
#include "platform/qt/qt_text.h"
#include "shell/opening/game_preview.h"
#include "shell/opening/games_grid_click.h"
#include "shell/windows/opening_screen/game_preview_window.h"

namespace zephra::shell {

void GamesGridModel::SetGrid(GamesGrid grid) {
  beginResetModel();
  grid_ = std::move(grid);
  endResetModel();
}

int GamesGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(grid_.Rows.size());
}

int GamesGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || grid_.Rows.empty() ? 0 : static_cast<int>(grid_.Rows.front().size());
}

QVariant GamesGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignTop);
  if (role != Qt::DisplayRole) return {};
  return platform::ToQString(grid_.Rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]);
}

namespace {

// Room between one column's text and the next.
constexpr int kColumnGap = 8;

}  // namespace

// The widest entry of column `c` below the heading row, which reads across
// the columns; the rules of hyphens between days take what there is.
int OpeningGridView::WidestEntry(const GamesGrid& grid, std::size_t c) const {
  int widest = 0;
  for (std::size_t row = 2; row < grid.Rows.size(); ++row) {
    if (c >= grid.Rows[row].size()) continue;
    const std::string& entry = grid.Rows[row][c];
    if (entry.find_first_not_of("- ") == std::string::npos) continue;
    widest = std::max(widest, fontMetrics().horizontalAdvance(platform::ToQString(entry)));
  }
  return widest;
}

OpeningGridView::OpeningGridView(QWidget* parent) : QTableView(parent), model_(new GamesGridModel(this)) {
  setObjectName("OpeningGrid");
  setModel(model_);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setShowGrid(false);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
  connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) { ClickRow(index.row()); });
  hide();
}

void OpeningGridView::Show(GamesView view, const QRect& place) {
  if (place.isEmpty()) {
    hide();
    return;
  }
  setGeometry(place);
  model_->SetGrid(BuildGamesGrid(view));
  const GamesGrid& grid = model_->Grid();
  // Seen columns take their share of the width, or what their widest entry
  // needs to stay clear of the next column (the bar scrolls sideways then);
  // the others keep theirs.
  for (std::size_t c = 0; c < grid.Widths.size(); ++c) {
    if (grid.Widths[c] > 0) {
      setColumnWidth(static_cast<int>(c),
                     std::max(static_cast<int>(grid.Widths[c] * place.width()), WidestEntry(grid, c) + kColumnGap));
    }
  }
  for (int row = 0; row < model_->rowCount(); ++row) setRowHidden(row, row == 1);
  // The heading reads across the columns after its own.
  clearSpans();
  const int columns = model_->columnCount();
  for (int c = 0; c < columns; ++c) {
    if (!grid.Rows.empty() && !grid.Rows[0][static_cast<std::size_t>(c)].empty() && c + 1 < columns) {
      setSpan(0, c, 1, columns - c);
    }
  }
  show();
}

void OpeningGridView::ClickRow(int row) {
  const GamesGrid& grid = model_->Grid();
  if (game::Game().GameInProgress || row < 2 || row >= static_cast<int>(grid.Rows.size())) return;
  PlayNowChosen() = false;
  if (grid.View == GamesView::Upcoming) {
    const int game = grid.Games[static_cast<std::size_t>(row)];
    if (game == 0) return;
    game::Game().CurrentScheduleGame = game;
    OpenBBUpcomingGamePreview(game);
    if (PlayNowChosen()) StartUpcomingGame(game);
    return;
  }
  ShowPlayedGameBox(grid.BoxFiles[static_cast<std::size_t>(row)]);
}

}  // namespace zephra::shell
