#pragma once

// The loaded side's players stored under another id get their record
// numbers back, in the player file and in the league's box scores.
namespace zephra::postgame {

// The side `CurrentSide`: each slot's new id in `NewPlayerIds` (above 0)
// goes into the loaded player and his record in the player file; then in
// each of the league folder's first 10,001 box-score files (name order), on
// the side whose team is the loaded team, the n-th appearing slot's entry
// takes that slot's new id. An entry of a slot without a new id keeps its
// number. Clears `PlayerIdsChanged`. A failed write throws FileError.
void CorrectPlayerIdInBoxFiles();

}  // namespace zephra::postgame
