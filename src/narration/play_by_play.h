#pragma once

// The play-by-play of the game window.
namespace zephra::narration {

// Shows the newest play line, speaks it and passes it on to the internet
// peer.
void RefreshPlayByPlay();

}  // namespace zephra::narration
