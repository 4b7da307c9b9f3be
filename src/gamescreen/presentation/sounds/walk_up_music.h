#pragma once

#include <string>

#include "store/records/players/player_record.h"

// Walk-up music: a home batter's own song as he comes up, and the boo for
// a visiting batter marked "Boo On The Road", on player 10, cut off by the
// plate timer after the seconds chosen in the preferences.
namespace zephra::gamescreen {

// The player's music file in the sound folder: "Plate_" + last name + "_" +
// first name + ".mp3", names trimmed, made one plain file name.
std::string PlateMusicFileName(const store::PlayerRecord& player);

// One tick of the plate timer (every second). `windowShown`: the game
// window is on screen.
void PlateTick(bool windowShown);

}  // namespace zephra::gamescreen
