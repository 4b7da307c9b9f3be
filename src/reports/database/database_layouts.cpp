/*
 * Switches the database window to another report layout and reads the layout settings kept in the
 * setup record. Choosing a layout clamps the index, puts a built-in layout back to its presets in
 * the setup record, copies that record's choices into the view's lists and then lists the players.
 * The setup record is thus written before it is read, and a user's layout skips the reset and
 * keeps its stored choices.
 */
#include "reports/database/database_layouts.h"

#include <algorithm>

#include "reports/database/display_data.h"

namespace zephra::reports {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

int Clamped(int index) { return std::clamp(index, 0, kDatabaseLayouts - 1); }

void ResetBuiltIn(DatabaseView& view, store::SetupRecord& setup, int n) {
  view.RestoreSortColumn = 1;
  view.RestoreSortDirection = 1;
  setup.DatabaseBatsChoices[n] = 0;
  setup.DatabaseThrowsChoices[n] = 0;
  setup.DatabasePositionChoices[n] = 0;
  setup.DatabasePrintMaxChoices[n] = 0;
  setup.DatabaseBatterPitcherChoices[n] = 0;
  setup.DatabaseBatMinChoices[n] = 0;
  setup.DatabasePitchMinChoices[n] = 0;
  setup.DatabaseFieldingMinChoices[n] = 0;
  setup.DatabaseWhatIfValues[n] = 0;
  setup.DatabaseGridOption1[n] = 1;
  setup.DatabaseGridOption2[n] = 0;
  view.GridSortDirection = 2;

  const std::string name = LayoutName(setup, n);
  if (StartsWith(name, "Pitch") || EndsWith(name, "Pitching") || name == "Inherited Runners")
    setup.DatabaseBatterPitcherChoices[n] = 1;
  // One game at the layout's own position, so each fielding layout lists
  // the players of its position.
  if (StartsWith(name, "Fielding:") && n >= 4 && n <= 12) {
    // The choice for the first level, one game, at position n - 3. Layout 6 gives 15, which
    // FieldingMinimumOf reads back as position 3 and 1 game.
    const auto oneGame = static_cast<std::uint8_t>((n - 4) * 7 + 1);
    setup.DatabaseFieldingMinChoices[n] = oneGame;
    setup.DatabaseWhatIfValues[n] = oneGame;
  }
  // Choice 9 is position 2 at the second level, 25 games.
  if (StartsWith(name, "Catcher")) setup.DatabaseFieldingMinChoices[n] = 9;
  if (StartsWith(name, "Batting at") || StartsWith(name, "Batting on")) setup.DatabaseBatMinChoices[n] = 7;
  if (StartsWith(name, "Batting vs Lefty") || StartsWith(name, "Batting vs Righty"))
    setup.DatabaseBatMinChoices[n] = 6;
  if (n == 43) setup.DatabaseBatterPitcherChoices[n] = 1;
  setup.DatabaseZChoice = 1;
  view.StatSet = 1;
}

}  // namespace

std::string LayoutName(const store::SetupRecord& setup, int layout) {
  return setup.ReportLayoutNames[Clamped(layout)].Str();
}

int LayoutColumn(const store::SetupRecord& setup, int layout, int slot) {
  return setup.StatColumnLayout(Clamped(layout), slot);
}

FieldingMinimum FieldingMinimumOf(int choice) {
  if (choice <= 0) return {};
  // Dividing by 7.1 keeps a position's seventh level with that position: 7 gives position 1, level
  // 7 (150 games), and 8 gives position 2, level 1.
  const int position = static_cast<int>(choice / 7.1) + 1;
  const int level = choice - 7 * position + 7;
  return {position, kFieldingMinGames[static_cast<std::size_t>(std::clamp(level, 1, 7) - 1)]};
}

void ChooseLayout(DatabaseView& view, store::SetupRecord& setup, int index) {
  const int n = Clamped(index);
  view.CurrentLayout = n;
  setup.DatabaseReportChoice = static_cast<std::uint8_t>(n);
  // Cleared so that a combo search cannot start from the players of the layout shown before.
  view.FoundPlayers.clear();
  view.ComboPlayers.clear();
  view.RestoreSortColumn = 0;
  view.RestoreSortDirection = 0;
  if (n <= kLastBuiltInLayout) ResetBuiltIn(view, setup, n);

  // DisplayData returns at once while this flag is set, so it must be down again before the call
  // below.
  view.Loading = true;
  view.RestoreSortColumn = setup.DatabaseGridOption1[n];
  view.RestoreSortDirection = setup.DatabaseGridOption2[n];
  view.BatsList = setup.DatabaseBatsChoices[n];
  view.ThrowsList = setup.DatabaseThrowsChoices[n];
  view.PositionList = setup.DatabasePositionChoices[n];
  view.PrintMaxList = setup.DatabasePrintMaxChoices[n];
  view.BatterPitcherList = setup.DatabaseBatterPitcherChoices[n];
  view.BatMinList = setup.DatabaseBatMinChoices[n];
  view.PitchMinList = setup.DatabasePitchMinChoices[n];
  view.FieldingMinList = setup.DatabaseFieldingMinChoices[n];
  view.Loading = false;
  DisplayData(view, setup);
}

}  // namespace zephra::reports
