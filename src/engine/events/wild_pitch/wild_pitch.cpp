/*
 * Resolves a wild pitch, a passed ball or a balk from the drawn result to the settled bases. Some
 * drawn wild pitches and passed balls are first turned into a ball that gets away; that one is
 * told and handed to a continuation, and nothing more is done with it here. The others are told,
 * charged to the pitcher or catcher, and followed by the runners' moves, drawn or entered by hand.
 * The runners' slots are noted before any of this, so that the bases they reached can be worked
 * out afterwards for the animation. The current play's result steers each step.
 */
#include <array>
#include <string_view>

#include "engine/events/pitch_calls/ball_locations.h"
#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "engine/events/wild_pitch/wild_pitch_plays.h"
#include "engine/events/wild_pitch/wild_pitch_steps.h"
#include "engine/frame/hand_on.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/services.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "manager/pinch_run/pinch_run.h"
#include "narration/phrases/phrase_draw.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kCatcher = 2;
constexpr int kChanceGetsAway = 276;  // per 1000: a ball that gets away
constexpr int kThrowErrorFlagCatcher = 2;  // the catcher's figure follows the ball
constexpr int kGameCountCrowd = 90;
constexpr int kBalkSound = 110;

// Reads the result afresh at each call, so it follows the change MayBecomeBallThatGetsAway can
// make.
bool Is(game::ResultCode code) { return game::Game().Play.Result == code; }
bool HomeBats() { return game::Game().Counts.BattingSide == 2; }
double CueVolume() { return game::Game().Counts.BaseSituation == game::BaseState::Loaded ? 0.8 : 0.5; }

// The per-play presentation starts clean: no injury, fight, argument or
// slide is left over from the pitch before.
void ClearPlayPresentation() {
  game::CurrentPlay& p = game::Game().Play;
  p.InjuryThisStep = false;
  p.PlayPopupSpot = 0;
  p.Cues.PlayFieldingGrade = {};
  p.JoinedFight = {};
  p.PitchIncidentFlag1 = p.PitchIncidentFlag2 = p.PitchIncidentFlag3 = 0;
  p.OnDeckBatterEjected = false;
  p.BenchesClearedOnPlay = false;
  p.ArgumentOnPlay = p.PitcherArgumentOnPlay = p.CatcherArgumentOnPlay = false;
  p.SlideKind = 0;
  p.CatcherHitByPitch = false;
  p.InjuryPosition = 0;
  // This flag lives in the manager's state, not in the play, and has to be cleared along with the
  // rest.
  manager::PinchRun().ForcedPinchRun = false;
}

// The crowd on the next line: the home fans cheer when their side bats and
// groan when it fields.
void CrowdCue() {
  const int next = game::Game().Play.PlayLineCount + 1;
  game::SetCrowdSound(next, HomeBats() ? game::sound::kHomeCheer : game::sound::kGroan);
  game::SetCrowdVolume(next, CueVolume());
}

void MarkCatcherFigure(int line) {
  // A line number outside the play's capacity is ignored, since the figures are stored by line.
  if (line >= 1 && line <= game::kPlayLineCapacity) game::Game().Play.Cues.PlayChasePosition[line] = kThrowErrorFlagCatcher;
}

void CatcherLine() {
  const std::string_view catcher = game::CatcherName();
  if (RandomInt(2) == 1) {
    game::AddPlayLine({catcher, " ", narration::Phrase(120), "!"});
  } else {
    game::AddPlayLine({narration::Phrase(121), " ", catcher, "!"});
  }
  // Marked after the line is added, so that the current line is the one naming the catcher.
  MarkCatcherFigure(game::CurrentPlayLine());
}

std::string_view LowBall() {
  // One in ten is plainly low, four in ten low and inside, and the other half low and away.
  const int d = RandomInt(10);
  if (d == 1) return DescribeBallLow();
  if (d <= 5) return DescribeBallLowInside("low and inside");
  return DescribeBallLowAway();
}

