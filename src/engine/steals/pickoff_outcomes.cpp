/*
 * Tells the endings of a throw over that get nobody out, and the pitchout on which nobody ran. The
 * safe ending changes no bases and only picks its wording by draws. The wild ending credits and
 * logs the error, moves the runners up one base and then, if the runner thrown at keeps going,
 * moves them again. Both endings work through the shared game state and expect the throw count and
 * pitcher to be set by then.
 */
#include <array>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/services.h"
#include "engine/steals/pickoff_resolvers.h"
#include "engine/steals/steal_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kPitcher = 1;
constexpr int kRepeatedThrowsCrowd = 90;

// Callers rely on a result from 1 to n: two tables below are indexed by the draw less 1, so a 0
// would read before their start.
int Draw(int n) { return store::RandomInt(n); }

// The fielder covering a base on a throw over: first, second and third baseman.
int BaseCover(int base) { return base + 2; }

void ThrowOverLine(int base) {
  game::AddPlayLine({game::PitcherName(), Draw(10) <= 3 ? " throws to " : " fires to ", BaseWord(base)});
  // Follows the line it belongs to. For second base the marker is 102, with the second baseman,
  // position 4, as the cover.
  MarkThrow(100 + base, base, BaseCover(base), base);
}

// The lead runner's base, or the base the person's call named.
int SafeBase() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  int base = 0;
  for (int b = 1; b <= 3; ++b) {
    if (c.RunnerOnBase[b] != 0) base = b;
  }
  const int called = g.Play.Calls.PickoffTargetBase;
  if (called >= 1 && called <= 3 && c.RunnerOnBase[called] != 0) base = called;
  return base;
}

// The umpire calls him safe on a close play; one time in twenty against
// the home crowd's side the call is plainly wrong.
void BlownCall() {
  // Replaces the line just told, so the runner first reads as picked off and the safe call then
  // contradicts it.
  TellPickedOff(LineWrite::Replace);
  const int a = Draw(10);
  game::AddPlayLine({a <= 2 ? "they called him safe?" : a <= 4 ? "he's been called safe!" : "they called him safe!"});
  constexpr std::array<std::string_view, 6> kCalls = {"that's a horrible call!", "that's an awful call!",
                                                      "horrible call!",          "what awful call!",
                                                      "what a terrible call!",   "that's a terrible call!"};
  // Draws of 6 to 10 all fall on the last entry, so it comes up half the time and each of the
  // others one time in ten.
  game::AddPlayLine({kCalls[static_cast<std::size_t>(std::min(Draw(10), 6) - 1)]});
  const int m = Draw(10);
  game::AddPlayLine({m <= 2   ? "he was out by a foot!"
               : m <= 4 ? "he was out by at least a foot!"
               : m == 5 ? "he was out by a step!"
                        : "he was out by a mile!"});
}

void BackInTime(std::string_view runner, bool dove) {
  constexpr std::array<std::string_view, 19> kBack = {" is back",
                                                      " is back safely",
                                                      " steps back in safely",
                                                      " gets in before the tag",
                                                      " beats the tag",
                                                      " is back safely",
                                                      " gets back",
                                                      " barely makes it back",
                                                      " just gets back",
                                                      " is back ahead of the tag",
                                                      " gets his hand in before the tag",
                                                      " steps back safely",
                                                      " is back safely",
                                                      " is back",
                                                      " is back",
                                                      " is back",
                                                      " is back well ahead of the throw",
                                                      " is back easily",
                                                      " is back in plenty of time"};
  const int d = Draw(25);
  // Draws of 20 to 25 have no table entry and give the bare call. This return also keeps the index
  // below within the 19 texts; repeated texts there simply come up more often.
  if (d >= 20) {
    game::AddPlayLine({"safe"});
    return;
  }
  // Draws 3 and 12 are the two texts in which the runner steps back, which would clash with a line
  // just told that he dove.
  const bool stepsBack = d == 3 || d == 12;
  game::AddPlayLine({runner, dove && stepsBack ? " is back safely" : kBack[static_cast<std::size_t>(d - 1)]});
}

