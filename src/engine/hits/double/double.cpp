/*
 * Plays a double from crediting the hit to telling the batter's arrival at second. The extra-base
 * state is reset and the hit credited first, on both paths. An entered play then goes to the
 * entered-hit code, while a simulated one draws its kind and is placed and described before the
 * runners move.
 */
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/credit_hit.h"
#include "engine/hits/double/double_steps.h"
#include "engine/hits/entered_hit.h"
#include "engine/hits/hit_resolvers.h"
#include "engine/hits/single_steps.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

void StartDouble() {
  game::GameState& g = game::Game();
  g.Play.Continuation = game::ContinuationCode::None;
  g.Play.ExtraBase = game::ExtraBaseHitPlay{};
  AppendNotation("D ");
  g.Play.OutfieldErrorFlag = false;
  CreditHit(HitKind::Double);
}

}  // namespace

// A run that ends the game stops the double where it stands.
void ResolveDouble() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  StartDouble();
  if (PlayEnteredByHand()) {
    ResolveEnteredHit({.Verb = " doubled", .OutNote = ",Out ", .SoleErrorTakesOut = true});
    SettleBases();
    return;
  }
  NoteTickerBatter();
  play.Double = DrawDoubleKind();
  play.ExtraBase.StandUpDouble = false;
  PlaceGroundRuleDouble();
  PlaceDouble();
  DescribeDoubleLocation();
  const bool moved = MoveRunnersOnDouble();
  SettleBases();
  // Stopping here skips the arrival and the closing, but the bases have already been settled
  // above.
  if (!moved || !ContinueAfterDouble()) return;
  CloseDouble(DescribeBatterArrival());
  SettleBases();
}

}  // namespace zephra::engine
