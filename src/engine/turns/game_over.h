#pragma once

#include <filesystem>
#include <optional>

// The end of a finished game, run by the play box: the last pitch-log
// entry, the losing side's runners left on base and the empty bases every
// time; once a game, both teams saved (a league game is posted, an
// exhibition saves nothing), the final score told, the game window hidden
// and the box score or the "Game Done" window shown. Without a screen it
// plays and shows nothing.
namespace zephra::engine {

void RunGameOverSequence();

// The remote of an internet game after "GAMEDONE": the host saved the
// game; the remote plays the home victory song, hides its game window and
// shows the box score or the "Game Done" window.
void EndRemoteGame();

// The remote's next game has begun to arrive while the last game's box
// score or "Game Done" window is up: that game's end, which waits on the
// window, then leaves the new game as it arrives (in progress, its clubs as
// received), and the main window is usable again. False when no game's end
// is showing (a game under way, or its end closed by the user).
bool LeaveGameEndToNextGame();

// The home manager's victory song in the sound folder, when its name is a
// plain ".WAV" or ".MP3" file name.
std::optional<std::filesystem::path> VictorySongFile();

}  // namespace zephra::engine
