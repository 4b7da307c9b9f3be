#pragma once

#include <string_view>

#include "game/game_view.h"

// The marks a shown play leaves on the game window besides its lines,
// written into the control table: the pitch badge and radar reading, the
// ball-in-play mark, the ejection and injury icons, the error light, the
// last play's marks cleared and the boxes hidden while video plays.
namespace zephra::gamescreen {

void ClearLastPlay();
// The badge takes `caption` and the first play-by-play label's font size,
// at the top right of the play-by-play picture; the error light takes the
// same size.
void SetPitchBadge(std::string_view caption);
void ShowPitchBadge(bool radar, int speed);
void ShowBallInPlay(int row);
void ShowPlayIcon(game::PlayIcon icon, int position, int base);
void ShowErrorLight(std::string_view caption);
// The controls hidden while video shows the play, and shown again after it
// (only those that were shown before).
void HideStatsForVideo();
void ShowStatsAfterVideo();

// The icon labels, for the window's blink.
inline constexpr const char* kEjectedLabel = "EjectedLabel";
inline constexpr const char* kInjuredLabel = "InjuredLabel";

}  // namespace zephra::gamescreen
