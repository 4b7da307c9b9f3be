#pragma once

#include "game/parts/game_counts.h"

// The stadium crowd behind a shown game: its loop on players 0 and 1,
// loud or quiet as the game goes, the vendors' calls on player 8, the
// rally sounds and, very rarely, a public-address announcement. The game
// window's ambience timer runs `AmbienceTick` every 5 seconds.
namespace zephra::gamescreen {

// 0.2 while the narrator speaks announcements or the play (the crowd makes
// room for the voice), else 1.
double NarratorSoundFactor();

// The crowd's loudness for the score and inning: quieter early, louder in
// a close game late, subdued when the visitors run away with it. Above 1
// in a tied last inning.
double CrowdAmbienceFactor(const game::GameCounts& counts);

// Seconds left of the sound on crowd-loop player k (0..2), rounded; 0 for
// another k or a player that cannot tell.
int CrowdLoopSecondsLeft(int k);

// One tick of the ambience timer. `windowShown`: the game window is on
// screen; `playShowing`: a play is being shown (the tick then only caps
// the early innings' loop).
void AmbienceTick(bool windowShown, bool playShowing);

}  // namespace zephra::gamescreen
