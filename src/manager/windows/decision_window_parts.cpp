/*
 * Makes, colours and fills the widgets that the decision windows share. Grid builds a read-only
 * table, SetCells fills it with GenericItem cells, and SortOnHeadings relies on that cell type's
 * comparison to order numbers by value. Nothing is kept here between calls; the state lives in the
 * widgets passed in.
 */
#include "manager/windows/decision_window_parts.h"

#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>

#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_text.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::manager {

// A side other than 1 or 2 leaves the control as it was. Otherwise the new style sheet replaces
// the control's earlier one entirely.
void PaintTeamColors(QWidget* control, int side, bool swapped) {
  if (side < 1 || side > 2) return;
  const store::TeamRecord& team = store::Teams(store::Sides().SideTeam[side]);
  QColor fore = platform::ToQColor(team.HomeForeColor);
  QColor back = platform::ToQColor(team.HomeBackColor);
  if (swapped) std::swap(fore, back);
  control->setStyleSheet(QString("color: %1; background-color: %2;").arg(fore.name(), back.name()));
}

// Clearing first leaves the label empty, not on its previous picture, when the file cannot be
// loaded. A label only 40 pixels wide still gets a picture 60 wide.
void ShowPicture(QLabel* label, const std::string& file) {
  label->clear();
  if (const std::optional<QPixmap> picture = platform::LoadPicture(file)) {
    // The height follows the picture's proportions at the label's width.
    const int width = std::max(label->width(), 60);
    label->setPixmap(picture->scaledToWidth(width, Qt::SmoothTransformation));
  }
}

// Both cells must parse as numbers: 9 then sorts before 10, where as text "10" would come first.
// An empty cell is no number, so its pair compares as text.
bool GenericItem::operator<(const QTableWidgetItem& other) const {
  bool leftNumber = false;
  bool rightNumber = false;
  const double left = text().trimmed().toDouble(&leftNumber);
  const double right = other.text().trimmed().toDouble(&rightNumber);
  if (leftNumber && rightNumber) return left < right;
  return text() < other.text();
}

QTableWidget* Grid(QWidget* parent, const QString& name) {
  auto* grid = Named<QTableWidget>(parent, name);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(18);
  grid->setFont(QFont("Arial", 8));
  grid->setTextElideMode(Qt::ElideNone);
  grid->setWordWrap(false);
  return grid;
}

// The grid must already have the row and columns. It owns each new item and deletes the one
// replaced.
void SetCells(QTableWidget* grid, int row, const std::vector<std::string>& cells) {
  for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
    grid->setItem(row, column, new GenericItem(platform::ToQString(cells[static_cast<std::size_t>(column)])));
  }
}

void SortOnHeadings(QTableWidget* grid) {
  QHeaderView* header = grid->horizontalHeader();
  header->setSectionsClickable(true);
  header->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(header, &QHeaderView::sectionClicked, grid,
                   [grid](int column) { grid->sortItems(column, Qt::AscendingOrder); });
  QObject::connect(header, &QHeaderView::customContextMenuRequested, grid, [grid, header](const QPoint& at) {
    grid->sortItems(header->logicalIndexAt(at), Qt::DescendingOrder);
  });
}

bool RunDecisionModal(QWidget* window) {
  if (window->isVisible()) return false;
  platform::RunModal(window);
  return true;
}

}  // namespace zephra::manager
