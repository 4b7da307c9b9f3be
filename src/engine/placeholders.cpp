#include <algorithm>
#include <iterator>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/credits/sacrifice_credits.h"
#include "engine/events/field_interruption.h"
#include "engine/events/pitch_resolvers.h"
#include "engine/frame/hand_on.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/hits/hitting_streak.h"
#include "engine/outs/out_resolvers.h"
#include "engine/runners/runner_advance.h"
#include "engine/services.h"
#include "engine/state.h"
#include "engine/step/in_game_injuries.h"
#include "engine/step/play_notes.h"
#include "engine/turns/play_box_contents.h"
#include "narration/play_commentary.h"

namespace zephra::engine {

namespace {

// The fielder of a ball in play, the pitcher when none was placed.
int Fielder() {
  const int position = Game().Play.FielderPosition;
  return position >= 1 && position <= 9 ? position : 1;
}

// A runner-advance phase still to come notes that the play reached it and
// leaves no further phase; nobody takes an extra base.
void ReachContinuation(ContinuationCode code) {
  CurrentPlay& play = Game().Play;
  play.ActiveContinuation = code;
  play.Continuation = ContinuationCode::None;
}

}  // namespace


void StretchSingleToDouble() { ReachContinuation(ContinuationCode::StretchSingle); }
void ContinueDouble() { ReachContinuation(ContinuationCode::DoubleContinue); }
void StretchDoubleToTriple() { ReachContinuation(ContinuationCode::StretchDouble); }
void StretchTripleToHomeRun() { ReachContinuation(ContinuationCode::StretchTriple); }
// The runner on third holds; the play goes on as the bases send it.
void ContinueGroundBall() {
  ReachContinuation(ContinuationCode::GroundBallContinue);
  GameState& g = Game();
  g.Scoring.PlayFinished = false;
  g.Play.Throw.RunnerGoesOnGrounder = std::string_view("N");
  ResolveGroundBallWithRunners();
}
// Every runner holds after the catch.
void ContinueFlyOut() { ReachContinuation(ContinuationCode::FlyOutContinue); }
// The infielder makes the play: the ground out as the ground ball plays
// it, its own runner-advance phase run at once since the lines are shown.
void ContinueInfieldChance() {
  ReachContinuation(ContinuationCode::InfieldChanceContinue);
  ResolveGroundBall();
  if (Game().Play.Continuation != ContinuationCode::None) RunContinuation();
}
// The outfielder catches the liner.
void ContinueOutfieldChance() {
  ReachContinuation(ContinuationCode::OutfieldChanceContinue);
  const int fielder = Fielder();
  const char cell[] = {'L', static_cast<char>('0' + fielder), ' '};
  AppendNotation(std::string_view(cell, sizeof cell));
  RecordOutOnBase(0, fielder, 0);
  SettleBases();
}
void ContinueFirstAndThirdSteal() { ReachContinuation(ContinuationCode::Steal13); }
void ContinueWildPitchPassedBall() { ReachContinuation(Game().Play.Continuation); }
void CreditSacrificeFlyOnce() {
  CurrentPlay& play = Game().Play;
  if (play.SacrificeFlyCredited) return;
  play.SacrificeFlyCredited = true;
  CreditSacrificeFly();
}

void SendPlayToPeer() {}  // the host's game update to the remote side
void UpdateLivePlayList() {}  // the scheduled-games window's live play list

void FillPlayBox() {}  // the calls allowed now, the narration and sounds of the moment
void FillManualResultList() {}  // the results a manual entry may choose now

}  // namespace zephra::engine
