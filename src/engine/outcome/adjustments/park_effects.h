#pragma once

namespace zephra::engine {

// With the "Apply Park Effects" rule: takes the batter's and the pitcher's
// home parks out of the hit, home-run, triple and double chances and puts
// the park of the game in. Skipped when there is no home season in the
// parks' years (a home team before 1876, or none in a matchup analysis).
void ApplyParkEffects();

}  // namespace zephra::engine
