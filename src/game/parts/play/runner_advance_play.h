#pragma once

#include <cstdint>

#include "game/parts/fixed_line.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

// The throw behind the batter-runner after a throw on a single.
enum class ThrowBehind : std::uint8_t { None, Safe, Out, SafeOnError, NoThrow };

// The runner-advance phase of a play: the safe chances, the one pending
// question with its deciding side and answer, the defence's throw, and the
// close play at a base with what it leaves for the rest of the play.
struct RunnerAdvancePlay {
  // Chance in percent that the runner on each base is safe if he goes.
  store::Array1<int, 1, 3> SafeChance{};
  int TrailingBase = 0;  // the trailing runner's base (1 or 2), 0 none
  int OutChance = 0;     // the chance in percent that a dive or a risky play gets the batter
  int BattingLead = 0;   // the batting side's runs minus the fielding side's

  // The pending question: who answers it, about whom, its text and answer.
  int DecidingSide = 0;
  int DecisionRunnerSlot = 0;
  FixedLine<60> BaseCoachQuestion;
  bool BaseCoachAnswer = false;
  // The handler's computer rule for the pending question; the computer's
  // decision provider answers with it.
  bool (*ComputerRule)() = nullptr;

  bool ThrowDecision = false;
  bool TrailingRunnerGoes = false;
  bool TrailingRunnerOffer = false;
  bool RanThroughStopSign = false;
  bool MissedSendSign = false;
  bool OutfieldThrowError = false;  // the outfielder's throw is charged at the end of the play
  bool AutoTagUpDone = false;
  FixedLine<15> RelayNameText;

  // The close play at a base.
  int PlayAtBaseTarget = 0;  // 2, 3 or 4 (home)
  int PlayAtBaseChance = 0;
  bool AppealPlay = false;
  int ThrowTargetBase = 0;
  bool NoPlayRemarkMade = false;
  bool BadThrowAtBase = false;
  bool CatcherBlocked = false;
  bool PostPlayCommentsDone = false;
  int ThrowBehindAllowed = 99;  // 99 until the play decides it

  // What the throw on a single leaves for its later steps.
  ThrowBehind ThrowBehindResult = ThrowBehind::None;
  bool BatterRunnerHandled = false;
  bool ThrowPauseShown = false;
  bool RunnerToThirdNoted = false;
  bool ScoredOnThrowError = false;

  // A throw play of the double told the throw: its closing line marks no
  // relay of its own.
  bool ThrowDescribed = false;
  // The batter stretching his hit is sent whatever the computer's rules
  // say: the offer setting's rate reached, or a home run in play.
  bool StretchForcedGo = false;
};

}  // namespace zephra::game
