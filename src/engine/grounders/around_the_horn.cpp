#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/state.h"

namespace zephra::engine {

namespace {

void ThrowLine(std::string_view text, int receiver, int base) {
  AddPlayLine({text});
  const int line = CurrentPlayLine();
  SetMarkerCode(line, marker::kThrowToFirst - 1 + base);
  SetThrowTarget(line, receiver, base);
}

void CreditFielder(int position, bool putout, bool assist) {
  PlayScoring& s = Game().Scoring;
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
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  GameCounts& c = g.Counts;
  g.Records.HighlightWorthy = true;
  play.GroundBall.TriplePlayMade = true;
  AddPlayLine({"steps on 3rd"});
  ThrowLine("to second", kSecondBase, 2);
  ThrowLine("to first", kFirstBase, 1);
  AddPlayLine({"triple play!"});
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " ground into a triple play";
  AppendNotation("43/tp ");
  c.Outs += 3;
  c.OutsAfterPlay += 3;
  for (int out = 1; out <= 3; ++out) CreditPitcherOut();
  CreditFielder(kThirdBase, true, true);
  CreditFielder(kSecondBase, true, true);
  CreditFielder(kFirstBase, true, false);
}

}  // namespace zephra::engine
