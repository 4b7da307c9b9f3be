#pragma once

// The two halves of a pitch's call in the play box's turn loop: the
// fielding side's call, then the batting side's, which runs the game step.
namespace zephra::engine {

enum class TurnEnd {
  HumanCall,  // the play box is filled for a person's call; the run ends
  NextPass,   // the loop goes on with the next call
  RunStep,    // the game step is to run; the run ends when it returns
};

// The defence's call: a computer defence's late replacements, lineup
// repair, alignment and relief; then the offence calls.
TurnEnd DefenceTurn();
// The offence's call: a computer offence's pinch hitter, the defence called
// again against him once, or the step.
TurnEnd OffenceTurn();

}  // namespace zephra::engine
