#pragma once

namespace zephra::engine {

// The quick zoom to a scoring chance ("401", "402") stops when that side is
// at bat with a runner on second or third.
void StopZoomAtScoringChance();

// After the third out: the earned runs the misplays cost are taken back,
// the count, outs and bases are cleared and the sides change; after the
// bottom half the next inning begins.
void SwitchHalfInning();

// Under the rule "Begin Extra Innings With Runner On 2nd" each half of an
// extra inning starts with a runner on second: the batter before the one
// due up, passing over the pitcher and a player who has left the game.
void PlaceExtraInningRunner();

// A pinch hitter or runner in the designated hitter's spot becomes the
// designated hitter.
void FixDesignatedHitter();

}  // namespace zephra::engine
