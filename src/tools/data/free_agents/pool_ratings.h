#pragma once

#include <cstdint>

#include "store/records/players/player_record.h"

// The pitching ratings a free agent of the pool gets from his combined
// season lines (stat set 1 and the totals line against him).
namespace zephra::tools::data {

// Ground-ball/fly-ball type 100..108 from his extra-base hits allowed
// against the era's; 100 for a line outside the ranges the rule reads.
std::uint8_t PoolPitcherType(const store::PlayerRecord& p);

// Clutch 0..10 from the totals line against him and his earned-run
// average (`ratings::ClutchRating`); closers' saves replace a rating below 7.
std::uint8_t PoolClutchRating(const store::PlayerRecord& p);

// Starter, reliever and closer roles (0..2) from games, starts and saves.
void SetPitcherRoles(store::PlayerRecord& p);

}  // namespace zephra::tools::data
