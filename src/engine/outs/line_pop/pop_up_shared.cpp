/*
 * Holds the telling and the tests that the caught and the dropped pop-up have in common. The
 * functions read the current play, counts and weather from the shared game state and write their
 * results back as play lines, crowd cues or flags. Callers must have set the hit location, and the
 * fielder's name before TellCallingForIt.
 */
#include <string_view>

#include "engine/outs/line_pop/pop_up_steps.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The bare crowd sound under a home side's third out.
constexpr int kThirdOutSound = 1;

bool BlowingIn(game::WindDirection wind) {
  switch (wind) {
    case game::WindDirection::InFromLeft:
    case game::WindDirection::InFromLeftCenter:
    case game::WindDirection::InFromCenter:
    case game::WindDirection::InFromRightCenter:
    case game::WindDirection::InFromRight: return true;
    default: return false;
  }
}

// The outfield a pop-up held up by the wind drifts towards.
std::string_view OutfieldToward(int location) {
  switch (location) {
    case 3:
    case 30: return narration::Phrase(18);
    case 4:
    case 43: return narration::Phrase(17);
    case 5:
    case 50: return narration::Phrase(15);
    case 6:
    case 56: return narration::Phrase(7);
    case 64: return narration::Phrase(8);
    default: return "";
  }
}

struct CallingPair {
  int Location;
  int First;
  int Second;
};

constexpr CallingPair kPairs[] = {{56, 5, 6}, {64, 6, 4}, {43, 4, 3}};

}  // namespace

// Aims at the line after the last one written, so it must run before the play's first line. It
// must also run before the out is counted, since two outs here stand for a third one in the
// making.
void SetPopUpCrowd() {
  const game::GameState& g = game::Game();
  const int line = g.Play.PlayLineCount + 1;
  const bool homeFields = g.Counts.FieldingSide == 2;
  game::SetLineCrowd(line, homeFields ? game::sound::kHomeCheer : game::sound::kGroan, 0.4);
  if (homeFields && g.Counts.Outs == 2) game::SetCrowdSound(line, kThirdOutSound);
}

bool WindHoldsItUp() {
  const game::GameState& g = game::Game();
  constexpr int kInfield[] = {3, 4, 5, 6, 30, 43, 50, 56, 64};
  const bool fifth = store::RandomInt(5) == 1;
  // The gust is 21 to 40 and the wind must be stronger than it, so a speed of 21 never holds the
  // ball up. Both draws are made before any condition is tested.
  const int gust = store::RandomInt(20) + 20;
  return BlowingIn(g.Weather.Wind) && fifth && g.Weather.WindSpeed > gust && game::OneOf(g.Play.HitLocation, kInfield);
}

void TellWindHoldingItUp() {
  // Every location that WindHoldsItUp accepts has a text in OutfieldToward; one added to that list
  // alone would leave this line without a direction.
  game::AddPlayLine({narration::Phrase(25), " ", OutfieldToward(game::Game().Play.HitLocation)});
  game::AddPlayLine({narration::Phrase(389)});
}

void TellCallingForIt() {
  game::CurrentPlay& play = game::Game().Play;
  const std::string_view name = play.FielderNameText.View();
  game::AddPlayLine({name, " ", narration::Phrase(260)});
  const bool waved = store::RandomInt(4) == 1;
  for (const CallingPair& pair : kPairs) {
    if (!waved || pair.Location != play.HitLocation) continue;
    // The partner is the other member of the pair: at 64, fielder 6 gives 4. A fielder outside the
    // pair gets its first member.
    const int other = pair.First == play.FielderPosition ? pair.Second : pair.First;
    game::ReplacePlayLine({game::FielderName(other), " ", narration::Phrase(260)});
    game::AddPlayLine({"now ", name, " ", narration::Phrase(260)});
    if (store::RandomInt(10) == 1) {
      game::AddPlayLine({narration::Phrase(263)});
      play.MayDropInFlag = 1;
    }
  }
}

void TellWindTricks(int chance, int gustSpread) {
  const game::GameState& g = game::Game();
  const bool now = store::RandomInt(chance) == 1;
  const int gust = store::RandomInt(gustSpread) + 15;
  if (!now || g.Weather.WindSpeed <= gust) return;
  game::AddPlayLine({narration::Phrase(391)});
  // Each replacement overwrites the same line, so when both draws come up the second wording
  // stays.
  if (store::RandomInt(3) == 1) game::ReplacePlayLine({"the wind is making it difficult"});
  if (store::RandomInt(3) == 1) game::ReplacePlayLine({"the wind is moving it around"});
}

bool InfieldFlySituation() {
  const game::GameState& g = game::Game();
  const game::BaseState bases = g.Counts.BaseSituation;
  const int location = g.Play.HitLocation;
  return (bases == game::BaseState::FirstSecond || bases == game::BaseState::Loaded) && location != 30 && location != 50 &&
         g.Play.FoulErrorFlag == 0;
}

bool HomeTrailsLate() {
  const game::GameCounts& c = game::Game().Counts;
  return c.Inning > 8 && c.BattingSide == 2 && c.TeamRuns[2] < c.TeamRuns[1];
}

}  // namespace zephra::engine
