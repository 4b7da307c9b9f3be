#pragma once

namespace zephra::gamescreen {

// Fills `TeamSounds(CurrentTeam)` with the default sound names.
void InitTeamSounds();

}  // namespace zephra::gamescreen
