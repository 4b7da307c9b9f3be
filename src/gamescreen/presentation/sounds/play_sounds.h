#pragma once

// The sounds of the lines of a shown play: a play effect on player 8, an
// umpire's call on player 9 and the crowd's reaction on players 3 to 7,
// each logged for the video replay.
namespace zephra::gamescreen {

// A shown play starts: no player chosen yet for its sounds, and with sound
// effects on, the effect players of the last play fall silent.
void BeginPlaySounds();

// Plays the sound codes of play line `line`, with one variant drawn for
// all of them. Nothing while sound effects are off or the game runs
// without a screen; during a quick zoom only the ball off the wall is
// marked on the line.
void PlaySoundForPlay(int line);

// `StopEffectSounds` (game_sounds.h) with any failure of the players ignored,
// as while the game window closes.
void StopEffectSoundsSafely();

}  // namespace zephra::gamescreen
