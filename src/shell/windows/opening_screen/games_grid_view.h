#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include "shell/opening/games_grid.h"

namespace zephra::shell {

// The games grid's cells for the table view.
class GamesGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;
  void SetGrid(GamesGrid grid);
  const GamesGrid& Grid() const { return grid_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  GamesGrid grid_;
};

// `OpeningGrid`: the games grid under the standings. A click on a played
// game shows its box score; on an upcoming game its preview, from which
// "Play Now!" starts it.
class OpeningGridView : public QTableView {
  Q_OBJECT

 public:
  explicit OpeningGridView(QWidget* parent);
  // Fills the grid with the view's list and places it (pixels), or hides it.
  void Show(GamesView view, const QRect& place);
  const GamesGrid& Grid() const { return model_->Grid(); }
  void ClickRow(int row);

 private:
  int WidestEntry(const GamesGrid& grid, std::size_t c) const;
  GamesGridModel* model_;
};

}  // namespace zephra::shell