// Every runner moves up one base on the wild throw over; true when a run
// ended the game.
bool RunnersMoveUp(bool extraBase) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // Works from third down, so each base ahead has been dealt with before the runner behind moves
  // onto it. Going up instead would meet the same runner again on his new base.
  for (int base = 3; base >= 1; --base) {
    if (c.RunnerOnBase[base] == 0) continue;
    // Copied before the move, because the name is looked up by base and the runner is about to
    // leave this one.
    const game::FixedLine<15> name = game::RunnerName(base);
    if (base == 3) {
      ++c.RunnerMisplayBases[3];
      game::AddPlayLine({name.View(), " scores"});
      // Stops at once when the run ends the game; runners behind stay where they are.
      if (ScoreFromThirdWithoutRbi()) return true;
      continue;
    }
    AdvanceRunnerFrom(base);
    // Left out when an extra base follows, since ExtraBase tells where those runners end up.
    if (!extraBase) game::AddPlayLine({name.View(), base == 2 ? " goes to third" : " goes to second"});
  }
  return false;
}

// Second step of the extra base, run after RunnersMoveUp, so the bases read here are those already
// reached. A runner who started on first stands on second now and goes on to third. Third is
// cleared first for the same reason as before, and true again means that the game is over.
bool ExtraBase() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  for (int base = 3; base >= 1; --base) {
    if (c.RunnerOnBase[base] != 0) ++c.RunnerMisplayBases[base];
  }
  if (c.RunnerOnBase[3] != 0) {
    ++c.RunnerMisplayBases[3];
    game::AddPlayLine({game::RunnerName(3), " will score!"});
    if (ScoreFromThirdWithoutRbi()) return true;
  }
  if (c.RunnerOnBase[2] != 0) {
    game::AddPlayLine({game::RunnerName(2), " goes all the way to third!"});
    AdvanceRunnerFrom(2);
  }
  return false;
}

bool TakesExtraBase(int base) {
  const game::GameState& g = game::Game();
  if (g.Manual.ManualEntryOn) {
    // An entered play takes the extra base only from first to third or from second to home; one
    // base more than that start is the ordinary move.
    const int to = g.Manual.ManualRunnerFinalBase[base];
    return (base == 1 && to == 3) || (base == 2 && to == 4);
  }
  const bool chance = Draw(5) == 1;
  const int mark = Draw(4);
  const store::PlayerRecord* runner = game::RunnerAt(base);
  // The rating must beat 6 to 9, and only one throw in five gets that far. A rating of 6 never
  // takes the base, 7 does so one time in twenty overall, and 10 one time in five.
  return chance && runner != nullptr && runner->BaseRun > 5 + mark;
}

void LogError(int position) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  AdvancePitchLog();
  // The position has to be a single digit; an error by the pitcher gives "E1 ".
  const char fragment[] = {'E', static_cast<char>('0' + position), ' '};
  AppendNotationAsIs(std::string_view(fragment, sizeof fragment));
  g.Scoring.PlayDescription = std::string_view("Error on pickoff attempt");
  DescriptionIntoPitchLog();
  // At capacity the entry is skipped instead of being counted past the end of the log.
  if (play.PitchLogCount < game::kPitchLogCapacity) {
    ++play.PitchLogCount;
    RecordPitchLog();
  }
}

}  // namespace

