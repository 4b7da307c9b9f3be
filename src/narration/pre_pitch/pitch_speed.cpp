/*
 * Works out the speed and kind of the coming pitch and sometimes adds a line about it. The four
 * public functions pass their result on through the step's PitchSpeed and PitchType, which Speed()
 * and Kind() return by reference, so they must run in order. The base speed overwrites the old
 * value, fatigue lowers it, the choice of kind may lower it again, and the last step adjusts
 * speeds above 99 and stores fastballs in the history. The play's result is read along the way, so
 * it must be set before the kind is chosen.
 */
#include "narration/pre_pitch/pitch_speed.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/pre_pitch/pitch_scene.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

using game::PitchKind;
using game::ResultCode;

int& Speed() { return game::Game().Step.PitchSpeed; }
PitchKind& Kind() { return game::Game().Step.PitchType; }

int Side() { return game::Game().Counts.FieldingSide; }
int Slot() { return game::Game().Counts.CurrentPitcher; }
const store::PlayerRecord& Pitcher() { return store::Sides().SidePlayers(Side(), Slot()); }
int PitchesThrown() { return game::Game().PitchesThrown(Side(), Slot()); }
int PitchLimit() { return store::FatigueTables().PitchLimitToday(Side(), Slot()); }

// Pitch codes are 100 + the index of the kinds in this order.
constexpr std::array<PitchKind, 11> kKindByCode = {
    PitchKind::Fastball, PitchKind::Change,  PitchKind::Curve,    PitchKind::Knuckle,
    PitchKind::Screw,    PitchKind::Slider,  PitchKind::Spit,     PitchKind::Cutter,
    PitchKind::Splitter, PitchKind::Sinker,  PitchKind::Forkball};

// Code 105 gives index 5, the slider. A code outside 100..110 falls back to the fastball, which
// SpecialKind takes as having no special pitch.
PitchKind SpecialPitchOf(int code) {
  const int index = code - 100;
  return index >= 0 && index < static_cast<int>(kKindByCode.size()) ? kKindByCode[static_cast<std::size_t>(index)]
                                                                      : PitchKind::Fastball;
}

bool PurposePitchHits() {
  const game::GameState& g = game::Game();
  return g.Commentary.PurposePitch && g.Play.Result == ResultCode::HitByPitch;
}

// The kind drawn from the pitcher's plain stuff at base speed s.
void PlainKind(int s) {
  // 10 in 100 are changes, 25 curves and 65 fastballs.
  const int d = Draw(100);
  if (d <= 10) {
    Kind() = PitchKind::Change;
    Speed() = s - 10;
    // Keeps a hard thrower's change believable: a base of 98 gives 88, which is redrawn as 84 or
    // 85. The curve below is held to 89..91 in the same way.
    if (Speed() > 85) Speed() = 83 + Draw(2);
  } else if (d <= 35) {
    Kind() = PitchKind::Curve;
    Speed() = s - 7;
    if (Speed() > 90) Speed() = 88 + Draw(3);
  } else {
    Kind() = PitchKind::Fastball;
    Speed() = s;
  }
  if (PurposePitchHits()) Kind() = PitchKind::Fastball;
}

// Lets the pitcher's special pitch replace the plain kind. Each early return keeps the kind and
// speed PlainKind set; otherwise the speed is worked out afresh from s, so PlainKind's reduction
// is not taken twice.
void SpecialKind(int s, PitchKind special) {
  switch (special) {
    case PitchKind::Fastball:
      return;
    case PitchKind::Change:
      if (Draw(100) > 70) return;
      Speed() = s - 10;
      break;
    case PitchKind::Knuckle:
      if (Draw(100) > 70) return;
      // A knuckleball ignores the base speed and lands at 61..75.
      Speed() = 60 + Draw(15);
      break;
    case PitchKind::Spit: {
      // Both draws are made before the season is looked at. Before 1931 the two chances together
      // give 28 in 100, later 10 in 100.
      const bool often = Chance(10);
      const bool early = Chance(5) && Pitcher().Season < 1931;
      if (!often && !early) return;
      Speed() = s - Draw(6);
      break;
    }
    default:
      if (Draw(100) > 25) return;
      Speed() = s - Draw(4);
      break;
  }
  Kind() = special;
}

