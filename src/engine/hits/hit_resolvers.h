#pragma once

// The resolvers of base hits: each applies the current play's hit to the
// batter and the runners, credits it and tells it.
namespace zephra::engine {

void ResolveSingle();
void ResolveDouble();
void ResolveHomeRun();

}  // namespace zephra::engine
