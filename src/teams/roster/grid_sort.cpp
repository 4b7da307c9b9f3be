/*
 * Sorts the rows of the roster grid by a column and remembers column and direction for each tab in
 * the setup file. A heading click changes the choice, sorts and saves; ApplySavedRosterSort brings
 * the saved choice back for the current tab. Cells are texts, so Less compares them as numbers
 * where both can be read as such.
 */
#include "teams/roster/grid_sort.h"

#include <algorithm>
#include <charconv>

#include "store/records/league/setup_record.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "teams/roster/roster_state.h"
#include "teams/roster/roster_tabs.h"

namespace zephra::teams {

namespace {

// The text as a number when it is one, ignoring surrounding blanks and
// thousands commas ("1,250,000").
bool AsNumber(const std::string& text, double& value) {
  std::string plain;
  for (char c : text) {
    if (c != ',' && c != ' ') plain += c;
  }
  if (plain.empty()) return false;
  const char* end = plain.data() + plain.size();
  const auto result = std::from_chars(plain.data(), end, value);
  // The whole text must be used up: "1,250,000" becomes 1250000, but "12a" remains a text.
  return result.ec == std::errc{} && result.ptr == end;
}

// Numbers sort before texts; empty cells count as texts.
bool Less(const std::string& a, const std::string& b) {
  double x = 0;
  double y = 0;
  const bool numberA = AsNumber(a, x);
  const bool numberB = AsNumber(b, y);
  // As numbers "9" comes before "10", which a text comparison would turn round.
  if (numberA && numberB) return x < y;
  if (numberA != numberB) return numberA;
  return a < b;
}

// A blank record is made just to ask whether the tab lies within the table's range.
bool HasSortEntry(int tab) { return store::SetupRecord{}.RosterSortColumns.Contains(tab); }

}  // namespace

bool IsNumberText(const std::string& text) {
  double value = 0;
  return AsNumber(text, value);
}

// Anything but 1 leads to 1, so a direction never set starts ascending.
int NextSortOrder(int order) { return order == 1 ? 2 : 1; }

void SortRosterRows(std::vector<std::vector<std::string>>& rows, int column, int order) {
  if (order != 1 && order != 2) return;
  const auto cell = [column](const std::vector<std::string>& row) -> const std::string& {
    // Static, because the lambda returns a reference that must outlive the call; short rows sort
    // as if the cell were empty.
    static const std::string kEmpty;
    return column >= 0 && column < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(column)] : kEmpty;
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    // Descending swaps the arguments instead of reversing the result, so equal rows keep their
    // order both ways. Texts then come before numbers.
    return order == 1 ? Less(cell(a), cell(b)) : Less(cell(b), cell(a));
  });
}

void RosterGridHeaderClick(int column, bool ascending) {
  RosterScreenState& screen = RosterScreen();
  const int tab = screen.CurrentTab;
  // The rows are about to move, so the pick is dropped.
  screen.SelectedPlayerSlot = 0;
  if (!HasSortEntry(tab)) return;
  // Done before the comparison below, so a second click on column 15 is recognised as the same
  // column and flips the direction.
  if (tab == kInfoTab && column == 15) column = 16;
  store::SetupRecord& setup = store::Setup();
  if (ascending) {
    setup.RosterSortDirections[tab] = 1;
    screen.CurrentSortColumn = column;
  } else if (column == screen.CurrentSortColumn) {
    setup.RosterSortDirections[tab] = static_cast<std::uint8_t>(NextSortOrder(setup.RosterSortDirections[tab]));
  } else {
    // A new column keeps the tab's direction: after column 4 descending, a click on 7 sorts 7
    // descending, and another click makes it ascending.
    screen.CurrentSortColumn = column;
  }
  setup.RosterSortColumns[tab] = static_cast<std::uint8_t>(std::clamp(column, 0, 255));
  SortRosterRows(screen.Grid.Rows, screen.CurrentSortColumn, setup.RosterSortDirections[tab]);
  store::SaveSetupFile();
  store::LoadSetupFile();
}

void ApplySavedRosterSort() {
  RosterScreenState& screen = RosterScreen();
  const int tab = screen.CurrentTab;
  if (!HasSortEntry(tab)) return;
  store::SetupRecord& setup = store::Setup();
  if (!screen.RosterDateBusy) {
    const int columns = static_cast<int>(screen.Grid.Headings.size());
    // With 10 headings a saved column 12 falls back to 0, and the correction is saved.
    if (setup.RosterSortColumns[tab] > columns - 1) {
      setup.RosterSortColumns[tab] = 0;
      store::SaveSetupFile();
    }
    screen.CurrentSortColumn = setup.RosterSortColumns[tab];
  }
  // While RosterDateBusy is set, the screen's present column is used in place of the saved one.
  SortRosterRows(screen.Grid.Rows, screen.CurrentSortColumn, setup.RosterSortDirections[tab]);
}

}  // namespace zephra::teams
