#pragma once

#include "store/records/players/player_record.h"

namespace zephra::ratings {

// The fastball speed, miles per hour 75..100, that a player's real season
// tells: an era base moved by his strikeouts, walks and hits allowed
// against his league's, limited by role, hand, specialty pitch, era and
// age, or the listed speed of a known hard thrower.
int PitchVelocity(const store::PlayerRecord& player);

}  // namespace zephra::ratings
