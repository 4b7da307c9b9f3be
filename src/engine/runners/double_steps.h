#pragma once

// The steps of the runners' phase on a double ("D-CONTINUE"): the runner
// from first, now on third, may try to score and the batter-runner on
// second may try for third on the throw.
namespace zephra::engine {

// SafeChance(3) of the lead runner and SafeChance(2) of the batter-runner
// before any question.
void ComputeDoubleSafeChances();

// The computer's rules: send the lead runner home, throw home on him, send
// the batter-runner to third on the throw, cut the throw off.
bool ComputerSendsHomeOnDouble();
bool ComputerThrowsHomeOnDouble();
bool ComputerSendsBatterToThirdOnDouble();
bool ComputerCutsThrowOnDouble();

// The throw home on the lead runner and the play at the plate.
void PlayAtPlateOnDouble();
// The throw home cut off to play on the batter-runner at third; the lead
// runner scores.
void CutoffThrowOnDouble();
// The closing line of the double with its ball marker.
void DescribeDoubleLine();

}  // namespace zephra::engine