std::string_view LocationPhrase() {
  constexpr int kPhrases[] = {72, 78, 79, 74, 75};
  const int d = RandomInt(10);
  // Draws 1 to 5 each pick one entry of the table, and the other half of the draws share phrase
  // 73.
  return narration::Phrase(d <= 5 ? kPhrases[d - 1] : 73);
}

// The third wild pitch or passed ball of the game by one man is told; the
// fifth makes the play a highlight.
void GameCountLine(int count, std::string_view what, std::string_view name) {
  // The count already includes this pitch, because TellCharge charges it first.
  if (count <= 2) return;
  game::GameState& g = game::Game();
  game::AddPlayLine({game::NumberText(count).View(), what, name, " today!"});
  if (count > 4) g.Records.HighlightWorthy = true;
  // The crowd cue below is for the home side in the field, whose own man is at fault.
  if (HomeBats()) return;
  game::SetCrowdSound(game::CurrentPlayLine(), kGameCountCrowd);
  game::SetCrowdVolume(game::CurrentPlayLine() + 1, CueVolume());
}

// Step of a ball that gets away: a drawn wild pitch or passed ball with
// third base empty and the count short of ball four may be a ball on which
// the runners decide whether to go.
void MayBecomeBallThatGetsAway() {
  game::GameState& g = game::Game();
  const bool drawn = Is(game::ResultCode::WildPitch) || Is(game::ResultCode::PassedBall);
  if (!drawn || g.Counts.RunnerOnBase[3] != 0 || g.Counts.Balls >= 3 || g.Manual.ManualEntryOn) return;
  // The draw runs from 1 to 1000, so 276 or less turns 27.6% of the pitches that qualify.
  if (!g.Play.WildPitchOnBall || RandomInt(1000) > kChanceGetsAway) return;
  g.Play.Result = Is(game::ResultCode::WildPitch) ? game::ResultCode::BallWildPitch : game::ResultCode::BallPassedBall;
}

void TellBallThatGetsAway() {
  // Of 20 draws, 14 put the ball in the dirt, two are low, and the other four kinds take one each.
  const int d = RandomInt(20);
  if (d == 1) {
    game::AddPlayLine({DescribeBallWayInside()});
    if (game::OneIn(10)) game::AddPlayLine({narration::Phrase(47)});
  } else if (d == 2) {
    game::AddPlayLine({DescribeBallWayOutside()});
  } else if (d == 3) {
    game::AddPlayLine({DescribeBallVeryHigh()});
  } else if (d <= 5) {
    game::AddPlayLine({LowBall()});
  } else if (d == 6) {
    game::AddPlayLine({LocationPhrase()});
  } else {
    game::AddPlayLine({DescribeBallInDirt()});
  }
  // Set ahead of CatcherLine so that the crowd is heard on the catcher's line.
  CrowdCue();
  CatcherLine();
  // No charge is made and no runner moves here; that is left to the continuation, which runs at
  // once when the play has no screen or is zooming.
  LeaveContinuation(Is(game::ResultCode::BallWildPitch) ? game::ContinuationCode::ContinueBallWildPitch
                                                  : game::ContinuationCode::ContinueBallPassedBall);
  if (ContinuationRunsAtOnce(RunAtOnce::WithoutScreenOrWhileZooming)) RunContinuation();
}

// The pitch lost for good: true when it is told, and no more is said of
// the pitch.
bool TellLostPitch() {
  const game::GameState& g = game::Game();
  // A curve, never an intentional ball, and then one in a thousand.
  if (g.Step.PitchType != game::PitchKind::Curve || g.Play.Calls.IntentionalWalkOn || !game::OneIn(1000)) return false;
  game::AddPlayLine({"wow!"});
  game::AddPlayLine({"he lost that pitch!"});
  const bool lefty = game::Letter(game::Pitcher().Throws) == 'L';
  game::AddPlayLine({lefty ? "into the 1st base dugout!" : "into the 3rd base dugout!"});
  // One time in ten the dugout line is replaced, so the ball ends up in the stands instead.
  if (game::OneIn(10)) game::ReplacePlayLine({"into the stands!"});
  return true;
}

