/*
 * Plays a liner that has been caught in the outfield: the catch is told, the out is booked, and
 * the runners are dealt with. Three outs or empty bases end it there. With a man on third the play
 * usually passes to the fly ball phase, which takes over the rest; otherwise the defence may throw
 * to a base and double a runner off. The out is booked before any of this, because the test for
 * three outs depends on it.
 */
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outs/line_pop/line_out_steps.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/outfield_chance_steps.h"
#include "engine/runners/runner_advance.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

char Digit(int position) { return static_cast<char>('0' + position % 10); }

void TellCatch() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int p = play.FielderPosition;
  const int v = RandomInt(10);
  game::AddPlayLine({v == 1 ? std::string_view("and he makes the catch!") : narration::Phrase(v == 2 ? 33 : 34)});
  const int line = game::CurrentPlayLine();
  if (!game::PlayLineText(line).ends_with("!")) game::ExtendPlayLine({"!"});
  game::SetEffectSound(line, 3);
  int grade = p;
  // The grade is the fielder's position, with 100 added for a special catch: about one in seven
  // gets the chance, and the fielding value must then match a second draw. A centre fielder's 8
  // becomes 108.
  if (RandomInt(7) == 1 && game::FieldingValue(p) >= RandomInt(10)) grade = p + 100;
  if (line >= 1 && line <= game::kPlayLineCapacity) play.Cues.PlayFieldingGrade[line] = grade;
  CreditGreatPlay(p);
  ShowPhaseLines();
  // The extra line about the batter comes only with the bases empty, and then one time in five.
  if (g.Counts.BaseSituation != game::BaseState::Empty || RandomInt(5) != 1) return;
  const std::string_view batter = play.BatterNameText.View();
  if (RandomInt(100) == 1) {
    game::AddPlayLine({batter, " is kicking the dirt on that one"});
  } else {
    game::AddPlayLine({"he robbed ", batter, " of a base hit"});
    // Extra bases are mentioned only when the ball was not hit straight at the fielder, as with
    // position 8 and location 78.
    if (play.FielderPosition != play.HitLocation && RandomInt(2) == 1) {
      game::ReplacePlayLine({"he robbed ", batter, " of extra bases"});
    }
  }
  ShowPhaseLines();
}

void RecordCatch() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int p = play.FielderPosition;
  ++g.Counts.Outs;
  ++g.Counts.OutsAfterPlay;
  CreditPitcherOut();
  CreditCatch(p);
  const char cell[] = {'L', Digit(p), ' '};
  // The cell has no closing null, so its length is passed along; a catch by position 8 gives "L8
  // ".
  AppendNotationAsIs(std::string_view(cell, sizeof cell));
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " lined ";
  g.Scoring.PlayDescription += LinerPlace(play.HitLocation);
  LogPlayDescription();
  g.Records.HitLabelText = g.Scoring.PlayDescription.View();
}

// The base the defence throws to after the catch, by where the ball was
// caught; 0 none. Straight at the right fielder no base is nearer than
// another, so only a runner caught going can be doubled off.
int DoubleOffBase() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  int d = 0;
  switch (g.Play.HitLocation) {
    case 7:
      d = RandomInt(2) == 1 ? 2 : 3;
      break;
    case 8:
      d = 2;
      break;
    case 78:
      d = RandomInt(2) == 1 ? 3 : 2;
      break;
    case 70:
      d = 3;
      break;
    case 89:
      d = RandomInt(2) == 1 ? 1 : 2;
      break;
    case 90:
      d = 1;
      break;
    default:
      break;
  }
  if (g.Play.Calls.HitAndRunOn && (d == 0 || c.RunnerOnBase[d] == 0)) {
    // With the hit and run on, a wrong or missing base is replaced by an occupied one if five
    // draws find it; the last one found counts. A lone runner is missed by all five about 13 times
    // in 100, (2/3)^5.
    for (int draw = 0; draw < 5; ++draw) {
      const int base = RandomInt(3);
      if (c.RunnerOnBase[base] != 0) d = base;
    }
  }
  // An empty base is no target: a ball to location 8 with a man only on first gives 0 when no hit
  // and run is on.
  return d != 0 && c.RunnerOnBase[d] != 0 ? d : 0;
}

