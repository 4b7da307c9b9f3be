/*
 * Adds play lines about how the defence is set and who is on base before a pitch. Both public
 * entries first drop out on a pickoff call or when the count and mode test fails, then turn the
 * called infield alignment or the base situation into a line, with Draw choosing between wordings.
 * They read the shared game state and write nothing to it directly, so their effect is the lines
 * they add. The normal alignment goes through a helper with its own inning threshold.
 */
#include <array>
#include <string_view>

#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "narration/pre_pitch/pitch_scene.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::BaseState;
using game::InfieldAlignment;

bool PickoffCalled() { return game::Game().Play.Calls.Strategy == game::PitchStrategy::Pickoff; }

void DoublePlayDepthLine() {
  const game::GameCounts& c = game::Game().Counts;
  // The threshold is drawn afresh on each call: a draw of 2 needs the 7th inning or later. Innings
  // up to the 5th stay below even the lowest draw.
  if (c.Inning < 5 + Draw(3)) return;
  const std::string_view city = FieldingTeamCity();
  switch (Draw(10)) {
    case 1: AddPlayLine({"infield at double play depth"}); break;
    case 2: AddPlayLine({"infield looking for two"}); break;
    case 3: AddPlayLine({"infield at DP depth"}); break;
    case 4: AddPlayLine({FieldingTeamName(), " looking for two"}); break;
    case 5: AddPlayLine({city, " at DP depth"}); break;
    case 6: AddPlayLine({city, " wants the DP"}); break;
    default: AddPlayLine({"the infield is looking for two"}); break;
  }
}

// The base situation's phrase, by the bases' bits.
constexpr std::array<int, 8> kBasePhrases = {202, 195, 196, 198, 197, 199, 200, 201};

}  // namespace

void ColorInfieldAlignmentComments() {
  const game::GameState& g = game::Game();
  if (g.Counts.BaseSituation == BaseState::Empty || PickoffCalled() || !FreshCountOrAtBatMode()) return;
  switch (g.Play.Calls.Infield) {
    case InfieldAlignment::In: {
      const int d = Draw(10);
      // One draw settles both choices: 1 and 2 name the city, 3 and 4 give the short form, the
      // rest the long one.
      if (d <= 2) {
        AddPlayLine({FieldingTeamCity(), " pulls the infield in"});
      } else {
        AddPlayLine({d <= 4 ? "infield in" : "the infield is drawn in"});
      }
      break;
    }
    case InfieldAlignment::Corners:
      AddPlayLine({"infield in at the corners"});
      break;
    case InfieldAlignment::Guard:
      // Fielders go by position number, so 5 is the third baseman and 3 the first baseman.
      AddPlayLine({LastNameOf(FieldingPlayer(5)), " and ", LastNameOf(FieldingPlayer(3)), " guarding the lines"});
      break;
    case InfieldAlignment::Normal:
      DoublePlayDepthLine();
      break;
    default:
      break;
  }
}

void ColorBaseSituationComments() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (PickoffCalled() || g.Play.Result == game::ResultCode::IntentionalWalk || !FreshCountOrAtBatMode()) return;
  const BaseState bases = c.BaseSituation;
  if (bases == BaseState::Empty) {
    // With the bases empty the line stands only once the inning has some runs.
    if (c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) > Draw(5)) AddPlayLine({Phrase(202)});
  } else {
    AddPlayLine({Phrase(kBasePhrases[static_cast<std::size_t>(bases)])});
    // This overwrites the phrase added just above, so loaded bases still produce a single line.
    if (bases == BaseState::Loaded && Draw(10) <= 9) game::ReplacePlayLine({"bases loaded"});
  }
  if (g.Play.Calls.Infield == InfieldAlignment::In) {
    if (Draw(2) == 1) {
      AddPlayLine({Phrase(191)});
    } else {
      AddPlayLine({FieldingTeamName(), " ", Phrase(192)});
    }
    // Stands only as a follow-up to the drawn-in infield: third base has to be open and the
    // batting spot must not be the ninth.
    if (c.RunnerOnBase[3] == 0 && c.BattingSpot[c.BattingSide] != 9) AddPlayLine({Phrase(194)});
  } else if (g.Play.Calls.Infield == InfieldAlignment::Corners) {
    AddPlayLine({Phrase(193)});
  }
  if (g.Play.Calls.Outfield == game::OutfieldAlignment::In) AddPlayLine({"the outfield is in"});
  if (g.Play.Calls.Outfield == game::OutfieldAlignment::NoDoubles) AddPlayLine({"no doubles defense"});
}

}  // namespace zephra::narration
