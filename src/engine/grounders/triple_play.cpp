/*
 * Resolves a ground-ball triple play in one pass, with no draws or error tests of its own: it
 * fixes the hit location and fielder, books three outs with their credits, then writes the summary
 * and the commentary. Credit hands positions to the credit functions through the shared Scoring
 * fields.
 */
#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/grounders/field_positions.h"
#include "engine/outs/out_resolvers.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/animation_marks.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"

namespace zephra::engine {

namespace {

constexpr int kDownTheThirdBaseLine = 50;

// The position must be stored before each credit call, which takes no arguments. An assist of 0
// means none.
void Credit(int putout, int assist) {
  game::PlayScoring& s = game::Game().Scoring;
  s.PutoutPosition = putout;
  CreditPutout();
  if (assist == 0) return;
  s.AssistPosition = assist;
  CreditAssist();
}

void CrowdUnlessHidden() {
  if (!game::Game().PlayWithoutScreen) game::SetCrowdReaction();
}

}  // namespace

// Down the third-base line: the third baseman steps on third and starts it
// around the infield.
void ResolveGroundBallTriplePlay() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.HitLocation = kDownTheThirdBaseLine;
  play.FielderPosition = kThirdBase;
  // BatterHand picks the shortstop (6) or the second baseman (4) as the middle man. With 4 the
  // play runs 5-4-3: three putouts, and assists for the first two men only.
  const int pivot = g.Outcome.BatterHand == 1 ? 6 : 4;
  // Adds three outright, so the play must start with nobody out.
  g.Counts.Outs += 3;
  for (int out = 1; out <= 3; ++out) CreditPitcherOut();
  Credit(kThirdBase, kThirdBase);
  Credit(pivot, pivot);
  Credit(3, 0);
  CreditAtBat();
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description = play.PlayBatterName.View();
  description += " grounded down the 3rd base line, triple play";
  // The log entry is skipped when the count lies outside the log.
  if (play.PitchLogCount >= 1 && play.PitchLogCount <= game::kPitchLogCapacity) {
    play.PitchLog[play.PitchLogCount].Description = description.View();
  }
  narration::DescribeGrounderStart();
  game::AddPlayLine({narration::Phrase(278)});
  game::AddPlayLine({narration::Phrase(275)});
  game::AddPlayLine({"out"});
  CrowdUnlessHidden();
  game::AddPlayLine({narration::Phrase(140)});
  game::AddPlayLine({narration::Phrase(273)});
  CrowdUnlessHidden();
  play.GroundBall.TriplePlayMade = true;
  game::PlayAnimationMarks().GrounderAtThirdBag = true;
}

}  // namespace zephra::engine