void DescribePickoffSafe() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  SetRunnerSafe(true);
  play.ErrorFielderSlot = 0;
  const int base = SafeBase();
  if (base == 0) return;
  play.RunnerNameText = game::RunnerName(base);
  play.RelayPosition = BaseCover(base);
  const std::string_view cover = game::FielderName(play.RelayPosition);
  // A copy, so the lines below keep this name even if the shared text is rewritten during the
  // telling.
  const game::FixedLine<15> runner = play.RunnerNameText;
  ThrowOverLine(base);
  if (c.FieldingSide == 1 && c.PickoffThrowCount > 1) {
    // Only when side 1 is in the field, and from the second throw on; the third throw passes 0.6.
    game::SetLineCrowd(game::CurrentPlayLine(), kRepeatedThrowsCrowd, c.PickoffThrowCount * 0.2);
  }
  if (PickoffThrowsPileUp()) {
    play.Steal.RepeatedThrowsFlag = true;
    TellManyThrows();
  }
  play.HitPhraseFlag = 0;
  if (Draw(2) == 1) {
    game::AddPlayLine({runner.View(), " ", narration::Phrase(300), ".."});
    // Remembers that the lead-in line was told, so BackInTime can avoid a clashing text. It is
    // cleared again at the end and must not carry over to the next play.
    play.HitPhraseFlag = 1;
  }
  const int d = Draw(10);
  if (d <= 2) {
    game::AddPlayLine({runner.View(), " ", narration::Phrase(294)});
    // This branch comes up one time in five, so with a human side fielding a blown call follows
    // about one safe throw in a hundred.
    if (Draw(20) == 1 && game::HumanFields()) BlownCall();
  } else if (d <= 5) {
    play.FielderNameText = cover;
    narration::DescribeTag();
    game::AddPlayLine({"safe"});
  } else {
    BackInTime(runner.View(), play.HitPhraseFlag == 1);
  }
  play.HitPhraseFlag = 0;
  game::SetExtraSound(game::CurrentPlayLine(), 40);
}

void PickoffThrowingError() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int base = g.Step.ThrowTargetBase;
  if (base < 1 || base > 3) return;
  // Decided before anyone moves, because it looks up the runner by the base he started from.
  const bool extraBase = TakesExtraBase(base);
  for (int b = 1; b <= 3; ++b) {
    if (c.RunnerOnBase[b] != 0) ++c.RunnerMisplayBases[b];
  }
  ThrowOverLine(base);
  if (extraBase) game::AddPlayLine({game::RunnerName(base), " took off!"});
  const int kind = Draw(3);
  game::AddPlayLine({narration::Phrase(170 + kind)});
  g.Play.FielderNameText = game::FielderName(BaseCover(base));
  game::AddPlayLine({narration::Phrase(175), " ", g.Play.FielderNameText.View(), "!"});
  // An entered play can charge another fielder; otherwise the error is the pitcher's.
  const int position = g.Manual.ManualEntryOn ? g.Manual.ManualEntryFielder : kPitcher;
  CreditError(position);
  ++g.Records.GamePlayErrorCount;
  LogError(position);
  // Once a run has ended the game, the closing lines and the reset of the throw count are skipped
  // as well.
  if (RunnersMoveUp(extraBase)) return;
  if (extraBase && ExtraBase()) return;
  game::AddPlayLine({game::PitcherName(), " ", narration::Phrase(318)});
  if (Draw(2) == 1) game::ReplacePlayLine({narration::Phrase(401), " ", game::PitcherName()});
  c.PickoffThrowCount = 0;
  if (g.Manual.ManualEntryOn) {
    g.Scoring.PlayDescription = std::string_view("Pickoff error by ");
    g.Scoring.PlayDescription += game::FielderName(position);
    // Setting the count to 0 discards the lines told so far, leaving the entered play with this
    // single line.
    g.Play.PlayLineCount = 0;
    game::AddPlayLine({g.Scoring.PlayDescription.View()});
  }
}

// Clears incident, injury and error marks left in the shared play state, then tells one line. The
// ball itself is not counted here.
void ResolvePitchout() {
  game::CurrentPlay& play = game::Game().Play;
  play.InjuryClipCode = 0;
  play.Cues.PlayFieldingGrade = {};
  play.PitchIncidentFlag1 = play.PitchIncidentFlag2 = play.PitchIncidentFlag3 = 0;
  play.InjuredPositionMark = 0;
  play.SlideKind = 0;
  play.InjuryPosition = 0;
  play.ErrorFielderSlot = 0;
  game::AddPlayLine({narration::Phrase(387)});
}

}  // namespace zephra::engine
