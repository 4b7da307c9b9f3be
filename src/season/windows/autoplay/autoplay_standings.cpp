/*
 * Fills the standings side of the autoplay window from one StandingsPanel snapshot.
 * DisplayStandings hides the division grids, fills and shows those the panel names, then sets the
 * upcoming games and the season labels from the same snapshot, so it can be called again whenever
 * the standings change.
 */
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "platform/qt/qt_text.h"
#include "season/schedule_screen/standings_panel.h"
#include "season/windows/autoplay/autoplay_window.h"
#include "store/setup/setup_state.h"

namespace zephra::season {

namespace {

// Returns a new item that setItem hands to the table; the table deletes the item it replaces, so
// refilling a grid leaks nothing.
QTableWidgetItem* Cell(const std::string& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter) {
  auto* item = new QTableWidgetItem(platform::ToQString(text));
  item->setTextAlignment(alignment);
  return item;
}

}  // namespace

// The standings of the teams in memory (each posted game has updated them).
void BBAUTOPLAY::DisplayStandings() {
  const StandingsPanel panel = BuildStandingsPanel();
  const bool narrow = panel.Divisions.size() >= 7;
  // Hidden first because a division absent from the new panel gets no pass below and would keep
  // its old rows on view.
  for (const auto& [d, grid] : StandingsGrid2019) grid->hide();
  for (const DivisionPanel& division : panel.Divisions) {
    // Looked up by division number, not by place in the panel.
    QTableWidget* grid = StandingsGrid2019(division.Division);
    QFont font("Arial");
    // With seven or more divisions the letters are condensed to save width.
    if (narrow) font.setStretch(QFont::Condensed);
    grid->setFont(font);
    grid->setRowCount(static_cast<int>(division.Rows.size()));
    // The captions' blanks set the letters over the right-aligned figures.
    grid->setHorizontalHeaderLabels(
        {platform::ToQString(division.Title), "    W", "    L", panel.Abbreviated ? "   GB" : " GB"});
    for (int r = 0; r < static_cast<int>(division.Rows.size()); ++r) {
      const PanelRow& row = division.Rows[static_cast<std::size_t>(r)];
      grid->setItem(r, 0, Cell(row.Name, Qt::AlignLeft | Qt::AlignVCenter));
      grid->setItem(r, 1, Cell(row.Wins));
      grid->setItem(r, 2, Cell(row.Losses));
      grid->setItem(r, 3, Cell(row.GamesBehind));
    }
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c <= 3; ++c) grid->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    grid->show();
  }
  UpcomingGamesGrid->setVisible(panel.ShowUpcoming);
  UpcomingGamesGrid->setRowCount(static_cast<int>(panel.Upcoming.size()));
  for (int r = 0; r < static_cast<int>(panel.Upcoming.size()); ++r) {
    UpcomingGamesGrid->setItem(r, 0, Cell(panel.Upcoming[static_cast<std::size_t>(r)][0], Qt::AlignLeft));
    UpcomingGamesGrid->setItem(r, 1, Cell(panel.Upcoming[static_cast<std::size_t>(r)][1], Qt::AlignLeft));
  }
  UpcomingGamesGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // The whole schedule decides, whichever league the tiles show.
  SeasonCompleteLabel->setVisible(panel.SeasonComplete);
  // Exactly one of the two labels is switched on.
  StatusLabel->setVisible(!panel.SeasonComplete);
  StandingsPicture->show();
}

}  // namespace zephra::season
