#pragma once

#include <array>
#include <string>
#include <string_view>

#include "reports/database/database_view.h"
#include "store/records/league/setup_record.h"

// The ninety report layouts of the player database as the setup record
// keeps them (46 built in, 44 the user's), and the choice of one.
namespace zephra::reports {

inline constexpr int kDatabaseLayouts = 90;
inline constexpr int kLastBuiltInLayout = 45;
inline constexpr int kLayoutSlots = 30;

inline constexpr std::array<std::string_view, 12> kBatMinTexts = {
    "None",   "1.0 PA/Game", "1.5 PA/Game", "2.0 PA/Game", "2.5 PA/Game", "3.1 PA/Game",
    "100 PA", "200 PA",      "300 PA",      "400 PA",      "500 PA",      "600 PA"};
// Games of the seven levels of a fielding minimum.
inline constexpr std::array<int, 7> kFieldingMinGames = {1, 25, 50, 75, 100, 125, 150};

// The layout's name, trimmed.
std::string LayoutName(const store::SetupRecord& setup, int layout);
// The stat code of slot 1..30; 0 or less is an empty slot.
int LayoutColumn(const store::SetupRecord& setup, int layout, int slot);
// The fielding-minimum choice (0 none, else (position - 1) x 7 + level)
// as position 1..9 and games, or {0, 0} for none.
struct FieldingMinimum {
  int Position = 0;
  int Games = 0;
};
FieldingMinimum FieldingMinimumOf(int choice);

// `ReportList` Click: chooses layout `index` (below 0 counts as 0), resets
// a built-in layout's filters to its presets and shows the layout's
// choices in the lists, then lists.
void ChooseLayout(DatabaseView& view, store::SetupRecord& setup, int index);

}  // namespace zephra::reports
