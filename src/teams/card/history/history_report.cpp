/*
 * Writes the history grids to a report by switching the tab state to batting and then pitching and
 * refreshing the display for each. The sub-tabs in use are returned to the caller, which hands
 * them to RestoreHistoryTabs afterwards.
 */
#include "teams/card/history/history_report.h"

#include "platform/text_helpers.h"
#include "postgame/logs/report_text.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"
#include "teams/card/history/history_state.h"

namespace zephra::teams {

namespace {

constexpr std::size_t kCellWidth = 6;
constexpr int kBattingTab = 0;
constexpr int kPitchingTab = 1;
constexpr int kHistoryTab = 7;

void PutGrid(postgame::ReportText& report, const CardGrid& grid) {
  for (const std::vector<std::string>& row : grid.Cells) report.Line(HistoryReportLine(row));
  report.EndLine();
}

}  // namespace

std::string HistoryReportLine(const std::vector<std::string>& cells) {
  std::string line;
  line.reserve(cells.size() * kCellWidth);
  for (const std::string& cell : cells) {
    // Padding first means the cut always has 6 characters to take: "12" becomes four blanks and
    // "12", while "1234567" becomes "234567".
    const std::string padded = std::string(kCellWidth, ' ') + cell;
    line += padded.substr(padded.size() - kCellWidth);
  }
  return line;
}

HistoryTabs WriteHistoryReport() {
  PlayerCardState& card = PlayerCard();
  CardHistoryState& history = CardHistory();
  // While this flag is set, DisplayHistoryFielding returns without filling its grid.
  card.SuppressHistoryEvents = false;
  // Must be read before the code below overwrites the encyclopedia tab.
  const HistoryTabs tabs{history.EncyclopediaTab, history.FieldingTab};
  postgame::ReportText report;
  if (PlayerShown()) {
    const store::PlayerRecord& p = ShownPlayer();
    report.Line(std::string(platform::Trimmed(p.FirstName.Str())) + " " + std::string(platform::Trimmed(p.LastName.Str())) +
                " History");
  }
  report.EndLine();
  history.EncyclopediaTab = kBattingTab;
  DisplayHistory();
  PutGrid(report, Grid("EncGridBatting"));
  history.EncyclopediaTab = kPitchingTab;
  DisplayHistory();
  const CardGrid& pitching = Grid("EncGridPitching");
  // A grid with only its heading row is left out of the report.
  if (pitching.Rows() > 1) PutGrid(report, pitching);
  postgame::WriteReportFile(report);
  card.SkipNextActivate = true;
  return tabs;
}

void RestoreHistoryTabs(const HistoryTabs& tabs) {
  CardHistoryState& history = CardHistory();
  history.EncyclopediaTab = tabs.Encyclopedia;
  history.FieldingTab = tabs.Fielding;
  // Runs after the fielding tab is put back, since it draws the position that tab selects.
  DisplayHistoryFielding();
  PlayerCard().CurrentTab = kHistoryTab;
}

}  // namespace zephra::teams
