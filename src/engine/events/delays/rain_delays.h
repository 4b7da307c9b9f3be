#pragma once

namespace zephra::engine {

// "RAINDELAY": the wait told in lines, its length in `DelayMinutes` and the
// game's delay note; the pitchers on the mound lose some of their day (all
// of it after a long wait) and the weather clears or only threatens.
void ResolveRainDelay();

// "RAINEDOUT": the umpires call an official game; the game step ends it.
void ResolveRainout();

}  // namespace zephra::engine
