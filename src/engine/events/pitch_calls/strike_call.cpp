/*
 * Puts a strike into words and sounds; the count itself is only read, so Strikes is the number
 * before this pitch. ResolveStrike settles whether the batter swung and hands over to the swinging
 * or the called description, or to the clock violation, which has its own lines. Many lines are
 * added first and then replaced by a rarer wording, and sounds are hung on the line that is
 * current at that moment, so the order of these calls matters.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr std::array<std::string_view, 2> kStrikeCounts = {"strike one", "strike two"};

// "strike one" or "strike two" while the count stays below two strikes.
void StrikeCountLine() {
  const int strikes = game::Game().Counts.Strikes;
  // With no strikes yet this tells "strike one", with one "strike two". From two on it adds
  // nothing, which also keeps the index inside the array.
  if (strikes + 1 <= 2) game::AddPlayLine({kStrikeCounts[static_cast<std::size_t>(strikes)]});
}

void BatterClockStrike() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::AddPlayLine({game::BatterName(), store::RandomInt(10) <= 3 ? " is slow to the plate" : " is late to the box"});
  game::AddPlayLine({"clock violation"});
  StrikeCountLine();
  // The strike that completes the strikeout; with three needed, StrikeCountLine has just stayed
  // silent for it.
  if (c.Strikes + 1 == c.StrikesForStrikeout) game::AddPlayLine({"strike!"});
  const game::ResultCode r = g.Play.Result;
  if (r == game::ResultCode::Strike || r == game::ResultCode::Strikeout) game::SetExtraSound(g.Play.PlayLineCount, 20);
}

void FoulTip() {
  game::GameState& g = game::Game();
  g.Play.FoulTipFlag = 1;
  narration::ColorBatterSwingPhrase();
  game::SetEffectSound(g.Play.PlayLineCount, 4);
  game::AddPlayLine({narration::Phrase(184)});
  // Below two strikes the tip is told as a foul ball. With two the catcher has to hold it, and the
  // lines after this block say that he did.
  if (g.Counts.Strikes <= 1) {
    if (game::OneIn(100)) {
      const int d = store::RandomInt(10);
      game::AddPlayLine({d == 1 ? "off the umpire's mask" : d <= 3 ? "off his foot" : "off the catcher's mask"});
    }
    game::AddPlayLine({"foul ball"});
    return;
  }
  game::AddPlayLine({game::CatcherName(), store::RandomInt(10) == 3 ? " caught it" : " hung on"});
  if (game::OneIn(1000)) game::AddPlayLine({"just luck there"});
}

void GoodCut() {
  game::GameState& g = game::Game();
  game::AddPlayLine({"had a good cut and missed"});
  // The bar is drawn from 91 to 100, so a pitch of 95 passes 5 times in 10, after the 1 in 2 draw.
  if (game::OneIn(2) && g.Step.PitchSpeed >= 90 + store::RandomInt(10)) {
    game::ReplacePlayLine({game::PitcherName(), " threw it right past him"});
    if (game::OneIn(4)) game::ReplacePlayLine({"that one popped the mitt"});
  }
}

void MissColour() {
  switch (store::RandomInt(10)) {
    case 1:
      game::AddPlayLine({"had a good cut but didn't get it"});
      break;
    case 2:
      game::AddPlayLine({"he was fooled on that one"});
      if (game::OneIn(2)) game::ReplacePlayLine({"and made a halfhearted effort"});
      break;
    case 3:
      game::AddPlayLine({"swung over that pitch"});
      break;
    case 4:
      game::AddPlayLine({"swung under that one"});
      break;
    case 5:
      game::AddPlayLine({"swung right through that one"});
      break;
    case 6:
      game::AddPlayLine({"comes up empty there"});
      break;
    default:
      GoodCut();
      break;
  }
  // Replaces whatever remark was chosen above. The bar runs from 16 to 40 home runs, so 40 or more
  // always clear it, though only 1 time in 10 is it tried.
  if (game::OneIn(10) && game::Batter().SeasonBatting.HR >= 15 + store::RandomInt(25)) game::ReplacePlayLine({"tried to hit that one out"});
}

void PlainMiss() {
  game::GameState& g = game::Game();
  const int d = store::RandomInt(10);
  if (d <= 3) {
    // The phrase is kept for a miss with two strikes; otherwise this draw gives the same line as 7
    // to 10.
    game::AddPlayLine({g.Counts.Strikes == 2 ? narration::Phrase(76) : std::string_view("swing and a miss")});
  } else if (d == 4) {
    game::AddPlayLine({"swung on and missed"});
  } else if (d == 5) {
    game::AddPlayLine({"swings and misses"});
  } else if (d == 6) {
    game::AddPlayLine({game::OneIn(10) ? "rips and misses" : "cut on and missed"});
  } else {
    game::AddPlayLine({"swing and a miss"});
  }
  // Set before MissColour, so the sound stays with the miss and not with the remark after it. A
  // bunt attempt gets no such remark, as they speak of full swings.
  game::SetEffectSound(g.Play.PlayLineCount, 3);
  if (game::OneIn(10) && !g.Play.Calls.BuntOn) MissColour();
}

// The batter leads the lines that begin with a blank.
void ChasedBadPitch() {
  static constexpr std::array<std::string_view, 4> kChases = {
      " chased a pitch out of the zone", "lunged at it and missed", "waved at it and missed",
      " swung at a bad pitch"};
  // The draw has to match the size of kChases, as it is the index plus one.
  const int d = store::RandomInt(4);
  const std::string_view chase = kChases[static_cast<std::size_t>(d - 1)];
  game::AddPlayLine({chase.starts_with(' ') ? game::BatterName() : std::string_view(), chase});
  game::SetEffectSound(game::Game().Play.PlayLineCount, 3);
}

void SwingAndMiss() {
  game::GameState& g = game::Game();
  narration::ColorBatterSwingPhrase();
  const int d = store::RandomInt(10);
  game::AddPlayLine({d <= 3 ? std::string_view("and misses") : d == 4 ? std::string_view("and comes up empty") : narration::Phrase(183)});
  if (game::HumanFielding() && game::OneIn(3)) game::ExtendPlayLine({"!"});
  game::SetEffectSound(g.Play.PlayLineCount, 3);
}

// Repeated entries weight the draw: "inside corner" stands here three times and so has 3 chances
// in 25. The order matters too, because CalledLocation treats entries 5 to 8 by their place; a new
// entry in front of them would shift that, and the draw of 25 must match the size.
constexpr std::array<std::string_view, 25> kCalledLocations = {
    "at the belt",
    "in the middle of the plate",
    "on the inside part of the plate",
    "on the inside corner at the knees",
    " looks at strike",
    " took strike",
    "down the middle for strike",
    "strike",
    "in there, at the knees",
    "on the outside half of the plate",
    "outside on the black",
    "inside on the black",
    "just catches the inside corner",
    "just catches the outside corner",
    "in there, at the knees",
    "in there, below the belt",
    "it catches the inside edge",
    "inside corner",
    "inside corner",
    "inside corner",
    "outside corner",
    "outside corner",
    "outside corner",
    "late called strike",
    "late called strike"};

// Entries 5..8 name the count; 5 and 6 are led by the batter.
void CalledLocation(game::PlayLine& text) {
  game::GameState& g = game::Game();
  const int d = store::RandomInt(25);
  const std::string_view entry = kCalledLocations[static_cast<std::size_t>(d - 1)];
  if (d < 5 || d > 8) {
    text = entry;
    return;
  }
  // Tells CalledStrikeLine that the number is already in the phrase, so that no separate count
  // line follows.
  g.Play.CountInStrikePhrase = 1;
  const game::NumberText number(g.Counts.Strikes + 1);
  text = d <= 6 ? game::BatterName() : std::string_view();
  text += entry;
  text += " ";
  text += number.View();
  if (d == 8) text += " called";
}

void RareCalledLocation(game::PlayLine& text) {
  static constexpr std::array<std::string_view, 5> kRare = {"strike called inside corner",
                                                            "strike called outside corner", "on the inside corner",
                                                            "on the outside corner", "taken right down the pike"};
  const int d = store::RandomInt(10);
  // Draws 5 to 10 all fall on the last entry, which gives it 6 chances in 10 and the others 1
  // each.
  text = kRare[static_cast<std::size_t>(std::min(d, 5) - 1)];
}

// A doubted call late in a lopsided game.
void DoubtedCall(game::PlayLine& text) {
  const game::GameCounts& c = game::Game().Counts;
  // Needs a lead of at least five runs and the eighth inning or later.
  if (!game::OneIn(10) || std::abs(c.TeamRuns[1] - c.TeamRuns[2]) <= 4 || c.Inning <= 7) return;
  int d = store::RandomInt(10);
  game::ReplacePlayLine({d <= 3 ? "inside corner" : d <= 6 ? "outside corner" : "late called strike"});
  d = store::RandomInt(10);
  game::AddPlayLine({d <= 2 ? "earlier today.." : d == 3 ? "in the first inning.." : "a few innings ago.."});
  // An empty line for the caller to fill: its ReplacePlayLine writes the text there, where it
  // would otherwise overwrite the "earlier today.." line.
  game::AddPlayLine({});
  d = store::RandomInt(10);
  text = d <= 2 ? "that was a ball" : d <= 4 ? "that was not a strike" : "that may not have been a strike";
}

void CalledStrikeLine() {
  game::GameState& g = game::Game();
  const int strikes = g.Counts.Strikes;
  static constexpr std::array<std::string_view, 2> kCalled = {"strike one called", "strike two called"};
  // Replaces the empty line that DescribeCalledStrike has just added.
  if (strikes <= 1) {
    game::ReplacePlayLine({kCalled[static_cast<std::size_t>(strikes)]});
  } else {
    game::ReplacePlayLine({game::OneIn(5000) ? "stood like a house beside the road" : "strike three called"});
  }
  // In 3 of 10 cases the plain call stands. Otherwise the text starts as one of phrases 176 to
  // 179, and each step below may overwrite it before it replaces the call.
  if (store::RandomInt(10) > 7) return;
  game::PlayLine text(narration::Phrase(175 + store::RandomInt(4)));
  if (store::RandomInt(10) <= 7) CalledLocation(text);
  if (game::OneIn(100)) RareCalledLocation(text);
  DoubtedCall(text);
  game::ReplacePlayLine({text.View()});
  if (g.Play.CountInStrikePhrase == 0) StrikeCountLine();
}

void StrikeAfterCheckSwing() {
  game::GameState& g = game::Game();
  static constexpr std::array<std::string_view, 5> kCalls = {"it's in there for a strike", "it's a called strike",
                                                             "it's in there at the knees", "it's in there at the belt",
                                                             "it's over for a strike"};
  const int d = store::RandomInt(10);
  if (d <= 5) {
    game::ReplacePlayLine({kCalls[static_cast<std::size_t>(d - 1)]});
  } else if (d == 6) {
    game::ReplacePlayLine({"it's called strike ", game::NumberText(g.Counts.Strikes + 1).View()});
  } else if (d == 7) {
    // Gives the first call a second chance, 2 in 10 in all.
    game::ReplacePlayLine({kCalls[0]});
  } else {
    game::ReplacePlayLine({narration::Phrase(175 + store::RandomInt(4))});
  }
  StrikeCountLine();
}

}  // namespace

void DescribeSwingingStrike() {
  game::GameState& g = game::Game();
  g.Play.SwingLineMark = 0;
  // Out of 100 draws, 5 give a foul tip, 30 a plain miss, 15 a chased pitch and 50 a swing and
  // miss.
  const int d = store::RandomInt(100);
  if (d <= 5) {
    FoulTip();
  } else if (d <= 35) {
    PlainMiss();
  } else if (d <= 50) {
    ChasedBadPitch();
  } else {
    SwingAndMiss();
  }
  StrikeCountLine();
  // Cleared again so that a mark set while the swing was told does not outlast it.
  g.Play.SwingLineMark = 0;
}

void DescribeCalledStrike() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (play.Calls.TakePitchOn == 0 && game::OneIn(20)) DescribeCheckSwing();
  // Both ways of telling the call replace the current line, so an empty one is added first to
  // protect the line before it, such as that of the check swing.
  game::AddPlayLine({});
  if (play.CheckSwingFlag == 0) CalledStrikeLine();
  // On a called strike this falls on the last line told. After a check swing it falls on the empty
  // line, which StrikeAfterCheckSwing fills next.
  game::SetEffectSound(play.PlayLineCount, 3);
  if (play.CheckSwingFlag == 1) StrikeAfterCheckSwing();
}

void ResolveStrike() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.CountInStrikePhrase = 0;
  // An even chance of a swing, which the tests below override in rising order: a take sign means
  // no swing, a hit-and-run or run-and-hit means a swing even over a take, and a clock violation
  // means no swing whatever was called.
  play.SwingingStrikeFlag = store::RandomInt(100) <= 50 ? 1 : 0;
  if (play.Calls.TakePitchOn == 1) play.SwingingStrikeFlag = 0;
  if (play.Calls.HitAndRunOn || play.Calls.RunAndHitOn) play.SwingingStrikeFlag = 1;
  if (play.BatterClockViolation) {
    play.SwingingStrikeFlag = 0;
    BatterClockStrike();
    // Leaves before the sound below, because BatterClockStrike has set its own.
    return;
  }
  if (play.SwingingStrikeFlag == 1) {
    DescribeSwingingStrike();
  } else {
    DescribeCalledStrike();
  }
  if (play.Result == game::ResultCode::Strike) game::SetExtraSound(play.PlayLineCount, 20);
}

}  // namespace zephra::engine
