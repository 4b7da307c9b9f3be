#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/credits/sacrifice_credits.h"
#include "engine/events/field_interruption.h"
#include "engine/events/pitch_resolvers.h"
#include "engine/frame/play_runners.h"
#include "engine/hits/hit_resolvers.h"
#include "engine/outcome/matchup_players.h"
#include "engine/outcome/pitcher_struggling.h"
#include "engine/outs/out_resolvers.h"
#include "engine/runners/runner_advance.h"
#include "engine/runs/runner_positions.h"
#include "engine/runs/score_runner.h"
#include "engine/services.h"
#include "engine/state.h"
#include "engine/step/computer_decisions.h"
#include "engine/step/in_game_injuries.h"
#include "engine/step/play_notes.h"
#include "engine/step/steal_chances.h"
#include "engine/step/substitutions.h"
#include "manager/lineups/lineup_builder.h"
#include "manager/lineups/lineup_completion.h"
#include "store/cursors.h"
#include "engine/turns/play_box_contents.h"

namespace zephra::engine {

namespace {

// The fielder of a ball in play, the pitcher when none was placed.
int Fielder() {
  const int position = Game().Play.FielderPosition;
  return position >= 1 && position <= 9 ? position : 1;
}

void BatterOut(int putout, int assist) {
  CreditAtBat();
  RecordOutOnBase(0, putout, assist);
}

// Moves the runner at `from` up to `bases` bases, scoring him at home.
void MoveRunner(int from, int bases) {
  GameCounts& c = Game().Counts;
  int at = from;
  for (int step = 0; step < bases && at < 4; ++step, ++at) {
    c.CurrentRunnerBase = at;
    AdvanceRunner();
  }
  if (at < 4) return;
  c.CurrentRunnerBase = 4;
  ScoreRunner();
}

// The batter takes `bases` bases, charged to the pitcher; the runners move
// as many (a hit) or only as far as they are forced (a walk).
void BatterReaches(int bases, bool forcedOnly) {
  GameCounts& c = Game().Counts;
  bool forced[4] = {};
  for (int base = 1; base <= 3; ++base) forced[base] = c.RunnerOnBase[base] != 0 && (base == 1 || forced[base - 1]);
  for (int base = 3; base >= 1; --base) {
    if (c.RunnerOnBase[base] != 0 && (!forcedOnly || forced[base])) MoveRunner(base, forcedOnly ? 1 : bases);
  }
  c.RunnerOnBase[0] = c.CurrentBatter;
  c.RunnerChargedPitcher[0] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerResponsiblePitcher[0] = c.CurrentPitcher;
  if (bases < 4) {
    MoveRunner(0, bases);
    return;
  }
  // The batter of a home run scores from the plate.
  c.CurrentRunnerBase = 0;
  ScoreRunner();
  c.RunnerOnBase[0] = c.RunnerResponsiblePitcher[0] = 0;
  c.RunnerChargedPitcher[0] = 0;
}

void Hit(int bases) {
  CreditAtBat();
  BatterReaches(bases, false);
}

// A runner-advance phase still to come notes that the play reached it and
// leaves no further phase; nobody takes an extra base.
void ReachContinuation(ContinuationCode code) {
  CurrentPlay& play = Game().Play;
  play.ActiveContinuation = code;
  play.Continuation = ContinuationCode::None;
}

// A field position 1..9 without a fielder, or a batting spot 1..9 without a
// player or a position.
bool LineupHasHole(int side) {
  const GameCounts& c = Game().Counts;
  for (int k = 1; k <= 9; ++k) {
    if (c.Fielders(side, k) == 0 || c.BattingOrder(side, k) == 0 || c.BattingOrderPosition(side, k) == 0) return true;
  }
  return false;
}

}  // namespace

void RecordPitchLog() {}  // the pitch-log entry of the coming pitch
void AdvancePitchLog() {}  // closes the pitch-log entry of the plate appearance
void SimulateCountForResult() {}  // the count behind an at-bat-mode result
void CheckPitcherStruggling() {}  // the pitcher who doesn't look sharp today

// Until the resolvers exist: a hit moves the batter and every runner its
// bases, a walk forces the runners, an out puts the batter out; each with
// the at-bat, out, putout and run credits, told in no line.
void ResolveDouble() { Hit(2); }
void ResolveHomeRun() { Hit(4); }
void ResolveWalk() { BatterReaches(1, true); }
void ResolveStrikeout() { BatterOut(2, 0); }
void ResolveGroundBall() { BatterOut(3, Fielder() == 3 ? 0 : Fielder()); }
void ResolveLineOut() { BatterOut(Fielder(), 0); }
void ResolvePopOut() { BatterOut(Fielder(), 0); }
void ResolveBuntPopUp() { BatterOut(Fielder(), 0); }
void ResolveBall() {}    // tells the ball
void ResolveStrike() {}  // tells the strike
// The runners on second and first are put out, then the batter.
void ResolveGroundBallTriplePlay() {
  for (int base = 2; base >= 1; --base) RecordOutOnBase(base, Fielder(), 0);
  BatterOut(3, Fielder() == 3 ? 0 : Fielder());
}

void ContinueSingle() { ReachContinuation(ContinuationCode::SingleContinue); }
void StretchSingleToDouble() { ReachContinuation(ContinuationCode::StretchSingle); }
void ContinueDouble() { ReachContinuation(ContinuationCode::DoubleContinue); }
void StretchDoubleToTriple() { ReachContinuation(ContinuationCode::StretchDouble); }
void StretchTripleToHomeRun() { ReachContinuation(ContinuationCode::StretchTriple); }
void ContinueGroundBall() { ReachContinuation(ContinuationCode::GroundBallContinue); }
// Every runner holds after the catch.
void ContinueFlyOut() { ReachContinuation(ContinuationCode::FlyOutContinue); }
void CreditSacrificeFlyOnce() {
  CurrentPlay& play = Game().Play;
  if (play.SacrificeFlyCredited) return;
  play.SacrificeFlyCredited = true;
  CreditSacrificeFly();
}

void BuildFilmPageHeading() {}  // the situation heading of the film page
void WriteBatterAndPitcherNotes() {}  // the lead-off mark and the pitchers' entry notes
// Hitting streaks, no-hitters and recaps are still to come; the rare field
// interruption is told.
void WriteNotesAfterPlay() { CheckFieldInterruption(); }
// The film page, the last-out and tie lines and the streak notes are still
// to come; the players playing hurt may recover at the third out.
void WriteFurtherNotes() { RecoverHurtPlayers(); }
void PrepareReplayReview() {}  // the reviewable call and the challenge offer
void CompletePlayRecord() {}  // sacrifice, charged pitchers, pitch-log text, highlight
void KeepScoresheetCellForPeer() {}  // the cell of the play for the game update
void SendPlayToPeer() {}  // the host's game update to the remote side
void UpdateLeagueTicker() {}  // the ticker snapshot and the league score line
void CaptionAlignmentButtons() {}  // the infield and outfield alignment captions
void ShowPitcherBattingLabel() {}  // " * Pitcher Batting * " for the coming batter
void UpdateLivePlayList() {}  // the scheduled-games window's live play list

void MakeComputerCallsBeforePitch() {}  // the runner who left; bunts, steals, hit-and-run
void ApplyStealJump() {}  // the runner who gets no jump
// Until the computer's decisions between plays exist: the runner who left
// stays on base, the empty mound waits for the next pitch, and a hole an
// injury left in the fielding side's lineup is filled when the computer
// manages that side or no screen is shown.
void MakeComputerSubstitutions() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  const int side = c.FieldingSide;
  if (side < 1 || side > 2 || !LineupHasHole(side)) return;
  if (g.SideManagerType[side] != ManagerType::Computer && !g.PlayWithoutScreen) return;
  store::Cursor().CurrentSide = side;
  manager::PlaceSubstitutesInField();
  manager::BuildComputerLineup();
  manager::CompleteLineup();
  for (int spot = 1; spot <= kLineupSpots; ++spot) {
    const int position = c.BattingOrderPosition(side, spot);
    if (position >= 1 && position <= kLineupSpots) c.Fielders(side, position) = c.BattingOrder(side, spot);
  }
  for (int position = 1; position <= 9; ++position) {
    if (store::PlayerRecord* p = PlayerAt(side, c.Fielders(side, position))) p->Fielding(position, 3).G = 1;
  }
}
void ConsiderPinchRunner() {}  // a faster runner for the one on base
void ConsiderDefensiveReplacements() {}  // late-inning defence

void ApplyPendingSubstitutions() {}  // the substitutions made between plays
void DescribeLineupChanges() {}  // the notes of lineup changes

void FillPlayBox() {}  // the calls allowed now, the narration and sounds of the moment
void FillManualResultList() {}  // the results a manual entry may choose now
void CalcStealChances() {}  // each runner's chance of stealing and holding

}  // namespace zephra::engine
