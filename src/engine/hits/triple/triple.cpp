/*
 * Takes a triple from its opening to its continuation. An entered play goes through
 * ResolveEnteredHit and ends there; otherwise the kind, the placement, the telling, the scoring
 * and the continuation follow in turn, sharing the play's state.
 */
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/entered_hit.h"
#include "engine/hits/extra_base_lines.h"
#include "engine/hits/hit_resolvers.h"
#include "engine/hits/single_steps.h"
#include "engine/hits/triple/triple_steps.h"
#include "game/state.h"

namespace zephra::engine {

// A run that ends the game stops the triple before the batter reaches third.
void ResolveTriple() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  StartExtraBaseHit("T ", HitKind::Triple);
  if (PlayEnteredByHand()) {
    ResolveEnteredHit({.Verb = " tripled", .OutNote = ",Out ", .SoleErrorTakesOut = true, .BatterMark = '0'});
    SettleBases();
    return;
  }
  NoteTickerBatter();
  play.Double = DrawTripleKind();
  PlaceTriple();
  DescribeTripleLocation();
  TellRunnersOnTriple();
  const TripleArrival arrival = DrawTripleArrival();
  // The cut-off man must be settled before the arrival is told, because the close play at third
  // names him in the throw.
  ChooseTripleCutoff();
  DescribeTripleArrival(arrival);
  if (!ScoreRunnersOnTriple()) return;
  SettleBases();
  ContinueAfterTriple(arrival.Stretch);
}

}  // namespace zephra::engine
