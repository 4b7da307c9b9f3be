#pragma once

// The resolvers of pitches not put in play: a ball or a strike is told (the
// game step keeps the count); a walk and a strikeout end the plate
// appearance with their credits.
namespace zephra::engine {

void ResolveBall();
void ResolveStrike();
void ResolveWalk();
void ResolveStrikeout();

}  // namespace zephra::engine
