#pragma once

namespace zephra::narration {

inline constexpr char kHistoricalColorsFile[] = "BBHistoricalColors.txt";

// Gives every in-league team of the open league the colours that the
// program folder's historical colours file lists for its city and season,
// saving each team, and tells the user how many teams were updated.
void ApplyHistoricalColors();

}  // namespace zephra::narration
