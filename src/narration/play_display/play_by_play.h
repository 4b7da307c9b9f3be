#pragma once

// The play-by-play of the game window.
namespace zephra::narration {

// Shows the newest play line, speaks it and passes it on to the internet
// peer.
void RefreshPlayByPlay();

// The pause after a shown line, as the play speed asks; none in the fast modes.
void PauseBetweenPlays();

}  // namespace zephra::narration
