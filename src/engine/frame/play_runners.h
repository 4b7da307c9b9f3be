#pragma once

// Moving, scoring and putting out runners as a resolver does it: the lead
// runner first, each move through the runner services, the game's end
// tested after every run.
namespace zephra::engine {

// Moves the runner on `base` (0 the batter) one base.
void AdvanceRunnerFrom(int base);

// Advances the runner on `base` base by base to home and scores him.
// Returns true when his run ended the game: the resolver then stops.
bool ScoreRunnerFrom(int base);

// ScoreRunnerFrom, then a runner kept at home for the earned-run review
// goes beyond it, so the next runner home cannot overwrite him.
bool ScoreAndKeepRunnerFrom(int base);

// One out on the play: the count and the play's outs, the pitcher's out
// recorded, the putout and the assist (0 none) of those positions, and the
// runner on `base` removed (0, the batter, leaves no base to clear).
void RecordOutOnBase(int base, int putout, int assist);

// The batter takes first, charged to the current pitcher.
void BatterReachesFirst();

// After the runners have moved: BaseSituation from the runners on base and
// DecisionBase the highest occupied base (0 none).
void SettleBases();

}  // namespace zephra::engine
