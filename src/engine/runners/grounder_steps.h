#pragma once

// The steps of the runner on third on a ground ball ("GB-CONTINUE"),
// shared by its files.
namespace zephra::engine {

// The runner on third's chance of scoring on a throw home, in SafeChance(3).
void ComputeGrounderHomeChance();

// The computer's rules: the runner on third breaks for home; the fielder
// throws home. Neither is an answer when no rule fires: the runner holds,
// the ball goes to first.
bool ComputerSendsRunnerOnGrounder();
bool ComputerThrowsHomeOnGrounder();

// Late and close: the last two innings, nobody out or one out with first
// base open, the score tied or the batting side one run behind. The throw
// home is then made whoever answered.
bool LateAndCloseOnGrounder();

// The throw home, the play at the plate and, with the bases loaded, the
// return throw to first.
void ResolveGroundBallThrowHome();

}  // namespace zephra::engine
