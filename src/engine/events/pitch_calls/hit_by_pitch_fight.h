#pragma once

// The tempers a hit batsman may stir in the middle innings under the
// "Ejections" rule: words, a charge at the mound, players joining the fight,
// the benches clearing and the ejections, in that order.
namespace zephra::engine {

// Plays the incident, if any, after the batter took first. Returns true
// when the pitcher was ejected.
bool PlayHitBatsmanIncident();

}  // namespace zephra::engine
