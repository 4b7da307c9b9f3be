/*
 * Writes the line for a batter's swing or bunt and marks it with sound and result codes.
 * ColorBatterSwingPhrase settles how the batter is named, hands that to SwingLine or BuntLines,
 * then calls MarkContact, which works at the current line count and so has to run after the text
 * is added. The result of the pitch is read from the shared play state, where it steers both the
 * wording and the sounds.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "narration/pre_pitch/pitch_scene.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::ReplacePlayLine;
using game::ResultCode;

// Sound codes of the swing line.
constexpr int kContact = 1;
constexpr int kHardContact = 2;
constexpr int kBuntSound = 40;
// The marker of the result line to come.
constexpr int kResultMarker = 2;

void SwingLine(std::string_view subject) {
  const game::CurrentPlay& play = game::Game().Play;
  const int d = Draw(10);
  if (d <= 3) {
    AddPlayLine({subject, " swings.."});
  } else if (d == 4) {
    AddPlayLine({subject, " cuts.."});
  } else {
    AddPlayLine({subject, " ", Phrase(58), ".."});
  }
  // Uses the batter's name even when the subject is "he". The replacement below comes later, so
  // its wording stands when both are drawn.
  if (Chance(100)) ReplacePlayLine({play.BatterNameText.View(), " ", Phrase(397)});
  if (!Chance(1000)) return;
  ReplacePlayLine({subject, Chance(10) ? " hacks at it.." : " rips.."});
}

// Needs a left-handed batter bunting for a hit, one of three hit locations and a result outside
// the list, so a missed or foul bunt is not called a drag bunt.
bool DragBunt() {
  const game::CurrentPlay& play = game::Game().Play;
  constexpr std::array<ResultCode, 8> kNotFielded = {ResultCode::Ball, ResultCode::Strike,    ResultCode::WildPitch,
                                                    ResultCode::PassedBall, ResultCode::Strikeout, ResultCode::Walk,
                                                    ResultCode::HitByPitch, ResultCode::Foul};
  const bool toward = play.HitLocation == 2 || play.HitLocation == 30 || play.HitLocation == 3;
  return play.Calls.Bunt == game::BuntKind::ForHit && game::Letter(game::Batter().Bats) == 'L' && toward &&
         std::ranges::find(kNotFielded, play.Result) == kNotFielded.end();
}

void BuntLines(std::string_view name, std::string_view subject) {
  const game::GameState& g = game::Game();
  const game::PitchCalls& k = g.Play.Calls;
  game::FixedLine<60> bunt;
  const int d = Draw(10);
  bunt = subject;
  bunt += d == 1 ? " squares to bunt" : d == 2 ? " squares" : " ";
  if (d >= 3) bunt += Phrase(99);
  const bool tries = Chance(3);
  if (k.Bunt == game::BuntKind::ForHit || tries || g.Counts.BaseSituation == game::BaseState::Empty) {
    const int e = Draw(10);
    // Starts the text over, dropping the "squares" wording, and takes the name rather than the
    // subject, which may be "he".
    bunt = name;
    bunt += e <= 2 ? " tries to bunt" : e == 3 ? " to lay one down" : " to bunt";
    if (DragBunt()) {
      const bool byName = Chance(3);
      bunt = byName ? "drag bunt by " : name;
      bunt += byName ? name : " with the drag bunt";
    }
  }
  AddPlayLine({bunt.View()});
  if (!k.SqueezeOn) return;
  AddPlayLine({Draw(10) <= 7 ? "squeeze play!" : "squeeze is on!"});
  if (k.Squeeze == game::SqueezeKind::Suicide) ReplacePlayLine({"suicide squeeze!"});
}

// Both draws happen before the result is looked at, so the number of draws does not depend on it.
// A home run, double or triple passes without them.
bool HardContact() {
  const game::CurrentPlay& play = game::Game().Play;
  const ResultCode r = play.Result;
  const bool liner = Chance(2);
  const bool deep = Chance(2);
  if (r == ResultCode::HomeRun || r == ResultCode::Double || r == ResultCode::Triple) return true;
  if (r == ResultCode::FlyOut && play.HitDepthDetail == game::BallDepth::LongPlus) return true;
  if (r == ResultCode::GroundBall && play.HitDepth == game::BallDepth::Long) return true;
  if (r == ResultCode::LineOut && liner) return true;
  return play.FielderPosition > 6 && deep;
}

void MarkContact() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const ResultCode r = play.Result;
  // Keeps the index at 1 or more when no line exists yet; the capacity test below keeps line + 1
  // from passing the capacity.
  const int line = std::max(play.PlayLineCount, 1);
  if (r != ResultCode::Strikeout && r != ResultCode::StrikeoutError && line < game::kPlayLineCapacity) {
    play.Cues.PlayMarkerCode[line + 1] = kResultMarker;
  }
  if (r == ResultCode::Strikeout || r == ResultCode::StrikeoutError || r == ResultCode::Strike) return;
  play.PlayEffectSounds[line] = kContact;
  // The last assignment wins: a bunt sound overrides hard contact, which overrides plain contact.
  if (HardContact()) play.PlayEffectSounds[line] = kHardContact;
  if (play.Calls.BuntOn) play.PlayEffectSounds[line] = kBuntSound;
  const game::BaseState bases = g.Counts.BaseSituation;
  const bool firstAndSecond = bases == game::BaseState::FirstSecond || bases == game::BaseState::Loaded;
  const bool popUp = r == ResultCode::PopOut || r == ResultCode::PopOutError;
  // Follows the infield fly rule: first and second occupied, a pop-up and fewer than two outs. The
  // flag is set here but not cleared.
  if (firstAndSecond && popUp && g.Counts.Outs <= 1 && play.FoulErrorFlag != 1) play.InfieldFlyOn = true;
}

}  // namespace

void ColorBatterSwingPhrase() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (play.Calls.Strategy == game::PitchStrategy::Pitchout || play.Calls.IntentionalWalkOn) return;
  const std::string_view batter = play.BatterNameText.View();
  // If the last line already ends with his name, "he" follows. The empty test is needed because
  // ends_with is true for an empty name.
  if (!batter.empty() && game::PlayLineText(play.PlayLineCount).ends_with(batter)) play.BatterPronounNext = true;
  std::string_view name = batter;
  if (Chance(5) && game::HumanBats()) name = game::BatterFirstName();
  const std::string_view subject = play.BatterPronounNext ? std::string_view("he") : name;
  play.BatterPronounNext = true;
  if (play.Calls.BuntOn) {
    BuntLines(name, subject);
  } else {
    SwingLine(subject);
  }
  MarkContact();
  play.BallInPlayLine = play.Result == ResultCode::Strike ? 0 : play.PlayLineCount + 1;
}

}  // namespace zephra::narration
