#pragma once

// The questions a person managing a side answers while a game is played.
// The game window and the internet peer answer them for their managers; the
// computer's rules answer them otherwise (the default), and tests install a
// scripted provider.
namespace zephra::game {

class DecisionProvider {
 public:
  virtual ~DecisionProvider() = default;

  // "Challenge this call?": the replay window's "Challenge!" (true) or
  // "Cancel" (false) for the close call the game's review state names
  // (`ReviewPlayCode`, the disputing side `ReviewPlayerSlot` and the kind of
  // review granted).
  virtual bool ChallengeCall() = 0;

  // The base coach's question of the runner-advance phase (`BaseCoachQuestion`
  // to the manager of `DecidingSide`, about `DecisionRunnerSlot`): "&Yes"
  // (true) or "&No" (false). A provider that cannot answer (its window
  // closed, its peer gone) answers no, so no phase stops half done. By
  // default the phase's own computer rule answers.
  virtual bool AnswerBaseCoach();
};

// The installed provider; the computer's rules until one is installed.
DecisionProvider& CurrentDecisionProvider();
// nullptr puts the computer's rules back.
void InstallDecisionProvider(DecisionProvider* provider);

}  // namespace zephra::game
