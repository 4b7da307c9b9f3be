#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/grounders/field_positions.h"
#include "engine/outs/out_resolvers.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "narration/play_commentary.h"

namespace zephra::engine {

namespace {

constexpr int kDownTheThirdBaseLine = 50;

void Credit(int putout, int assist) {
  PlayScoring& s = Game().Scoring;
  s.PutoutPosition = putout;
  CreditPutout();
  if (assist == 0) return;
  s.AssistPosition = assist;
  CreditAssist();
}

void CrowdUnlessHidden() {
  if (!Game().PlayWithoutScreen) gamescreen::SetCrowdReaction();
}

}  // namespace

// Down the third-base line: the third baseman steps on third and starts it
// around the infield.
void ResolveGroundBallTriplePlay() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  play.HitLocation = kDownTheThirdBaseLine;
  play.FielderPosition = kThirdBase;
  const int pivot = g.Outcome.BatterHand == 1 ? 6 : 4;
  g.Counts.Outs += 3;
  for (int out = 1; out <= 3; ++out) CreditPitcherOut();
  Credit(kThirdBase, kThirdBase);
  Credit(pivot, pivot);
  Credit(3, 0);
  CreditAtBat();
  FixedLine<120>& description = g.Scoring.PlayDescription;
  description = play.PlayBatterName.View();
  description += " grounded down the 3rd base line, triple play";
  if (play.PitchLogCount >= 1 && play.PitchLogCount <= kPitchLogCapacity) {
    play.PitchLog[play.PitchLogCount].Description = description.View();
  }
  narration::DescribeGrounderStart();
  AddPlayLine({Phrase(278)});
  AddPlayLine({Phrase(275)});
  AddPlayLine({"out"});
  CrowdUnlessHidden();
  AddPlayLine({Phrase(140)});
  AddPlayLine({Phrase(273)});
  CrowdUnlessHidden();
  play.GroundBall.TriplePlayMade = true;
}

}  // namespace zephra::engine
