#pragma once

// The crowd's reaction to a play, stored as the sound cue of the current
// play line.
namespace zephra::game {

// After an out or a play: the fielding side's crowd, unless the line
// already has a crowd sound or the play is a good bunt.
void SetCrowdReaction();

// A batter or runner reaching safely: the crowd by the side in the field,
// over any sound already set.
void SetCrowdReactionByTeam();

}  // namespace zephra::game
