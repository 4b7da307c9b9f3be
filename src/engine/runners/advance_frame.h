#pragma once

#include <string_view>

#include "game/parts/codes.h"

namespace zephra::store {
struct FieldingStatLine;
}  // namespace zephra::store

// The frame every runner-advance phase works in: its start, the lead and
// trailing runners, who answers a question and how a person is asked, and
// the services the phases share (the relay line, an error charged to the
// fielder with the ball, the outfielder's wild throw).
namespace zephra::engine {

// Which side a question belongs to: the offence sends runners, the defence
// throws or cuts the throw off.
enum class Asking { Offence, Defence };

// Starts a phase: its flags, `ActiveContinuation` = `code`, no further phase.
void StartAdvancePhase(game::ContinuationCode code);

// DecisionBase the highest occupied base, TrailingBase the highest of 1
// and 2 below it that is occupied (0 none).
void FindLeadAndTrailingRunners();

// True when the computer answers a question of that side: a quick zoom, a
// computer manager (for the offence also the side's own manager type when
// `sideTypeToo`), or the computer base coach.
bool ComputerDecides(Asking who, bool sideTypeToo);

// A question as the handler words it: head + runner name + tail, and the
// safe chance of the runner it is about.
struct RunnerQuestion {
  Asking Who = Asking::Offence;
  std::string_view Head;
  std::string_view Name;
  std::string_view Tail;
  int Chance = 0;
  int RunnerBase = 0;  // the base of the runner asked about
};

// Decides a question: the computer's `rule` when the computer decides,
// otherwise the question (with the chance when the rules show it) put to a
// person through AwaitRunnerDecision. Leaves and returns `BaseCoachAnswer`.
bool DecideRunnerQuestion(const RunnerQuestion& question, bool sideTypeToo, bool (*rule)());

// Asks a person the pending question through the decision provider; with
// manual entry on the answer is no and nobody is asked.
bool AwaitRunnerDecision();

// The relay line of the cut-off man at CutoffPosition; his name is left in
// RelayNameText.
void DescribeRelayThrow();

// The runner on `base` thrown out: the count (the play's outs only for a
// runner charged to a pitcher), the pitcher's out, the assists (0 none) and
// the receiver's putout, and the base cleared.
void ThrowOutRunner(int base, int putout, int assist, int secondAssist);

// The current line's throw-in marker: the ball goes to the cut-off man
// ChooseCutoffMan picks.
void MarkRelayThrow();

// An outfielder's assists per game at his position, in his real season and
// in the season being replayed; 1 each when either season has no games.
struct AssistPace {
  double Real = 1;
  double Replay = 1;
};
AssistPace PaceOf(const store::FieldingStatLine& real, const store::FieldingStatLine& now);

// The outfielder's line when nobody throws: his name first when a draw of
// 10 is at most `ownNameUpTo`, else the phrase first; no further remark.
void TellNoThrow(int ownNameUpTo);

// Refreshes the play-by-play with the lines so far, unless the play runs
// without a screen.
void ShowPhaseLines();

// The batter takes `base`, charged to the current pitcher.
void BatterTakesBase(int base);

// One error to the fielder at FielderPosition.
void ChargeFieldingError();

// The chance per 1000 that the throw of the fielder at FielderPosition goes
// wild, every factor applied (it makes the draws the factors need).
double OutfieldThrowErrorChance();
// Whether the outfielder's throw at FielderPosition goes wild: PlayFinished.
void CheckOutfieldThrowError();

}  // namespace zephra::engine