void TellWildPitch() {
  const game::GameState& g = game::Game();
  // A wide one during an intentional walk has its own line and skips the location draw.
  if (g.Play.Calls.IntentionalWalkOn) {
    game::AddPlayLine({game::PitcherName(), " threw one over ", game::BatterName(), "!"});
    return;
  }
  const int d = RandomInt(10);
  if (d == 1) {
    game::AddPlayLine({DescribeBallWayInside()});
    if (game::OneIn(3)) game::AddPlayLine({narration::Phrase(47)});
  } else if (d == 2) {
    game::AddPlayLine({DescribeBallWayOutside()});
  } else if (d == 3) {
    game::AddPlayLine({DescribeBallVeryHigh()});
    game::AddPlayLine({narration::Phrase(67), " ", game::CatcherName()});
  } else if (d <= 5) {
    game::AddPlayLine({LowBall()});
  } else {
    game::AddPlayLine({DescribeBallInDirt()});
  }
}

void TellCatcherTired() {
  const game::GameCounts& c = game::Game().Counts;
  const int slot = c.Fielders(c.FieldingSide, kCatcher);
  // An empty or out-of-range slot must stop here, before it is used to index the fatigue table.
  if (slot == 0 || !store::PerSlot<int>::Contains(c.FieldingSide, slot)) return;
  if (store::Sides().PlayerFatigue(c.FieldingSide, slot) != 1 || store::League().LeagueRules.CatcherFatigue != 1) return;
  game::AddPlayLine({game::CatcherName(), " looks a little tired"});
  const game::NumberText games(store::Sides().SidePlayers(c.FieldingSide, slot).ConsecutiveGamesCaught);
  game::AddPlayLine({"he's caught ", games.View(), " straight games"});
}

int CatcherGamePassedBalls() {
  const store::PlayerRecord* catcher = game::FielderAt(kCatcher);
  return catcher != nullptr ? catcher->PassedBalls[3] : 0;
}

void TellBalk() {
  game::GameState& g = game::Game();
  // Set when the balk comes from too many pickoff throws, not from a slip on the mound.
  const bool limit = g.PlateAppearance.PickoffLimitBalk;
  if (!limit && game::OneIn(1000)) {
    // Fills the line TellCharge opened and opens another, so the balk wording does not overwrite
    // it.
    game::ReplacePlayLine({game::PitcherName(), " drops the ball"});
    game::OpenPlayLine();
  }
  if (limit) {
    DescribeBalkPickoffMove();
  } else {
    game::ReplacePlayLine({narration::Phrase(124)});
  }
  if (game::OneIn(2)) game::ReplacePlayLine({game::PitcherName(), " balked"});
  if (limit) {
    // The throw count and the flag are both reset, or the next balk would be told as a pickoff
    // limit again.
    g.Counts.PickoffThrowCount = 0;
    g.PlateAppearance.PickoffLimitBalk = false;
    game::AddPlayLine({"too many pickoff attempts"});
    game::AddPlayLine({"by rule, that's a balk"});
  }
  CrowdCue();
  game::SetExtraSound(game::CurrentPlayLine(), kBalkSound);
  ChargeBalkToPitcher();
}

// The charge line and the pitcher's or the catcher's count.
void TellCharge() {
  // The open line is filled by ReplacePlayLine in each branch.
  game::OpenPlayLine();
  if (Is(game::ResultCode::WildPitch)) {
    game::ReplacePlayLine({narration::Phrase(122)});
    MarkCatcherFigure(game::CurrentPlayLine());
    // Charged before the count is read, so the third wild pitch is told as the third.
    ChargeWildPitchToPitcher();
    GameCountLine(game::Pitcher().Pitching[3].WP, " wild pitches for ", game::PitcherName());
  } else if (Is(game::ResultCode::PassedBall)) {
    game::ReplacePlayLine({narration::Phrase(123)});
    ChargePassedBallToCatcher();
    GameCountLine(CatcherGamePassedBalls(), " passed balls for ", game::CatcherName());
    TellCatcherTired();
  } else {
    TellBalk();
  }
}

