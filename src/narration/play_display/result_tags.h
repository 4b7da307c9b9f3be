#pragma once

// The window's tags and cards after a shown play: the pitch's tag (a ball,
// strike, foul, wild pitch, passed ball, steal or close play), the play's
// result tag the user chose to see, and the milestone banner and player
// card when the play may earn one.
namespace zephra::narration {

void ShowPitchTag();
void ShowResultTag();
void ShowPostPlayIcons();

}  // namespace zephra::narration
