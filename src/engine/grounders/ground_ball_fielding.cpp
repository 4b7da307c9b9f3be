#include "engine/credits/fielding_credits.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/ground_ball_steps.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// A great play: the count at his position and the line's grade; now and
// then a sure-handed fielder's play is graded higher still.
void CreditGreatStop(bool mayGradeHigher) {
  game::CurrentPlay& play = game::Game().Play;
  const int position = play.FielderPosition;
  CreditGreatPlay(position);
  const int line = game::CurrentPlayLine();
  play.Cues.PlayFieldingGrade[line] = position;
  if (!mayGradeHigher) return;
  const int g = store::RandomInt(10);
  const int h = store::RandomInt(7);
  if (h == 1 && game::FieldingValue(position) >= g) play.Cues.PlayFieldingGrade[line] = position + 100;
}

// The diving stop told: the stab on the current line or a shout after it.
void TellDivingStop() {
  game::CurrentPlay& play = game::Game().Play;
  if (store::RandomInt(10) <= 7) {
    game::ReplacePlayLine({narration::Phrase(265), " ", play.FielderNameText.View(), "!"});
    play.PronounNext = 1;
    return;
  }
  if (store::RandomInt(10) <= 2) {
    game::AddPlayLine({"he's got it!"});
  } else {
    game::AddPlayLine({narration::Phrase(70), "!"});
  }
}

// A pitcher or catcher with a fine glove makes a play of a ball he had to
// go for.
bool BatteryGreatPlayChance() {
  const game::CurrentPlay& play = game::Game().Play;
  const int position = play.FielderPosition;
  if (position != kPitcher && position != kCatcher) return false;
  if (play.HitPhraseFlag == 1 || play.CatchPhraseFlag == 1) return false;
  const bool atHim = position == play.HitLocation && play.HitDepth != game::BallDepth::Short && !game::IsLong(play.HitDepth);
  return !atHim;
}

}  // namespace

void CreditGrounderFielding() {
  game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const int position = play.FielderPosition;
  if (play.HitPhraseFlag != 1 && position != play.HitLocation) CreditRangePlay(position);
  if (play.HitPhraseFlag == 1) {
    TellDivingStop();
    CreditGreatStop(true);
  }
  if (BatteryGreatPlayChance() && store::RandomInt(2) == 1 && game::FieldingValue(position) > 9) CreditGreatStop(false);
}

}  // namespace zephra::engine
