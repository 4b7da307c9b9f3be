#pragma once

// The steps of the runners' phase on a single ("S-CONTINUE"), shared by its
// files.
namespace zephra::engine {

// The safe chance of every base before the runners are found.
void ComputeSingleSafeChances();
// The cap, the hit-and-run floor, the two-out full count, the two-out runner
// on second and the last trim, once the lead runner is known.
void FinishSingleSafeChances();

// The lead runner's question, with the sure send and the offer threshold
// answering it first; leaves BaseCoachAnswer.
void DecideSingleLeadRunner();
// Everything from the lead runner's question on: go or hold, the throw,
// the trailing runner and the cut-off.
void PlaySingleLeadRunner();

// The computer's rules: send the lead runner, throw on him, send the
// trailing runner, cut the throw off.
bool ComputerSendsLeadRunner();
bool ComputerThrows();
bool ComputerSendsTrailingRunner();
bool ComputerCutsThrow();

// The lead runner's go or hold after the answer, and the sign events.
void ApplySignEvents();

// The throw goes through to the lead runner's base; the throw is cut off to
// play on the trailing runner.
void ResolveSingleThrow();
void ResolveSingleCutoff();

// The manager's tendency 0..6 of the batting side (item 1) and of the
// fielding side (item 11); the fielding side's runs minus the batting side's.
int TryForExtraBaseTendency();
int ThrowForRunnersTendency();
int FieldingLead();

}  // namespace zephra::engine
