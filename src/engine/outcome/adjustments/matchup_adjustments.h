#pragma once

// Adjustments of the chance table for the matchup, each working in place
// on the game's chances.
namespace zephra::engine {

// Left-handed pitchers do better in small leagues, except against
// left-handed batters.
void ApplyLeftyPitcherBoost();

// A starter who is no starter, or a reliever who is no reliever, gives up more hits.
void ApplyPitcherRoleFit();

// Sets LopsidedScore and tells whether the pitcher's fatigue counts now.
bool PitcherFatigueApplies();
// A pitcher near or past his pitch limit gives up more.
void ApplyPitcherFatigue();

// The first baseman holding the runner or playing behind him changes the hits.
void ApplyFirstBaseHoldEffect();

}  // namespace zephra::engine
