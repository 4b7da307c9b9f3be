#include "engine/frame/scorebook_notation.h"
#include "engine/hits/credit_hit.h"
#include "engine/hits/entered_hit.h"
#include "engine/hits/hit_resolvers.h"
#include "engine/hits/single_steps.h"
#include "engine/state.h"

namespace zephra::engine {

namespace {

void StartSingle() {
  GameState& g = Game();
  g.Play.Continuation = ContinuationCode::None;
  g.Play.OutfieldErrorFlag = false;
  g.Play.Single = SinglePlay{};
  AppendNotation("S ");
  CreditHit(HitKind::Single);
}

}  // namespace

// A game-ending run stops the single where it stands: its cell keeps the
// one hit symbol with the runs written so far.
void ResolveSingle() {
  GameState& g = Game();
  StartSingle();
  if (PlayEnteredByHand()) {
    ResolveEnteredSingle();
    return;
  }
  NoteTickerBatter();
  const BattedBall kind = DrawSingleKind();
  g.Play.BattedBallType = kind;
  PlaceSingle(kind);
  g.Play.SpecialPlayLine = kind == BattedBall::OffWall ? g.Play.Single.ExtraBasesLine : g.Play.PlayLineCount;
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

bool BallLeavesInfield(BattedBall kind) {
  return kind != BattedBall::Pop && kind != BattedBall::OffWall && kind != BattedBall::HighHop;
}

}  // namespace zephra::engine
