#pragma once

// Sacrifices: a bunt credited as a sacrifice hit, and a fly ball on which a
// runner advanced, scored by the rules of the batting team's era.
namespace zephra::engine {

// One sacrifice hit to the batter and against the pitcher; no at-bat change.
void CreditSacrificeBunt();

// Called after the fly out's at-bat was credited, with CurrentRunnerBase
// the base the runner reached (4 when he scored). From 1954 on a run-scoring
// fly is a sacrifice fly and the at-bat is taken back; in some earlier
// seasons it leaves a sacrifice hit pending for the game step; otherwise it
// is an ordinary out. The league may apply the modern rule to every season.
void CreditSacrificeFly();

// A run forced home by a catch that awards every runner a base: a
// sacrifice fly from 1954 on (or in every season under the league's modern
// rule), an ordinary out before.
void CreditAwardedSacrificeFly();

}  // namespace zephra::engine
