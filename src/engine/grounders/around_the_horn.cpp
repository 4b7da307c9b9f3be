/*
 * Resolves a ground ball turned into a triple play, from narration to scoring. ThrowLine adds each
 * throw with its marker and target, and CreditFielder gives every man in the chain his part after
 * the outs are counted.
 */
#include "engine/credits/fielding_credits.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_resolvers.h"
#include "game/helpers/play_cue_marks.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

void ThrowLine(std::string_view text, int receiver, int base) {
  game::AddPlayLine({text});
  const int line = game::CurrentPlayLine();
  // Relies on the throw markers being consecutive by base: base 1 gives kThrowToFirst itself, base
  // 2 the code after it.
  game::SetMarkerCode(line, game::marker::kThrowToFirst - 1 + base);
  game::SetThrowTarget(line, receiver, base);
}

void CreditFielder(int position, bool putout, bool assist) {
  game::PlayScoring& s = game::Game().Scoring;
  if (putout) {
    s.PutoutPosition = position;
    CreditPutout();
  }
  if (assist) {
    s.AssistPosition = position;
    CreditAssist();
  }
  CreditTriplePlay(position);
}

}  // namespace

// Third base, second, first: the half inning ends on the one ball, so no
// runner moves.
void ResolveAroundTheHornTriplePlay() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  g.Records.HighlightWorthy = true;
  play.GroundBall.TriplePlayMade = true;
  game::AddPlayLine({"steps on 3rd"});
  ThrowLine("to second", kSecondBase, 2);
  ThrowLine("to first", kFirstBase, 1);
  game::AddPlayLine({"triple play!"});
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " ground into a triple play";
  AppendNotation("43/tp ");
  // Adding three is right just when the play starts with nobody out.
  c.Outs += 3;
  c.OutsAfterPlay += 3;
  for (int out = 1; out <= 3; ++out) CreditPitcherOut();
  CreditFielder(kThirdBase, true, true);
  CreditFielder(kSecondBase, true, true);
  // The first baseman ends the chain, so he gets a putout but no assist.
  CreditFielder(kFirstBase, true, false);
}

}  // namespace zephra::engine
