/*
 * Turns the roster grid, as the window last filled it, into report lines or CSV rows. Column 0 of
 * a grid row leads to the player's slot, and names and dates are then read from his record on the
 * given side, not from the cells. The printed roster sizes its columns from the heading texts
 * through RosterColumnWidth, so a renamed heading can change the layout. The injury history does
 * not use the grid: it picks the team's items out of a league file.
 */
#include "teams/roster_reports/roster_report.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "store/files/file_names.h"
#include "store/league/injury_history.h"
#include "store/basics/numbers.h"
#include "store/basics/report_file.h"
#include "store/state/state.h"
#include "teams/roster/roster_tabs.h"

namespace zephra::teams {

namespace {

// Leading and trailing blanks go and inner ones stay, so the grid's "  Avg" becomes "AVG" and
// "Pinch Hit" becomes "PINCH HIT".
std::string Upper(std::string_view text) {
  std::string upper;
  for (char c : text) {
    // toupper is undefined for negative values, hence the cast for characters above 127.
    if (c != ' ' || !upper.empty()) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  while (!upper.empty() && upper.back() == ' ') upper.pop_back();
  return upper;
}

using platform::OneOf;

// Gives 0 for an empty row or a first cell that holds no valid slot; callers take 0 as "not a
// player row".
int SlotOfRow(const std::vector<std::string>& row) {
  const int slot = row.empty() ? 0 : static_cast<int>(store::Val(row[0]));
  return slot >= 1 && slot <= store::kRosterSlots ? slot : 0;
}

std::string Cut(std::string text, std::size_t width) {
  if (text.size() > width) text.resize(width);
  return text;
}

// The last `width` characters of the cell after 18 blanks.
std::string RightCut(const std::string& cell, int width) {
  // Right-aligns short cells and keeps the end of long ones: in width 4, "12" becomes "  12" and
  // "1234567" becomes "4567". The minimum keeps the start from going below zero for widths beyond
  // the padded text.
  const std::string padded = std::string(18, ' ') + cell;
  return padded.substr(padded.size() - static_cast<std::size_t>(std::min<int>(width, padded.size())));
}

std::string PlayerName(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return p.LastName.Str() + "," + p.FirstName.Str();
}

// A month outside the name table, such as 0, is left empty while its day is still printed.
std::string Period(int fromMonth, int fromDay, int toMonth, int toDay) {
  const auto& months = narration::Names().MonthAbbreviations;
  const auto month = [&](int m) { return months.Contains(m) ? months[m] : std::string(); };
  return month(fromMonth) + " " + std::to_string(fromDay) + " to " + month(toMonth) + " " + std::to_string(toDay);
}

}  // namespace

// Headings must match a key in full after Upper; one that matches none gets width 4, such as "PA"
// or "2B".
int RosterColumnWidth(std::string_view heading, int previous, bool secondTab) {
  const std::string key = Upper(heading);
  // A replay column takes the width of the real column before it, so the pair lines up.
  if (key == "RP") return previous;
  // Width 0 makes RosterReport leave the column out.
  if (key == "HIDDEN SALARY SO WE SORT BY THIS ONE") return 0;
  if (key == "REAL HOME PARK") return 25;
  if (OneOf(key, {"START", "END", "INJURY"})) return 10;
  if (OneOf(key, {"SALARY VALUE", "VALUE", "SALARY", "CONTRACT"})) return 14;
  if (OneOf(key, {"OB", "SLUG", "AVE", "AVG", "RC27", "OPS", "IP", "ERA", "H/9", "W/9"})) return 6;
  // Headings are compared in capitals, "Cons(Max)" too.
  if (OneOf(key, {"CONSEC", "CONS(MAX)", "RATING", "WHIP", "K/9", "RATE", "CONS"})) return 7;
  if (OneOf(key, {"AVE/L", "OB/L", "SLG/L", "AVE/R", "OB/R", "SLG/R", "RC/L", "RC/R", "OPS/L", "OPS/R", "AVG/L",
                  "AVG/R"})) {
    return 6;
  }
  if (OneOf(key, {"B", "BR", "T", "HR", "SB", "W", "SV"})) return 3;
  if (key == "G") return 4;
  if (OneOf(key, {"1", "2", "3", "S", "C", "R"})) return 2;
  // On the second tab "L" is as wide as "W"; elsewhere it has the width of "R".
  if (key == "L") return secondTab ? 3 : 2;
  if (OneOf(key, {"YEAR", "AB%", "IP%", "PACE", "TEAM"})) return 5;
  if (key == "POSITION DEPTH") return 30;
  if (OneOf(key, {"CLOSE", "SETUP", "MISC", "PULL-ER", "PULL-PH"})) return 12;
  if (key == "OTHER PULLS") return 16;
  if (OneOf(key, {"LIMIT", "PINCH HIT", "PINCH RUN", "DEFENSE"})) return 15;
  return 4;
}

// Row 0 of the output is the headings, the rest the players. Grid columns 0 and 1 are not printed,
// and column 2 is replaced by the name from the player record, cut to 19 characters in a field of
// 20 so a blank follows it. A row without a valid slot has a blank name but keeps its cells.
std::vector<std::string> RosterReport(const RosterGridTable& grid, int side, int team, int tab) {
  std::vector<std::string> lines = {store::Teams(team).City.Str(), ""};
  const std::string caption =
      tab >= 0 && tab < kRosterTabCount ? Upper(kRosterTabCaptions[static_cast<std::size_t>(tab)]) : "";
  const bool pitchers = caption == "PITCHERS" || caption == "PITCH L/R";
  const std::size_t columns = grid.Headings.size();
  for (std::size_t r = 0; r <= grid.Rows.size(); ++r) {
    const std::vector<std::string>& row = r == 0 ? grid.Headings : grid.Rows[r - 1];
    std::string line;
    if (r == 0) {
      line = columns > 2 ? grid.Headings[2] : "";
    } else if (const int slot = SlotOfRow(row)) {
      line = PlayerName(side, slot);
    }
    line = Cut(line, 19);
    line.resize(20, ' ');
    // Serves as the width for a replay column that comes first, with nothing printed before it.
    int previous = 4;
    for (std::size_t c = 3; c < columns; ++c) {
      int width = RosterColumnWidth(grid.Headings[c], previous, tab == 1);
      // The last four columns of the two pitcher views are 6 wide whatever their headings: columns
      // 20 to 23 of 24.
      if (pitchers && c + 4 >= columns) width = 6;
      previous = width;
      if (width > 0) line += RightCut(c < row.size() ? row[c] : "", width);
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::vector<std::string>> RosterCsvRows(const RosterGridTable& grid, int side) {
  std::vector<std::vector<std::string>> rows = {grid.Headings};
  for (const std::vector<std::string>& row : grid.Rows) {
    std::vector<std::string> copy = row;
    // Rows without a valid slot, or with fewer than three cells, pass through unchanged. The name
    // goes into a copy, so the window's grid is not altered.
    if (const int slot = SlotOfRow(row); slot > 0 && copy.size() > 2) {
      copy[2] = std::string(store::Sides().SidePlayers(side, slot).LastName.Raw());
    }
    rows.push_back(std::move(copy));
  }
  return rows;
}

std::vector<std::string> TransactionsReport(const RosterGridTable& grid, int side, int team) {
  std::vector<std::string> lines = {store::Teams(team).City.Str() + " transactions", ""};
  std::string heading(26, ' ');
  heading += "   Available";
  // "Out" starts at position 50, where the first inactive period of each player is placed as well.
  heading.resize(49, ' ');
  lines.push_back(heading + "Out");
  for (const std::vector<std::string>& row : grid.Rows) {
    const int slot = SlotOfRow(row);
    if (slot == 0) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    std::string line = Cut(PlayerName(side, slot), 25);
    line.resize(26, ' ');
    line += Period(p.AvailableFromMonth, p.AvailableFromDay, p.AvailableToMonth, p.AvailableToDay);
    for (int k = 1; k <= 5; ++k) {
      // A from-month of 0 marks an unused entry; later entries are still looked at.
      if (p.InactiveFromMonth[k] == 0) continue;
      // Pads up to position 49 but does not cut, so the second and later periods simply follow the
      // one before after three blanks.
      line.resize(std::max<std::size_t>(line.size(), 49), ' ');
      line += Period(p.InactiveFromMonth[k], p.InactiveFromDay[k], p.InactiveToMonth[k], p.InactiveToDay[k]) + "   ";
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> InjuryHistoryReport(int team) {
  // The stored, blank-padded form is needed here: the comparison below covers a field of 15
  // characters, which a trimmed city would fail to match.
  const std::string city(store::Teams(team).City.Raw());
  std::vector<std::string> lines = {store::Teams(team).City.Str() + " Injury History"};
  std::vector<std::string> fileLines;
  store::AppendTextFileLines(store::ResolveFileName(store::Folders().LeagueFolder, store::kInjuryHistoryFile),
                             fileLines);
  for (const std::string& fileLine : fileLines) {
    std::size_t start = 0;
    while (start <= fileLine.size()) {
      // Without another comma the item runs to the end of the line, and the next start lies past
      // it, which ends the loop.
      const std::size_t comma = std::min(fileLine.find(',', start), fileLine.size());
      const std::string item = fileLine.substr(start, comma - start);
      // Characters 9 to 23 of an item hold the blank-padded city field.
      if (item.size() >= 23 && item.compare(8, 15, city) == 0) lines.push_back(item);
      start = comma + 1;
    }
  }
  return lines;
}

}  // namespace zephra::teams
