/*
 * Runs a single from the credited hit to its close, one step after another, with all steps sharing
 * the current play. The hit is credited before the branch for plays entered by hand, so both ways
 * count it. The error and the extra base are decided before the runners move, because their
 * advance depends on the game state left by those steps.
 */
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/credit_hit.h"
#include "engine/hits/entered_hit.h"
#include "engine/hits/hit_resolvers.h"
#include "engine/hits/single_steps.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

void StartSingle() {
  game::GameState& g = game::Game();
  g.Play.Continuation = game::ContinuationCode::None;
  g.Play.OutfieldErrorFlag = false;
  // A fresh SinglePlay clears the flags and relay man left by the previous single.
  g.Play.Single = game::SinglePlay{};
  AppendNotation("S ");
  CreditHit(HitKind::Single);
}

}  // namespace

// A game-ending run stops the single where it stands: its cell keeps the
// one hit symbol with the runs written so far.
void ResolveSingle() {
  game::GameState& g = game::Game();
  StartSingle();
  if (PlayEnteredByHand()) {
    ResolveEnteredSingle();
    return;
  }
  NoteTickerBatter();
  const game::BattedBall kind = DrawSingleKind();
  g.Play.BattedBallType = kind;
  PlaceSingle(kind);
  g.Play.SpecialPlayLine = kind == game::BattedBall::OffWall ? g.Play.Single.ExtraBasesLine : g.Play.PlayLineCount;
  GradeFielderOnSingle();
  DescribeSingleLocation();
  NoteNoHitterBroken();
  if (BallLeavesInfield(kind)) SendBallToOutfielder();
  DecideOutfieldError();
  DecideRunnersExtraBase();
  if (!MoveRunnersOnSingle()) return;
  if (!ContinueAfterSingle()) return;
  CloseSingle();
}

bool BallLeavesInfield(game::BattedBall kind) {
  return kind != game::BattedBall::Pop && kind != game::BattedBall::OffWall && kind != game::BattedBall::HighHop;
}

}  // namespace zephra::engine
