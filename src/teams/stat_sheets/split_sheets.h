#pragma once

#include <span>
#include <string>

#include "teams/stat_sheets/sheet_grid.h"

// The sheets of one hand's lines: a player's batting against left- or
// right-handed pitchers, or the batting against him as a pitcher by the
// batters' hand. His totals stay fixed; what one hand's line gets, the
// other line gives.
namespace zephra::teams {

enum class SplitKind { Batting, Pitching };

// The caption and label: "Batting Versus Left Handers" and the like.
std::string SplitCaption(SplitKind kind, int hand);

// Columns 1..11 the totals (display only), 12..22 the line of `hand`.
SheetGrid SplitGrid(int side, std::span<const int> slots, SplitKind kind, int statSet, int hand);

// Writes columns 12..22 back: a value within 0 and the two lines' total goes
// to this hand's line and the rest to the other's; others change nothing.
void SaveSplit(const SheetGrid& grid, SplitKind kind, int statSet, int hand);

// Divides every listed player's totals of the set between the two hands by
// his expected shares.
void EstimateSplit(const SheetGrid& grid, SplitKind kind, int statSet);

inline constexpr int kFirstSplitEntryColumn = 12;
inline constexpr int kFirstSplitClearedColumn = 9;

}  // namespace zephra::teams
