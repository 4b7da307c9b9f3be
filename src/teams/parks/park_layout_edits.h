#pragma once

#include <optional>
#include <string_view>

#include "store/records/league/park_layout_record.h"

// The park layout editor's rules: the layout of a picture found or started,
// a label's drop point and its stored percentage, and one layout written.
namespace zephra::teams {

// The entry whose picture name equals the name ignoring case and blanks
// around it (the last of several); 0 when none.
int FindParkLayout(std::string_view picture);

// The entry of a picture: its own, or a new one after the last that starts
// from the reference park's fielder, runner, batter, fence and on-deck spots
// with no size change. Nothing when the table is full.
std::optional<int> ParkLayoutOfPicture(std::string_view picture);

// A new entry after the last, started as above; nothing when the table is full.
std::optional<int> NewParkLayout();

// Where a dropped label's top edge goes, in twips of the picture: the drop
// point less the press point, shifted down the lower the drop.
int DroppedLabelTop(int yTwips, int pressTwips, bool scoreboard);

// A label's edge in percent of the picture's side; an edge past the
// picture's left or top is 0.
std::uint8_t PercentOfPicture(int edge, int side);

// Writes entry `entry` of the table as record `entry` of "ParkLayouts" in
// the program folder, marking its size choices and on-deck spots as set;
// the bytes after the layout are zero. Throws store::FileError.
void SaveParkLayout(int entry);

}  // namespace zephra::teams
