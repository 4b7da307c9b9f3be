#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The manual-entry panel of the game window as the entry's rules leave it:
// every list with its items, selection, shown text and enabled state, the
// status caption and the state of "GO". The window mirrors it; choosing an
// item, by the user or from code, runs that list's handler at once.
namespace zephra::engine {

struct EntryList {
  std::vector<std::string> Items;
  int Selected = -1;  // -1 none
  bool Enabled = true;
  // What a drop-down shows: the selected item's text unless set apart.
  std::string Text;

  void Clear() {
    Items.clear();
    Selected = -1;
    Text.clear();
  }
  void Add(std::string_view item) { Items.emplace_back(item); }
  // Selects item i (-1 none) without running a handler.
  void Mark(int i) {
    Selected = i >= 0 && i < static_cast<int>(Items.size()) ? i : -1;
    Text = Selected >= 0 ? Items[static_cast<std::size_t>(Selected)] : std::string();
  }
  // Shows a text as a drop-down takes it typed: the item of that text
  // becomes the selection, or none.
  void Show(std::string_view text) {
    Selected = -1;
    for (std::size_t i = 0; i < Items.size(); ++i) {
      if (Items[i] == text) Selected = static_cast<int>(i);
    }
    Text = text;
  }
  std::string_view SelectedText() const {
    return Selected >= 0 ? std::string_view(Items[static_cast<std::size_t>(Selected)]) : std::string_view();
  }
  bool ShowsOut() const { return Text.starts_with("O-"); }
};

struct ManualEntryPanel {
  bool Visible = false;
  std::array<EntryList, 2> ResultList;  // 0 hits and base running, 1 outs
  EntryList FielderList;
  EntryList LocationList;
  std::array<EntryList, 4> FinalBaseList;  // 0 the batter, 1..3 the runner who started there
  std::array<EntryList, 4> PutoutList;
  // The status label under the lists: shown while "GO" is red.
  std::string StatusCaption = "Play Result";
  bool StatusVisible = true;
  bool GoEnabled = false;  // green when enabled, red otherwise
  bool FieldLabelRed = false;
  int FocusedResultList = 0;
  // The result code the chosen entry maps to, in its letters ("S", "GB",
  // "K+CS"); empty when none.
  std::string Code;
};

ManualEntryPanel& ManualPanel();
void ResetManualPanel();

// The separators of the lists.
inline constexpr std::string_view kFinalBaseSeparator = "--------------------";       // 20 dashes
inline constexpr std::string_view kEmptyBaseText = "-----------------------";         // 23 dashes
inline constexpr std::string_view kLocationSeparator = "--------------------------";  // 26 dashes

// The handlers of the panel's lists, run by a click or by a choice made in
// code. A result entry, a fielder (list item + 1 is the position), a
// location, a final base of the batter (0) or a runner (1..3), a fielding
// sequence of the batter or a runner.
void ChooseResultEntry(int list, int item);
void ChooseFielder(int item);
void ChooseLocation(int item);
void ChooseFinalBase(int runner, int item);
void ChoosePutout(int runner, int item);

// The value a final-base text stands for: "Home" or "Score" 4, "O-Home" -4,
// "O-1st".."O-3rd" -1..-3, "1st".."3rd" 1..3; `unchanged` for any other.
int FinalBaseValue(std::string_view text, int unchanged);
// The location code of a location text: a position abbreviation its number,
// the zones their codes; 0 for any other text.
int LocationCode(std::string_view text);

}  // namespace zephra::engine
