#pragma once

#include <string_view>

// The replay frame `ReplayFrame`: the list `PBPlist` of the game's
// play-by-play lines so far and its button `ReplayHideCommand`, laid over the
// play-by-play box. `DisplayReplayFrame` ("R", the play list's key) is
// declared with the window's commands (screen_commands.h).
namespace zephra::gamescreen {

// The list's only entry while no play has been shown.
inline constexpr std::string_view kEmptyReplayEntry = "-----------------------";

// The button's layout: the list shorter than the box; the menu's: the whole
// box.
enum class ReplayLayout { Button, Menu };

// Places the frame, its list and its button for the layout and shows it.
void LayOutReplayFrame(ReplayLayout layout);
// Options > "Replay": the whole box, whoever has the turn.
void DisplayFullReplayFrame();
// "Hide" and a click on an entry: the frame goes, the play list takes the keys.
void HideReplayFrame();

}  // namespace zephra::gamescreen