// The wild pitch, the passed ball or the balk told and charged.
void TellPitch() {
  game::GameState& g = game::Game();
  g.Scoring.SacrificePending = false;
  AdvancePitchLog();
  const bool wild = Is(game::ResultCode::WildPitch);
  const bool passed = Is(game::ResultCode::PassedBall);
  // A result that is neither a wild pitch nor a passed ball is told as a balk, here and in
  // TellCharge.
  g.Scoring.PlayDescription = wild ? "Wild pitch" : passed ? "Passed ball" : "Balk";
  AppendNotationAsIs(wild ? "WP " : passed ? "PB " : "BK ");
  if (passed) ++g.Counts.InningPassedBalls(g.Counts.FieldingSide, game::LineScoreColumn(g.Counts.Inning));
  // A pitch lost for good has had its say: it skips TellWildPitch and the extra phrase below.
  bool lost = false;
  if (wild) {
    g.Step.ErrorCodeText = std::string_view("WP");
    CrowdCue();
    lost = TellLostPitch();
    if (!lost) TellWildPitch();
  } else if (passed) {
    g.Step.ErrorCodeText = std::string_view("PB");
    CrowdCue();
    game::AddPlayLine({LocationPhrase()});
    CatcherLine();
  }
  if ((wild || passed) && !lost && game::OneIn(5)) game::AddPlayLine({narration::Phrase(119)});
  // Noted before TellCharge opens another line, so it points at the last line of the pitch itself.
  if (wild) g.PlateAppearance.WildPitchLineIndex = g.Play.PlayLineCount;
  TellCharge();
}

using RunnerSlots = std::array<int, 4>;

RunnerSlots RunnersOnBase() {
  const game::GameCounts& c = game::Game().Counts;
  // Entry 0 is a filler that lets a base number be used as the index.
  return {0, c.RunnerOnBase[1], c.RunnerOnBase[2], c.RunnerOnBase[3]};
}

// The base (home is 4) each runner on base before the pitch moved up to,
// for the animation of the runners.
void MarkRunnerTargets(const RunnerSlots& before) {
  const game::GameState& g = game::Game();
  auto& targets = game::Game().Play.Steal.RunnerTargetBase;
  // Zero means no move, which is what a runner who held his base or was put out keeps.
  targets = {};
  for (int base = 1; base <= 3; ++base) {
    const int slot = before[static_cast<std::size_t>(base)];
    if (slot == 0) continue;
    const auto& scored = g.Runs.ScoredThisPitch;
    if (scored.Contains(slot) && scored[slot]) targets[base] = 4;
    // Finds the runner's slot on a higher base: slot 5 on first before and on second now gives
    // target 2 for base 1.
    for (int to = base + 1; to <= 3; ++to) {
      if (g.Counts.RunnerOnBase[to] == slot) targets[base] = to;
    }
  }
}

}  // namespace

void ResolveWildPitchPassedBall() {
  game::GameState& g = game::Game();
  ClearPlayPresentation();
  // Worked out again from the runners themselves, since the crowd volume and later steps depend on
  // it.
  g.Counts.BaseSituation = game::BasesFromRunners(g.Counts);
  g.Play.CatcherNameText = game::FielderName(kCatcher);
  // Must be taken before any runner moves; afterwards the starting bases are gone.
  const RunnerSlots before = RunnersOnBase();
  // An entered balk goes straight to its own step, without the telling and charging in TellPitch.
  if (Is(game::ResultCode::Balk) && g.Manual.ManualEntryOn) {
    ApplyEnteredBalk();
    MarkRunnerTargets(before);
    SettleBases();
    return;
  }
  // May change the result, so it has to come before the test below.
  MayBecomeBallThatGetsAway();
  if (Is(game::ResultCode::BallWildPitch) || Is(game::ResultCode::BallPassedBall)) {
    TellBallThatGetsAway();
    return;
  }
  TellPitch();
  if (g.Manual.ManualEntryOn) {
    ApplyEnteredWildPitch();
  } else {
    MoveRunnersOnWildPitch();
  }
  MarkRunnerTargets(before);
  SettleBases();
}

}  // namespace zephra::engine
