/*
 * Turns a CardGrid into the contents of a QTableWidget and fits sizes, colours, font and alignment
 * to it. NewCardGrid makes the bare table under an object name, ShowCardGrid replaces its contents
 * at a new show, and AlignStripToTable then copies alignments between two filled tables found by
 * name. Sizes come in twips and are cut to whole pixels, so a size below one pixel counts as zero
 * and hides its row or column.
 */
#include "teams/windows/player_card/card_grid_view.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/twips.h"
#include "platform/qt/qt_text.h"
#include "teams/windows/roster_colors.h"

namespace zephra::teams {

namespace {

using platform::kTwipsPerPixel;

// The rows keep their twips heights: a font taller than the lowest shown
// row shrinks until it fits, rather than the rows growing past the grid.
void FitFontToRows(QTableWidget* table, const CardGrid& grid) {
  int lowest = 0;
  for (int twips : grid.Heights) {
    const int pixels = twips / kTwipsPerPixel;
    if (pixels > 0 && (lowest == 0 || pixels < lowest)) lowest = pixels;
  }
  // The header's own minimum could hold low rows above their height, so it is lowered before
  // ShowCardGrid sets the row heights.
  table->verticalHeader()->setMinimumSectionSize(1);
  // Starts from the parent's font, because the table's own may still be the one shrunk at an
  // earlier show. With a lowest row of 16 pixels, a font higher than 13 is set to 13 pixels; the
  // size never goes below 6.
  QFont font = table->parentWidget()->font();
  constexpr int kCellPadding = 3;
  if (lowest > 0 && QFontMetrics(font).height() > lowest - kCellPadding) {
    font.setPixelSize(std::max(6, lowest - kCellPadding));
  }
  table->setFont(font);
}

// Text columns (a city, a game's date) read from the left; columns of
// numbers line up on the right, their headings with them.
bool TextColumn(const CardGrid& grid, int col) {
  // The first non-blank character of a cell decides: "Apr 5" makes the column text, while "12",
  // ".312" and "-3" let the search go on. Blank cells are passed over, so a wholly blank column
  // counts as numbers.
  for (int row = grid.FixedRows; row < grid.Rows(); ++row) {
    const std::string& cell = grid.Cell(row, col);
    const auto first = cell.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const char c = cell[first];
    if (!(std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-')) return true;
  }
  return false;
}

}  // namespace

QTableWidget* NewCardGrid(QWidget* parent, const char* name) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(name);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  grid->setTextElideMode(Qt::ElideNone);
  grid->setWordWrap(false);
  return grid;
}

// Widths and Heights must have an entry for each column and row, as they are indexed without a
// check.
void ShowCardGrid(QTableWidget* table, const CardGrid& grid, const CardColors& colors) {
  table->clear();
  table->setRowCount(grid.Rows());
  table->setColumnCount(grid.Cols());
  table->setToolTip(platform::ToQString(grid.ToolTip));
  int width = 2;
  for (int col = 0; col < grid.Cols(); ++col) {
    const int pixels = grid.Widths[static_cast<std::size_t>(col)] / kTwipsPerPixel;
    table->setColumnHidden(col, pixels == 0);
    table->setColumnWidth(col, pixels);
    width += pixels;
  }
  FitFontToRows(table, grid);
  std::vector<bool> text(static_cast<std::size_t>(grid.Cols()));
  // Column 0 is left out because the item loop below never right-aligns it.
  for (int col = 1; col < grid.Cols(); ++col) {
    const bool left = std::ranges::find(grid.LeftColumns, col) != grid.LeftColumns.end();
    text[static_cast<std::size_t>(col)] = left || TextColumn(grid, col);
  }
  int height = 2;
  for (int row = 0; row < grid.Rows(); ++row) {
    const int pixels = grid.Heights[static_cast<std::size_t>(row)] / kTwipsPerPixel;
    table->setRowHidden(row, pixels == 0);
    // A hidden row still gets a height of 1 here but adds 0 to the height of the table.
    table->setRowHeight(row, std::max(pixels, 1));
    height += pixels;
    for (int col = 0; col < grid.Cols(); ++col) {
      // The headings' leading blanks only aligned them; the cells align themselves.
      auto* item = new QTableWidgetItem(platform::ToQString(grid.Cell(row, col)).trimmed());
      if (row < grid.FixedRows || col == 0) {
        item->setBackground(ColorFromBgr(colors.GridFixedBack));
        item->setForeground(ColorFromBgr(colors.GridFixedFore));
      }
      if (col > 0 && !text[static_cast<std::size_t>(col)]) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(row, col, item);
    }
  }
  table->setFixedSize(width, height);
}

// Row 1 of the table is the model, hence the two-row minimum. Call it after both tables are
// filled: ShowCardGrid makes new items, so a later show of the strip loses the copied alignment.
void AlignStripToTable(QWidget* window, const char* stripName, const char* gridName) {
  auto* strip = window->findChild<QTableWidget*>(stripName);
  auto* table = window->findChild<QTableWidget*>(gridName);
  if (strip == nullptr || table == nullptr || table->rowCount() < 2 || strip->rowCount() < 1) return;
  for (int col = 0; col < strip->columnCount() && col < table->columnCount(); ++col) {
    if (strip->item(0, col) != nullptr && table->item(1, col) != nullptr) {
      strip->item(0, col)->setTextAlignment(Qt::Alignment(table->item(1, col)->textAlignment()));
    }
  }
}

}  // namespace zephra::teams