// Needs d from 1 to 3 with a runner on it, as DoubleOffBase returns when it is not 0; d - 1
// indexes the texts.
void DoubledOff(int d) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  const int p = play.FielderPosition;
  game::MarkPlayLine();
  const char cover[] = {Digit(play.RelayPosition), ' '};
  AppendNotation(std::string_view(cover, sizeof cover));
  // The name is stored in the play because the view below points into it and is used until the
  // description is written.
  play.RunnerNameText = game::RunnerName(d);
  const std::string_view runner = play.RunnerNameText.View();
  const int v = RandomInt(10);
  if (v <= 2) {
    game::AddPlayLine({"and they got ", runner, "!"});
  } else if (v <= 5) {
    game::AddPlayLine({"to get ", runner, "!"});
  } else {
    game::AddPlayLine({"to double up ", runner, "!"});
  }
  const bool outfielder = p >= 7 && p <= 9;
  // The fielder is checked for null before his arm is read. An arm of 10 passes on any draw, a
  // weaker one only on a low enough draw.
  if (outfielder && RandomInt(2) == 1 && game::FielderAt(p) != nullptr && game::FielderAt(p)->OutfieldArm >= 5 + RandomInt(5)) {
    const int w = RandomInt(10);
    const std::string_view name = play.FielderNameText.View();
    game::ReplacePlayLine({name, w <= 2 ? " throws him out" : w <= 4 ? " got him" : " guns him down"});
  }
  ShowPhaseLines();
  constexpr std::string_view kCaughtOff[] = {" caught off 1st", " caught off 2nd", " caught off 3rd"};
  g.Scoring.PlayDescription += ", ";
  g.Scoring.PlayDescription += runner;
  g.Scoring.PlayDescription += kCaughtOff[d - 1];
  ++c.Outs;
  ++c.OutsAfterPlay;
  ++c.TeamDoublePlays[c.FieldingSide];
  CreditPitcherOut();
  // A fielder who makes the play himself gets the putout and no assist.
  if (p != play.RelayPosition) {
    g.Scoring.AssistPosition = p;
    CreditAssist();
    CreditDoublePlay(p);
    if (outfielder) CreditGreatPlay(p);
  }
  g.Scoring.PutoutPosition = play.RelayPosition;
  CreditPutout();
  CreditDoublePlay(play.RelayPosition);
  if (outfielder) {
    const int line = game::CurrentPlayLine();
    if (line >= 1 && line <= game::kPlayLineCapacity) play.Cues.PlayFieldingGrade[line] = p;
  }
  AppendNotation("/dp ");
  // Runner and both pitcher entries are cleared together, so no charge is left on an empty base.
  // The caller's SettleBases follows.
  c.RunnerOnBase[d] = 0;
  c.RunnerResponsiblePitcher[d] = 0;
  c.RunnerChargedPitcher[d] = 0;
}

void TryDoubleOff() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (RandomInt(2) != 1) return;
  const int d = DoubleOffBase();
  if (d == 0) return;
  constexpr std::string_view kBases[] = {"1st", "2nd", "3rd"};
  // The first baseman covers first and the third baseman third; at second it is the shortstop (6)
  // or the second baseman (4), by the batter's hand.
  play.RelayPosition = d == 1 ? 3 : d == 3 ? 5 : (g.Outcome.BatterHand == 1 ? 6 : 4);
  const int v = RandomInt(10);
  game::AddPlayLine({v <= 2 ? "fires to " : v <= 5 ? "to " : "throws to ", kBases[d - 1]});
  const int line = game::CurrentPlayLine();
  game::SetThrowTarget(line, play.RelayPosition, d);
  // The throw ends at the covering man's glove, just left of the bag.
  if (line >= 1 && line <= game::kPlayLineCapacity) play.Cues.PlayThrowLeft(line, play.RelayPosition) -= 100;
  game::SetMarkerCode(line, 100 + d);
  ShowPhaseLines();
  // The runner is out half the time, and with the hit and run on 75 times in 100: one half, plus
  // half of the other half.
  const bool out = RandomInt(2) == 1 || (play.Calls.HitAndRunOn && RandomInt(2) == 1);
  if (!out) {
    game::AddPlayLine({game::RunnerName(d), RandomInt(10) <= 2 ? " dove back in" : " got back in time"});
    ShowPhaseLines();
    return;
  }
  DoubledOff(d);
}

}  // namespace

void PlayOutfieldChanceCatch() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  TellCatch();
  RecordCatch();
  if (c.Outs >= 3 || c.BaseSituation == game::BaseState::Empty) return;
  // A man on third sends the play to the fly ball phase, except for about three in ten plays with
  // the hit and run on. The depth is set to Short first, and the return skips both TryDoubleOff
  // and SettleBases.
  if (c.RunnerOnBase[3] != 0 && (RandomInt(10) <= 7 || !play.Calls.HitAndRunOn)) {
    play.HitDepthDetail = game::BallDepth::Short;
    play.Continuation = game::ContinuationCode::FlyOutContinue;
    ContinueFlyOut();
    return;
  }
  TryDoubleOff();
  SettleBases();
}

}  // namespace zephra::engine
