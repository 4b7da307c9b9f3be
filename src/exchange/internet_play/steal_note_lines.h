#pragma once

#include "exchange/internet/game_state_layout.h"
#include "exchange/internet/wire_fields.h"

// The box score's stolen-base and caught-stealing lines (pickoffs among
// them) name the runner's, the pitcher's and the catcher's counts, which
// the remote has only for the batter and the pitcher. The host's own lines
// of the side that batted in the play just made ride with the game's state
// in its reserved bytes: the count of each list and its last three lines,
// as many as one play can write, so the remote's box shows the host's
// lines as they stand, a review's change to them included.
namespace zephra::exchange {

void PutStealNotes(FieldWriter<GameStateField>& w);
void TakeStealNotes(const FieldReader<GameStateField>& r);

}  // namespace zephra::exchange