// Returns the chance in 100 that the kind is told. Pitch-by-pitch mode doubles it, and a value
// above 100 simply means certain: a knuckleball goes from 90 to 180.
int KindLineChance() {
  int chance = 20;
  switch (Kind()) {
    case PitchKind::Knuckle:
      chance = 90;
      break;
    case PitchKind::Curve:
    case PitchKind::Change:
    case PitchKind::Cutter:
    case PitchKind::Slider:
    case PitchKind::Screw:
    case PitchKind::Spit:
    case PitchKind::Forkball:
      chance = 30;
      break;
    default:
      // A fastball, splitter or sinker at 85 or less is not worth a line, unless it is the purpose
      // pitch that hit the batter, which is certain to be told. The second test must therefore
      // come last.
      if (Speed() <= 85) chance = 0;
      if (PurposePitchHits()) chance = 100;
      break;
  }
  return game::Game().PitchByPitchMode == 1 ? chance * 2 : chance;
}

// The phrase id or fixed text that names a kind; splitters and sinkers have none.
struct KindWords {
  PitchKind kind;
  int phrase;
  std::string_view text;
};
constexpr std::array<KindWords, 9> kKindWords = {{{PitchKind::Fastball, 238, ""},
                                                    {PitchKind::Curve, 239, ""},
                                                    {PitchKind::Slider, 240, ""},
                                                    {PitchKind::Change, 241, ""},
                                                    {PitchKind::Knuckle, 242, ""},
                                                    {PitchKind::Spit, 243, ""},
                                                    {PitchKind::Screw, 244, ""},
                                                    {PitchKind::Cutter, 0, "cutter"},
                                                    {PitchKind::Forkball, 0, "forkball"}}};

void AddKindLine() {
  const auto words = std::ranges::find(kKindWords, Kind(), &KindWords::kind);
  // Phrase 0 marks the kinds named by fixed text. Kinds not in the table pass an empty text.
  if (words == kKindWords.end() || words->phrase == 0) {
    game::AddPlayLine({words == kKindWords.end() ? std::string_view() : words->text});
    return;
  }
  game::AddPlayLine({Phrase(words->phrase)});
  if (Kind() != PitchKind::Spit) return;
  const bool suspicious = Chance(10) && Pitcher().Season > 1949;
  if (!suspicious) return;
  game::AddPlayLine({"suspicious pitch there"});
  // Takes the place of the line just added, so only one of the two remarks remains.
  if (Chance(3)) game::ReplacePlayLine({"that one didn't look legal"});
}

bool HangingPitch() {
  bool hanging = Chance(3000);
  switch (game::Game().Play.Result) {
    case ResultCode::HomeRun:
      // The draw stands first so that it is made even when hanging is already true; the other
      // order would skip it and shift the later draws.
      hanging = Chance(100) || hanging;
      break;
    case ResultCode::Single:
    case ResultCode::Double:
    case ResultCode::Triple:
      hanging = Chance(1000) || hanging;
      break;
    case ResultCode::Strikeout:
    case ResultCode::Walk:
    case ResultCode::StrikeoutError:
    case ResultCode::Ball:
    case ResultCode::Strike:
    case ResultCode::Foul:
      // A result that did not hurt the pitcher rules out a hanging pitch, even if the 1 in 3000
      // draw came up.
      hanging = false;
      break;
    default:
      break;
  }
  return hanging;
}

// Replaces the kind line just added, so it may run only after AddKindLine. Half the draws also
// change the kind to a curve and three in ten to a fastball; the rest keep it.
void TellHangingPitch() {
  const int d = Draw(10);
  if (d <= 5) {
    Kind() = PitchKind::Curve;
    game::ReplacePlayLine({"hanging curve"});
    if (Chance(4)) game::ReplacePlayLine({"floater"});
  } else if (d <= 8) {
    Kind() = PitchKind::Fastball;
    game::ReplacePlayLine({"right down the middle"});
  } else {
    game::ReplacePlayLine({"meatball"});
  }
}

}  // namespace

