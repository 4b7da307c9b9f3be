#pragma once

#include <string_view>

#include "store/records/players/player_record.h"

// The developer's projection adjustment: a player's real season raised or
// lowered by a percentage, his real lines against each hand estimated again.
namespace zephra::teams {

enum class ProjectionResult { Applied, TooMuchReduction, InvalidAdjustment };

inline constexpr char kTooMuchReduction[] = "To much reduction!";
inline constexpr char kInvalidAdjustment[] = "Invalid Adjustment!";
inline constexpr char kRosterFormOnly[] = "Changes may only be made through the roster form.";

// Scales the real season of `p` by the percentage at the start of
// `percentText` ("+" when `raise`); nothing changes unless Applied.
ProjectionResult AdjustProjection(store::PlayerRecord& p, std::string_view percentText, bool raise);

// The real lines against left- and right-handers rebuilt from the real
// totals, by the hands and the at-bats per game.
void EstimateRealSplits(store::PlayerRecord& p);

// "+" (index 1) or "-" (index 0) on the shown player: its message when
// refused, else the open tab shown again.
void ProjectionAdjustmentCommandClick(int index, std::string_view percentText);

}  // namespace zephra::teams
