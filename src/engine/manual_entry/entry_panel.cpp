/*
 * Holds the one manual-entry panel and applies each choice made in its lists. A handler marks the
 * item, copies its meaning into the game state, and then runs the rules that depend on it, ending
 * for most lists in UpdateManualEntryGoStatus. The selection has to be stored before those calls,
 * since they work from the panel and the game state and take no arguments.
 */
#include "engine/manual_entry/entry_panel.h"

#include <array>
#include <memory>

#include "engine/manual_entry/manual_entry.h"
#include "game/state.h"
#include "narration/state.h"

namespace zephra::engine {

namespace {

std::unique_ptr<ManualEntryPanel>& PanelHolder() {
  static std::unique_ptr<ManualEntryPanel> panel = std::make_unique<ManualEntryPanel>();
  return panel;
}

bool IsSequenceNumber(std::string_view text) {
  if (text.size() != 2) return false;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
  }
  return text != "00";
}

}  // namespace

ManualEntryPanel& ManualPanel() { return *PanelHolder(); }

// The old panel is destroyed here, so a reference obtained from ManualPanel earlier must not be
// used after a reset.
void ResetManualPanel() { PanelHolder() = std::make_unique<ManualEntryPanel>(); }

// Only an exact text matches, so choosing a separator keeps the value the runner already had.
int FinalBaseValue(std::string_view text, int unchanged) {
  struct Entry {
    std::string_view Text;
    int Value;
  };
  static constexpr std::array<Entry, 9> kValues = {{{"Home", 4}, {"Score", 4}, {"O-Home", -4}, {"O-1st", -1},
                                                    {"O-2nd", -2}, {"O-3rd", -3}, {"1st", 1}, {"2nd", 2}, {"3rd", 3}}};
  for (const Entry& e : kValues) {
    if (e.Text == text) return e.Value;
  }
  return unchanged;
}

int LocationCode(std::string_view text) {
  const narration::NameTables& names = narration::Names();
  for (int position = 1; position <= 9; ++position) {
    // An empty text is kept from matching a table entry that is itself empty.
    if (!text.empty() && names.PositionAbbreviations[position] == text) return position;
  }
  struct Zone {
    std::string_view Text;
    int Code;
  };
  static constexpr std::array<Zone, 9> kZones = {{{"1B Ln", 30}, {"2B/1B", 43}, {"3B Ln", 50}, {"3B/SS", 56}, {"SS/2B", 64},
                                                  {"LF Ln", 70}, {"LF/CF", 78}, {"CF/RF", 89}, {"RF Ln", 90}}};
  for (const Zone& z : kZones) {
    if (z.Text == text) return z.Code;
  }
  return 0;
}

void ChooseResultEntry(int list, int item) {
  ManualEntryPanel& p = ManualPanel();
  if (list < 0 || list > 1) return;
  EntryList& chosen = p.ResultList[static_cast<std::size_t>(list)];
  if (item < 0 || item >= static_cast<int>(chosen.Items.size())) return;
  chosen.Mark(item);
  // The two result lists share one choice, so marking in one clears the other; 1 - list is the
  // other's index.
  p.ResultList[static_cast<std::size_t>(1 - list)].Mark(-1);
  game::Game().Manual.ManualResultListIndex = list;
  MapManualEntryResult();
  UpdateManualEntryGoStatus();
}

void ChooseFielder(int item) {
  game::GameState& g = game::Game();
  ManualEntryPanel& p = ManualPanel();
  // A fielder cannot be chosen before a result. In that case only the mark is cleared, and the
  // stored fielder and location stay as they were.
  if (g.Manual.ManualEntryResult.View().empty() || item < 0 || item > 8) {
    p.FielderList.Mark(-1);
    return;
  }
  p.FielderList.Mark(item);
  const int position = item + 1;
  g.Manual.ManualEntryFielder = g.Manual.ManualEntryLocation = position;
  g.Play.FielderPosition = g.Play.HitLocation = position;
  SelectManualEntryError();
}

void ChooseLocation(int item) {
  game::GameState& g = game::Game();
  EntryList& list = ManualPanel().LocationList;
  list.Mark(item);
  const int code = LocationCode(list.SelectedText());
  g.Play.HitLocation = g.Manual.ManualEntryLocation = code;
}

void ChooseFinalBase(int runner, int item) {
  if (runner < 0 || runner > 3) return;
  game::GameState& g = game::Game();
  EntryList& list = ManualPanel().FinalBaseList[static_cast<std::size_t>(runner)];
  list.Mark(item);
  int& value = g.Manual.ManualRunnerFinalBase[runner];
  value = FinalBaseValue(list.SelectedText(), value);
  // Sequences are refilled only once a fielder is known.
  if (g.Manual.ManualEntryFielder > 0) FillFieldingSequenceList();
  UpdateManualEntryGoStatus();
}

void ChoosePutout(int runner, int item) {
  if (runner < 0 || runner > 3) return;
  game::GameState& g = game::Game();
  ManualEntryPanel& p = ManualPanel();
  EntryList& clicked = p.PutoutList[static_cast<std::size_t>(runner)];
  clicked.Mark(item);
  const std::string_view entry = g.Manual.ManualEntryResult.View();
  EntryList& batter = p.PutoutList[0];
  const std::string first = p.PutoutList[1].Text;
  // The fielder who took the runner's out throws on to first.
  if (IsSequenceNumber(batter.Text) && IsSequenceNumber(first) && entry != "GB-DP") {
    // The batter's throw must start where the runner's ended: with "64" on the runner from first,
    // a batter's "63" becomes "43".
    batter.Show(std::string{first.back(), batter.Text.back()});
  }
  // If the runner from first is out unassisted, the same infielder throws to first: for fielder 6
  // the batter's list shows "63".
  if (entry == "GB-DP" && runner == 1 && (first.ends_with('u') || first.ends_with('U'))) {
    const int fielder = g.Manual.ManualEntryFielder;
    if (fielder >= 4 && fielder <= 6) batter.Show(std::string{static_cast<char>('0' + fielder), '3'});
  }
  // A batter who reaches second or beyond on a fielder's choice needs an error; choosing his
  // sequence records it and lifts the "Error Required" refusal.
  if (runner == 0 && entry == "FC" && g.Manual.ManualRunnerFinalBase[0] >= 2 && clicked.Selected >= 0) {
    g.Manual.ManualErrorChosen = true;
  }
  UpdateManualEntryGoStatus();
}

}  // namespace zephra::engine
