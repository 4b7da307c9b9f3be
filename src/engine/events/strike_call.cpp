/*
 * Decides whether a strike was swung at or called and puts its story into play lines with sound
 * cues. Control enters at ResolveStrike, which fixes SwingingStrikeFlag and passes to one
 * describer; the strikeout code calls it too. The text helpers read Counts.Strikes as it stood
 * before this strike, so they speak of Strikes + 1, and none of them raises it. Sound cues take
 * the PlayLineCount of the moment, which makes their place among the AddPlayLine calls matter. A
 * called strike passes CountInStrikePhrase between its helpers so that the count is not told
 * twice.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/events/pitch_resolvers.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "narration/play_commentary.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr std::array<std::string_view, 2> kStrikeCounts = {"strike one", "strike two"};

// "strike one" or "strike two" while the count stays below two strikes.
void StrikeCountLine() {
  // Strikes still lacks this one: 1 gives entry 1, "strike two". At 2 no line is added, which also
  // keeps the index inside the two-entry table.
  const int strikes = Game().Counts.Strikes;
  if (strikes + 1 <= 2) AddPlayLine({kStrikeCounts[static_cast<std::size_t>(strikes)]});
}

void BatterClockStrike() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  AddPlayLine({BatterName(), store::RandomInt(10) <= 3 ? " is slow to the plate" : " is late to the box"});
  AddPlayLine({"clock violation"});
  StrikeCountLine();
  if (c.Strikes + 1 == c.StrikesForStrikeout) AddPlayLine({"strike!"});
  const ResultCode r = g.Play.Result;
  // ResolveStrike returns straight after this function, so the cue it sets for other strikes has
  // to be given here, and here it covers a strikeout as well.
  if (r == ResultCode::Strike || r == ResultCode::Strikeout) SetExtraSound(g.Play.PlayLineCount, 20);
}

void FoulTip() {
  GameState& g = Game();
  // GetsAway in the strikeout code reads this flag: a tip the catcher held must not be followed by
  // a lost ball.
  g.Play.FoulTipFlag = 1;
  narration::ColorBatterSwingPhrase();
  SetEffectSound(g.Play.PlayLineCount, 4);
  AddPlayLine({Phrase(184)});
  // With fewer than two strikes the tip is told as a foul ball; with two the catcher has to hold
  // it, since that makes the out.
  if (g.Counts.Strikes <= 1) {
    if (OneIn(100)) {
      const int d = store::RandomInt(10);
      AddPlayLine({d == 1 ? "off the umpire's mask" : d <= 3 ? "off his foot" : "off the catcher's mask"});
    }
    AddPlayLine({"foul ball"});
    return;
  }
  AddPlayLine({CatcherName(), store::RandomInt(10) == 3 ? " caught it" : " hung on"});
  if (OneIn(1000)) AddPlayLine({"just luck there"});
}

void GoodCut() {
  GameState& g = Game();
  AddPlayLine({"had a good cut and missed"});
  // The bar is drawn from 91 to 100, so a 95 MPH pitch clears it on draws 1 to 5 and one at 90
  // never does.
  if (OneIn(2) && g.Step.PitchSpeed >= 90 + store::RandomInt(10)) {
    ReplacePlayLine({PitcherName(), " threw it right past him"});
    if (OneIn(4)) ReplacePlayLine({"that one popped the mitt"});
  }
}

void MissColour() {
  switch (store::RandomInt(10)) {
    case 1:
      AddPlayLine({"had a good cut but didn't get it"});
      break;
    case 2:
      AddPlayLine({"he was fooled on that one"});
      if (OneIn(2)) ReplacePlayLine({"and made a halfhearted effort"});
      break;
    case 3:
      AddPlayLine({"swung over that pitch"});
      break;
    case 4:
      AddPlayLine({"swung under that one"});
      break;
    case 5:
      AddPlayLine({"swung right through that one"});
      break;
    case 6:
      AddPlayLine({"comes up empty there"});
      break;
    default:
      GoodCut();
      break;
  }
  // Season homers are held against a bar of 16 to 40: 30 homers pass on 15 of the 25 draws. The
  // line takes the place of whichever miss colour was drawn.
  if (OneIn(10) && Batter().SeasonBatting.HR >= 15 + store::RandomInt(25)) ReplacePlayLine({"tried to hit that one out"});
}

void PlainMiss() {
  GameState& g = Game();
  const int d = store::RandomInt(10);
  if (d <= 3) {
    AddPlayLine({g.Counts.Strikes == 2 ? Phrase(76) : std::string_view("swing and a miss")});
  } else if (d == 4) {
    AddPlayLine({"swung on and missed"});
  } else if (d == 5) {
    AddPlayLine({"swings and misses"});
  } else if (d == 6) {
    AddPlayLine({OneIn(10) ? "rips and misses" : "cut on and missed"});
  } else {
    AddPlayLine({"swing and a miss"});
  }
  // Set before MissColour can add another line, so the sound stays with the miss itself.
  SetEffectSound(g.Play.PlayLineCount, 3);
  if (OneIn(10) && !g.Play.Calls.BuntOn) MissColour();
}

// The batter leads the lines that begin with a blank.
void ChasedBadPitch() {
  static constexpr std::array<std::string_view, 4> kChases = {
      " chased a pitch out of the zone", "lunged at it and missed", "waved at it and missed",
      " swung at a bad pitch"};
  // RandomInt counts from 1, hence the d - 1 below; the bound has to match the table's length.
  const int d = store::RandomInt(4);
  const std::string_view chase = kChases[static_cast<std::size_t>(d - 1)];
  AddPlayLine({chase.starts_with(' ') ? BatterName() : std::string_view(), chase});
  SetEffectSound(Game().Play.PlayLineCount, 3);
}

void SwingAndMiss() {
  GameState& g = Game();
  narration::ColorBatterSwingPhrase();
  const int d = store::RandomInt(10);
  AddPlayLine({d <= 3 ? std::string_view("and misses") : d == 4 ? std::string_view("and comes up empty") : Phrase(183)});
  if (HumanFielding() && OneIn(3)) ExtendPlayLine({"!"});
  SetEffectSound(g.Play.PlayLineCount, 3);
}

// Repeats weight the draw: "inside corner" and "outside corner" hold three of the 25 entries each.
// CalledLocation tells entries apart by position, so anything inserted before the eighth shifts
// its tests.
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
void CalledLocation(PlayLine& text) {
  GameState& g = Game();
  const int d = store::RandomInt(25);
  const std::string_view entry = kCalledLocations[static_cast<std::size_t>(d - 1)];
  if (d < 5 || d > 8) {
    text = entry;
    return;
  }
  // Tells CalledStrikeLine that the count is already in the text, so it leaves out its own count
  // line.
  g.Play.CountInStrikePhrase = 1;
  const NumberText number(g.Counts.Strikes + 1);
  // With one strike, d = 6 gives the batter's name, " took strike" and the number 2; d = 8 gives
  // "strike", the number and " called".
  text = d <= 6 ? BatterName() : std::string_view();
  text += entry;
  text += " ";
  text += number.View();
  if (d == 8) text += " called";
}

void RareCalledLocation(PlayLine& text) {
  static constexpr std::array<std::string_view, 5> kRare = {"strike called inside corner",
                                                            "strike called outside corner", "on the inside corner",
                                                            "on the outside corner", "taken right down the pike"};
  const int d = store::RandomInt(10);
  text = kRare[static_cast<std::size_t>(std::min(d, 5) - 1)];
}

// A doubted call late in a lopsided game.
void DoubtedCall(PlayLine& text) {
  const GameCounts& c = Game().Counts;
  if (!OneIn(10) || std::abs(c.TeamRuns[1] - c.TeamRuns[2]) <= 4 || c.Inning <= 7) return;
  int d = store::RandomInt(10);
  ReplacePlayLine({d <= 3 ? "inside corner" : d <= 6 ? "outside corner" : "late called strike"});
  d = store::RandomInt(10);
  AddPlayLine({d <= 2 ? "earlier today.." : d == 3 ? "in the first inning.." : "a few innings ago.."});
  // Opens an empty line for the caller's ReplacePlayLine, which would otherwise overwrite the
  // "earlier today.." line.
  AddPlayLine({});
  d = store::RandomInt(10);
  text = d <= 2 ? "that was a ball" : d <= 4 ? "that was not a strike" : "that may not have been a strike";
}

void CalledStrikeLine() {
  GameState& g = Game();
  const int strikes = g.Counts.Strikes;
  static constexpr std::array<std::string_view, 2> kCalled = {"strike one called", "strike two called"};
  if (strikes <= 1) {
    ReplacePlayLine({kCalled[static_cast<std::size_t>(strikes)]});
  } else {
    ReplacePlayLine({OneIn(5000) ? "stood like a house beside the road" : "strike three called"});
  }
  if (store::RandomInt(10) > 7) return;
  PlayLine text(Phrase(175 + store::RandomInt(4)));
  if (store::RandomInt(10) <= 7) CalledLocation(text);
  if (OneIn(100)) RareCalledLocation(text);
  DoubtedCall(text);
  ReplacePlayLine({text.View()});
  // The text above replaced the line that named the count, so it is given again unless
  // CalledLocation worked it in.
  if (g.Play.CountInStrikePhrase == 0) StrikeCountLine();
}

void StrikeAfterCheckSwing() {
  GameState& g = Game();
  static constexpr std::array<std::string_view, 5> kCalls = {"it's in there for a strike", "it's a called strike",
                                                             "it's in there at the knees", "it's in there at the belt",
                                                             "it's over for a strike"};
  const int d = store::RandomInt(10);
  if (d <= 5) {
    ReplacePlayLine({kCalls[static_cast<std::size_t>(d - 1)]});
  } else if (d == 6) {
    ReplacePlayLine({"it's called strike ", NumberText(g.Counts.Strikes + 1).View()});
  } else if (d == 7) {
    ReplacePlayLine({kCalls[0]});
  } else {
    ReplacePlayLine({Phrase(175 + store::RandomInt(4))});
  }
  StrikeCountLine();
}

}  // namespace

void DescribeSwingingStrike() {
  GameState& g = Game();
  g.Play.SwingLineMark = 0;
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
  g.Play.SwingLineMark = 0;
}

void DescribeCalledStrike() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  if (play.Calls.TakePitchOn == 0 && OneIn(20)) DescribeCheckSwing();
  // CalledStrikeLine and StrikeAfterCheckSwing both begin by replacing a line; this empty one is
  // theirs to fill, so earlier text survives.
  AddPlayLine({});
  if (play.CheckSwingFlag == 0) CalledStrikeLine();
  SetEffectSound(play.PlayLineCount, 3);
  if (play.CheckSwingFlag == 1) StrikeAfterCheckSwing();
}

void ResolveStrike() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  play.CountInStrikePhrase = 0;
  // The order gives the priority: the even draw yields to the take sign, the take sign yields to a
  // hit-and-run or run-and-hit, and a clock violation overrides them all.
  play.SwingingStrikeFlag = store::RandomInt(100) <= 50 ? 1 : 0;
  if (play.Calls.TakePitchOn == 1) play.SwingingStrikeFlag = 0;
  if (play.Calls.HitAndRunOn || play.Calls.RunAndHitOn) play.SwingingStrikeFlag = 1;
  if (play.BatterClockViolation) {
    play.SwingingStrikeFlag = 0;
    BatterClockStrike();
    return;
  }
  if (play.SwingingStrikeFlag == 1) {
    DescribeSwingingStrike();
  } else {
    DescribeCalledStrike();
  }
  if (play.Result == ResultCode::Strike) SetExtraSound(play.PlayLineCount, 20);
}

}  // namespace zephra::engine
