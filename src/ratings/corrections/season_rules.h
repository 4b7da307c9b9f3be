#pragma once

namespace zephra::store {
struct PlayerRecord;
}

// The computed rows of the season table that need no row data.
namespace zephra::ratings {

// Row 4: a right-field range of 0 or 4 without right-field games or
// putouts is no range.
void ClearUnplayedRightFieldRange(store::PlayerRecord& player);

// Row 66: a 1973 player's range at a position where he played and has
// none, or has 1 over more than 10 games, follows his games there.
int Range1973ForGames(int games);
void SetRanges1973(store::PlayerRecord& player);

// Row 27: a pitcher's whole season divided between the hands by his bats
// and throws letters, as the batter split estimate divides it.
void DivideWholeSeason(store::PlayerRecord& player);

}  // namespace zephra::ratings
