/*
 * Gives the pop-up plays their common steps: crowd sounds, wind and calling-for-it lines, and the
 * tests for an infield fly and a home side trailing late. The telling steps add or rewrite text
 * lines, reading hit location, weather and counts from Game(). TellCallingForIt needs the
 * fielder's name and position set beforehand, and may leave MayDropInFlag set behind it.
 */
#include <string_view>

#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/outs/pop_up_steps.h"
#include "engine/state.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

// The bare crowd sound under a home side's third out.
constexpr int kThirdOutSound = 1;

bool BlowingIn(WindDirection wind) {
  switch (wind) {
    case WindDirection::InFromLeft:
    case WindDirection::InFromLeftCenter:
    case WindDirection::InFromCenter:
    case WindDirection::InFromRightCenter:
    case WindDirection::InFromRight: return true;
    default: return false;
  }
}

// The outfield a pop-up held up by the wind drifts towards.
std::string_view OutfieldToward(int location) {
  switch (location) {
    case 3:
    case 30: return Phrase(18);
    case 4:
    case 43: return Phrase(17);
    case 5:
    case 50: return Phrase(15);
    case 6:
    case 56: return Phrase(7);
    case 64: return Phrase(8);
    default: return "";
  }
}

struct CallingPair {
  int Location;
  int First;
  int Second;
};

// A hit location between two fielders, with the positions of both: 56 lies between 5 and 6.
constexpr CallingPair kPairs[] = {{56, 5, 6}, {64, 6, 4}, {43, 4, 3}};

}  // namespace

void SetPopUpCrowd() {
  const GameState& g = Game();
  // The number after the last line written: the crowd is cued for text that is still to be added.
  const int line = g.Play.PlayLineCount + 1;
  const bool homeFields = g.Counts.FieldingSide == 2;
  SetLineCrowd(line, homeFields ? sound::kHomeCheer : sound::kGroan, 0.4);
  if (homeFields && g.Counts.Outs == 2) SetCrowdSound(line, kThirdOutSound);
}

bool WindHoldsItUp() {
  const GameState& g = Game();
  constexpr int kInfield[] = {3, 4, 5, 6, 30, 43, 50, 56, 64};
  // Both draws are made on every call, whatever the wind. The gust limit runs from 21 to 40, so a
  // wind of 21 or less never holds the ball up.
  const bool fifth = store::RandomInt(5) == 1;
  const int gust = store::RandomInt(20) + 20;
  return BlowingIn(g.Weather.Wind) && fifth && g.Weather.WindSpeed > gust && OneOf(g.Play.HitLocation, kInfield);
}

void TellWindHoldingItUp() {
  AddPlayLine({Phrase(25), " ", OutfieldToward(Game().Play.HitLocation)});
  AddPlayLine({Phrase(389)});
}

void TellCallingForIt() {
  CurrentPlay& play = Game().Play;
  const std::string_view name = play.FielderNameText.View();
  AddPlayLine({name, " ", Phrase(260)});
  const bool waved = store::RandomInt(4) == 1;
  for (const CallingPair& pair : kPairs) {
    if (!waved || pair.Location != play.HitLocation) continue;
    // The partner calls first and the play's own fielder then takes over. At location 56 with
    // fielder 5 the other is 6; a fielder who is neither of the two gets First, here 5.
    const int other = pair.First == play.FielderPosition ? pair.Second : pair.First;
    ReplacePlayLine({FielderName(other), " ", Phrase(260)});
    AddPlayLine({"now ", name, " ", Phrase(260)});
    if (store::RandomInt(10) == 1) {
      AddPlayLine({Phrase(263)});
      play.MayDropInFlag = 1;
    }
  }
}

void TellWindTricks(int chance, int gustSpread) {
  const GameState& g = Game();
  const bool now = store::RandomInt(chance) == 1;
  const int gust = store::RandomInt(gustSpread) + 15;
  // With a gustSpread of 10 the limit runs from 16 to 25, and the wind has to be above it.
  if (!now || g.Weather.WindSpeed <= gust) return;
  AddPlayLine({Phrase(391)});
  if (store::RandomInt(3) == 1) ReplacePlayLine({"the wind is making it difficult"});
  if (store::RandomInt(3) == 1) ReplacePlayLine({"the wind is moving it around"});
}

bool InfieldFlySituation() {
  const GameState& g = Game();
  const BaseState bases = g.Counts.BaseSituation;
  const int location = g.Play.HitLocation;
  return (bases == BaseState::FirstSecond || bases == BaseState::Loaded) && location != 30 && location != 50 &&
         g.Play.FoulErrorFlag == 0;
}

bool HomeTrailsLate() {
  const GameCounts& c = Game().Counts;
  // TeamRuns is indexed by side, with 2 for home. Inning 9 is the first that qualifies, and a tie
  // does not count as trailing.
  return c.Inning > 8 && c.BattingSide == 2 && c.TeamRuns[2] < c.TeamRuns[1];
}

}  // namespace zephra::engine
