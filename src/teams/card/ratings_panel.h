#pragma once

#include "store/records/player_record.h"

// The ratings grid and the value labels beside the card's header.
namespace zephra::teams {

// The pitcher's ground-ball/fly-ball type 100..108 from his real totals
// against him and his era's rates.
int CardPitcherType(const store::PlayerRecord& p);

// The clutch rating 0..10 computed from his real season, with the floor of
// a reliever's saves.
int ComputedClutch(const store::PlayerRecord& p);

// Both work on the player at (`CurrentSide`, `PlayerSlot`).
void DisplayRatings();
void DisplayWarSalaryRating();

}  // namespace zephra::teams
