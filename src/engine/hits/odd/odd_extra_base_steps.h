#pragma once

#include <string_view>

// The steps the odd extra-base hit's double and triple share: the batter's
// turn on the bases after the hit, told and credited.
namespace zephra::engine {

// The batter's hit of each branch, from the credit to the story on the bases.
void PlayOddTriple();
void PlayOddDouble();

// The batter's line with a runner phrase (219 "rounds second", 220 "rounds
// third", 300 "dives for the bag").
void BatterRunnerLine(int phrase);

// He dives back in safe: "safe!" and "that was close".
void SafeEnding();

// The batter is put out on `base` after the lines that led to it: the
// description's note, his dive, the tag when a tagger is named (0 none) and
// the out call; the out counted, the thrower's assist and the putout of the
// fielder at the base credited, "/" and both digits noted.
void BatterOutAt(int base, std::string_view note, int tagger, int assist, int putout);

// The middle infielder who relays an outfielder's throw: the second
// baseman or the shortstop.
int DrawRelayMan();

// A turn on the bases made the hit one base longer: the batter's batting
// line against the pitcher's hand trades one `from` for one `to`.
void TradeBattingLineHit(bool fromDouble);

}  // namespace zephra::engine
