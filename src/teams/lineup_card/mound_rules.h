#pragma once

// When the side's pitcher must stay on the mound, and when a new one must
// be asked about because he is not warm.
namespace zephra::teams {

enum class MoundHold {
  Free,
  MustFaceOneBatter,  // he has faced nobody yet
  MinimumBatters,     // he has not faced the league's minimum in this inning
};

// `strictFirstBatter`: a pitcher who picked a runner off or balked has
// pitched too (the "Pitch" command's reading of the first rule).
MoundHold PitcherHeld(int side, bool strictFirstBatter);
// The refusal of a held pitcher: "<name>" + `mustFaceOne` or
// " must face at least <n> batters!".
void TellPitcherHeld(int side, MoundHold hold, const char* mustFaceOne, bool ownTitle);

// A new pitcher who is not warm needs the person's yes, unless a rain
// delay, a hit batter or a forced change leaves no time to warm up.
bool WarmUpQuestionDue(int side, int slot);
// He enters cold: the side's `ColdRelieverLevel` = 2 - his bullpen status.
void EnterCold(int side, int slot);

}  // namespace zephra::teams
