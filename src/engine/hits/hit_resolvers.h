#pragma once

// The resolvers of base hits: each applies the current play's hit to the
// batter and the runners, credits it and tells it.
namespace zephra::engine {

void ResolveSingle();
void ResolveDouble();
void ResolveTriple();
void ResolveHomeRun();
// The odd plays the outcome model draws with the bases empty.
void ResolveOddHitBasesEmpty();
void ResolveOddOutBasesEmpty();
void ResolveOddExtraBaseHit();
void ResolveWackyPlay();

}  // namespace zephra::engine
