#pragma once

#include <cstdint>

#include "store/records/players/player_record.h"

// The pitching ratings a free agent of the pool gets from his combined
// season lines (stat set 1 and the totals line against him).
namespace zephra::tools::data {

// Ground-ball/fly-ball type 100..108 from his extra-base hits allowed
// against the era's; 100 for a line outside the ranges the rule reads.
std::uint8_t PoolPitcherType(const store::PlayerRecord& p);

// Clutch 0..10 from his expected runs against his earned-run average,
// the tiers tested from the top, a value on a boundary taking the higher;
// closers' saves lift a low rating.
std::uint8_t PoolClutchRating(const store::PlayerRecord& p);

// The clutch tier of a ratio of expected runs to earned-run average.
std::uint8_t ClutchTier(double ratio);
// A rating below 7 raised (or for 21..30 saves set) by the saves.
std::uint8_t ClutchBySaves(std::uint8_t rating, int saves);

// Starter, reliever and closer roles (0..2) from games, starts and saves.
void SetPitcherRoles(store::PlayerRecord& p);

}  // namespace zephra::tools::data
