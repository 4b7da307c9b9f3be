#pragma once

#include "store/records/players/player_record.h"

// The Durability and Clutch ratings the player database shows, worked out
// from a player's real season (stat set 1) as the database loads.
namespace zephra::shell {

// The real-season at-bats against either hand above which a player keeps
// his stored ratings.
inline constexpr int kDatabaseRatingAtBatsAtMost = 1000;

// Durability 1..10: his games over the games his season dates and inactive
// periods leave him, by his primary position.
int DatabaseDurability(const store::PlayerRecord& p);

// Clutch 0..10 (`ratings::ClutchRating`): an earned-run average past 1999
// outs counts as none; closers' saves replace a rating below 7.
int DatabaseClutch(const store::PlayerRecord& p);

}  // namespace zephra::shell