void DrawBaseSpeed() {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = Pitcher();
  // Adding one draw and subtracting another spreads the speed by -2..2 around the middle, with 0
  // the likeliest.
  int speed = p.FastballSpeed + g.Players.PitcherRestMarks(Side(), Slot()) + Draw(3);
  speed -= Draw(3);
  if (Chance(20)) {
    speed += Draw(2);
    speed -= Draw(2);
  }
  const int form = store::Sides().VelocityFormToday(Side(), Slot());
  speed += form;
  // One time in five today's form counts double, whether it helps or hurts.
  if (Chance(5)) speed += form;
  const int over = PitchesThrown() - PitchLimit();
  // One off for each margin passed: 110 pitches against a limit of 95 are 15 over, past 7 and 14,
  // so 2 slower. Exactly 7 over costs nothing.
  for (int margin : {7, 14, 21}) speed -= over > margin ? 1 : 0;
  Speed() = speed;
}

void SlowForFatigue() {
  struct Step {
    double above;
    int slower;
  };
  // The search takes the first step exceeded, so the steps must stay in falling order; with 0.9
  // first, every tired pitcher would lose just 1.
  constexpr std::array<Step, 7> kSteps = {
      {{1.2, 7}, {1.15, 6}, {1.1, 5}, {1.05, 4}, {1.0, 3}, {0.95, 2}, {0.9, 1}}};
  // The + 1 keeps a limit of 0 from dividing by zero. 100 pitches with a limit of 95 give 100 /
  // 96, about 1.04, so 3 slower.
  const double worked = static_cast<double>(PitchesThrown()) / (PitchLimit() + 1);
  const auto step = std::ranges::find_if(kSteps, [&](const Step& s) { return worked > s.above; });
  if (step != kSteps.end()) Speed() -= step->slower;
}

void ChoosePitchKind() {
  game::GameState& g = game::Game();
  // Kept from before PlainKind changes the speed, because SpecialKind needs the base value.
  const int s = Speed();
  PlainKind(s);
  g.Step.PitcherSpecialPitch = SpecialPitchOf(Pitcher().SpecialtyPitch);
  SpecialKind(s, g.Step.PitcherSpecialPitch);
  const bool oldTime = Chance(10);
  // The year limit is drawn from 1901..1920: seasons up to 1900 always pass, 1919 only on a draw
  // of 20, and 1920 never.
  if (oldTime && Pitcher().Season < 1900 + Draw(20)) Kind() = PitchKind::Spit;
  const int chance = KindLineChance();
  const bool told = Draw(100) <= chance && g.Play.Calls.Strategy != game::PitchStrategy::Pitchout;
  if (!told) return;
  AddKindLine();
  if (HangingPitch()) TellHangingPitch();
  // Reached only when a line was told; otherwise the index keeps its earlier value.
  g.Play.PitchLineIndex = g.Play.PlayLineCount;
}

void SettlePitchSpeed() {
  game::GameState& g = game::Game();
  if (Speed() > 99) {
    // Half the speeds above 99 come down to 97..99. The rarer draw after it can still override
    // that with 101..103.
    if (Chance(2)) Speed() = 100 - Draw(3);
    if (Chance(200)) Speed() = 100 + Draw(3);
  }
  if (Kind() != PitchKind::Fastball) return;
  // Runs from the oldest entry down, so each speed is copied before it is overwritten. Entry 1 is
  // then free for the newest.
  for (int entry = 5; entry >= 2; --entry) {
    g.Commentary.RecentFastballSpeeds(Side(), entry) = g.Commentary.RecentFastballSpeeds(Side(), entry - 1);
  }
  g.Commentary.RecentFastballSpeeds(Side(), 1) = Speed();
}

}  // namespace zephra::narration
