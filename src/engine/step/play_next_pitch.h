#pragma once

// The game step: plays one pitch of the game in progress (pitch-by-pitch
// mode) or one plate appearance (at-bat mode). Around the result model it
// runs, in a fixed order, the per-step resets, the computer's calls, the
// result and its resolver, the injury checks, the notes of the play, the
// end-of-game test and the move to the next batter and half inning, and
// hands over to the play box. Without a game in progress it does nothing.
// Allocates nothing.
namespace zephra::engine {

void PlayNextPitch();

// The step in two parts, for the play box, which runs a chain of computer
// turns as a loop: the step up to its handover to the play box, and its
// tail after it. A step that does not hand over runs its tail itself.
enum class StepEnd { Finished, HandedOver };
StepEnd PlayStepUntilHandover();
// The tail acts on the state the play box's later steps left.
void FinishStep();

}  // namespace zephra::engine
