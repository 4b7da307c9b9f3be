#include <string_view>

#include "engine/events/ball_locations.h"
#include "engine/events/pitch_resolvers.h"
#include "engine/events/wild_pitch/wild_pitch_plays.h"
#include "engine/events/wild_pitch/wild_pitch_steps.h"
#include "engine/frame/hand_on.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/outcome/matchup_players.h"
#include "engine/services.h"
#include "engine/state.h"
#include "manager/pinch_run/pinch_run.h"
#include "store/league/league_tables.h"
#include "store/random.h"
#include "store/sides.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kCatcher = 2;
constexpr int kChanceGetsAway = 276;  // per 1000: a ball that gets away
constexpr int kThrowErrorFlagCatcher = 2;  // the catcher's figure follows the ball
constexpr int kGameCountCrowd = 90;
constexpr int kBalkSound = 110;

bool Is(ResultCode code) { return Game().Play.Result == code; }
bool HomeBats() { return Game().Counts.BattingSide == 2; }
double CueVolume() { return Game().Counts.BaseSituation == BaseState::Loaded ? 0.8 : 0.5; }

// The per-play presentation starts clean: no injury, fight, argument or
// slide is left over from the pitch before.
void ClearPlayPresentation() {
  CurrentPlay& p = Game().Play;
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
  manager::PinchRun().ForcedPinchRun = false;
}

// The crowd on the next line: the home fans cheer when their side bats and
// groan when it fields.
void CrowdCue() {
  const int next = Game().Play.PlayLineCount + 1;
  SetCrowdSound(next, HomeBats() ? sound::kHomeCheer : sound::kGroan);
  SetCrowdVolume(next, CueVolume());
}

void MarkCatcherFigure(int line) {
  if (line >= 1 && line <= kPlayLineCapacity) Game().Play.Cues.PlayThrowErrorFlags[line] = kThrowErrorFlagCatcher;
}

void CatcherLine() {
  const std::string_view catcher = CatcherName();
  if (RandomInt(2) == 1) {
    AddPlayLine({catcher, " ", Phrase(120), "!"});
  } else {
    AddPlayLine({Phrase(121), " ", catcher, "!"});
  }
  MarkCatcherFigure(CurrentPlayLine());
}

std::string_view LowBall() {
  const int d = RandomInt(10);
  if (d == 1) return DescribeBallLow();
  if (d <= 5) return DescribeBallLowInside("low and inside");
  return DescribeBallLowAway();
}

std::string_view LocationPhrase() {
  constexpr int kPhrases[] = {72, 78, 79, 74, 75};
  const int d = RandomInt(10);
  return Phrase(d <= 5 ? kPhrases[d - 1] : 73);
}

// The third wild pitch or passed ball of the game by one man is told; the
// fifth makes the play a highlight.
void GameCountLine(int count, std::string_view what, std::string_view name) {
  if (count <= 2) return;
  GameState& g = Game();
  AddPlayLine({NumberText(count).View(), what, name, " today!"});
  if (count > 4) g.Records.HighlightWorthy = true;
  if (HomeBats()) return;
  SetCrowdSound(CurrentPlayLine(), kGameCountCrowd);
  SetCrowdVolume(CurrentPlayLine() + 1, CueVolume());
}

// Step of a ball that gets away: a drawn wild pitch or passed ball with
// third base empty and the count short of ball four may be a ball on which
// the runners decide whether to go.
void MayBecomeBallThatGetsAway() {
  GameState& g = Game();
  const bool drawn = Is(ResultCode::WildPitch) || Is(ResultCode::PassedBall);
  if (!drawn || g.Counts.RunnerOnBase[3] != 0 || g.Counts.Balls >= 3 || g.Manual.ManualEntryOn) return;
  if (!g.Play.WildPitchOnBall || RandomInt(1000) > kChanceGetsAway) return;
  g.Play.Result = Is(ResultCode::WildPitch) ? ResultCode::BallWildPitch : ResultCode::BallPassedBall;
}

void TellBallThatGetsAway() {
  const int d = RandomInt(20);
  if (d == 1) {
    AddPlayLine({DescribeBallWayInside()});
    if (OneIn(10)) AddPlayLine({Phrase(47)});
  } else if (d == 2) {
    AddPlayLine({DescribeBallWayOutside()});
  } else if (d == 3) {
    AddPlayLine({DescribeBallVeryHigh()});
  } else if (d <= 5) {
    AddPlayLine({LowBall()});
  } else if (d == 6) {
    AddPlayLine({LocationPhrase()});
  } else {
    AddPlayLine({DescribeBallInDirt()});
  }
  CrowdCue();
  CatcherLine();
  LeaveContinuation(Is(ResultCode::BallWildPitch) ? ContinuationCode::ContinueBallWildPitch
                                                  : ContinuationCode::ContinueBallPassedBall);
  if (ContinuationRunsAtOnce(RunAtOnce::WithoutScreenOrWhileZooming)) RunContinuation();
}

// The pitch lost for good: true when it is told, and no more is said of
// the pitch.
bool TellLostPitch() {
  const GameState& g = Game();
  if (g.Step.PitchType != PitchKind::Curve || g.Play.Calls.IntentionalWalkOn || !OneIn(1000)) return false;
  AddPlayLine({"wow!"});
  AddPlayLine({"he lost that pitch!"});
  const bool lefty = Letter(Pitcher().Throws) == 'L';
  AddPlayLine({lefty ? "into the 1st base dugout!" : "into the 3rd base dugout!"});
  if (OneIn(10)) ReplacePlayLine({"into the stands!"});
  return true;
}

void TellWildPitch() {
  const GameState& g = Game();
  if (g.Play.Calls.IntentionalWalkOn) {
    AddPlayLine({PitcherName(), " threw one over ", BatterName(), "!"});
    return;
  }
  const int d = RandomInt(10);
  if (d == 1) {
    AddPlayLine({DescribeBallWayInside()});
    if (OneIn(3)) AddPlayLine({Phrase(47)});
  } else if (d == 2) {
    AddPlayLine({DescribeBallWayOutside()});
  } else if (d == 3) {
    AddPlayLine({DescribeBallVeryHigh()});
    AddPlayLine({Phrase(67), " ", CatcherName()});
  } else if (d <= 5) {
    AddPlayLine({LowBall()});
  } else {
    AddPlayLine({DescribeBallInDirt()});
  }
}

void TellCatcherTired() {
  const GameCounts& c = Game().Counts;
  const int slot = c.Fielders(c.FieldingSide, kCatcher);
  if (slot == 0 || !store::PerSlot<int>::Contains(c.FieldingSide, slot)) return;
  if (store::Sides().PlayerFatigue(c.FieldingSide, slot) != 1 || store::League().LeagueRules.CatcherFatigue != 1) return;
  AddPlayLine({CatcherName(), " looks a little tired"});
  const NumberText games(store::Sides().SidePlayers(c.FieldingSide, slot).ConsecutiveGamesCaught);
  AddPlayLine({"he's caught ", games.View(), " straight games"});
}

int CatcherGamePassedBalls() {
  const store::PlayerRecord* catcher = FielderAt(kCatcher);
  return catcher != nullptr ? catcher->PassedBalls[3] : 0;
}

void TellBalk() {
  GameState& g = Game();
  const bool limit = g.PlateAppearance.PickoffLimitBalk;
  if (!limit && OneIn(1000)) {
    ReplacePlayLine({PitcherName(), " drops the ball"});
    OpenPlayLine();
  }
  if (limit) {
    DescribeBalkPickoffMove();
  } else {
    ReplacePlayLine({Phrase(124)});
  }
  if (OneIn(2)) ReplacePlayLine({PitcherName(), " balked"});
  if (limit) {
    g.Counts.PickoffThrowCount = 0;
    g.PlateAppearance.PickoffLimitBalk = false;
    AddPlayLine({"too many pickoff attempts"});
    AddPlayLine({"by rule, that's a balk"});
  }
  CrowdCue();
  SetExtraSound(CurrentPlayLine(), kBalkSound);
  ChargeBalkToPitcher();
}

// The charge line and the pitcher's or the catcher's count.
void TellCharge() {
  OpenPlayLine();
  if (Is(ResultCode::WildPitch)) {
    ReplacePlayLine({Phrase(122)});
    MarkCatcherFigure(CurrentPlayLine());
    ChargeWildPitchToPitcher();
    GameCountLine(Pitcher().Pitching[3].WP, " wild pitches for ", PitcherName());
  } else if (Is(ResultCode::PassedBall)) {
    ReplacePlayLine({Phrase(123)});
    ChargePassedBallToCatcher();
    GameCountLine(CatcherGamePassedBalls(), " passed balls for ", CatcherName());
    TellCatcherTired();
  } else {
    TellBalk();
  }
}

// The wild pitch, the passed ball or the balk told and charged.
void TellPitch() {
  GameState& g = Game();
  g.Scoring.SacrificePending = false;
  AdvancePitchLog();
  const bool wild = Is(ResultCode::WildPitch);
  const bool passed = Is(ResultCode::PassedBall);
  g.Scoring.PlayDescription = wild ? "Wild pitch" : passed ? "Passed ball" : "Balk";
  AppendNotationAsIs(wild ? "WP " : passed ? "PB " : "BK ");
  if (passed) ++g.Counts.InningPassedBalls(g.Counts.FieldingSide, LineScoreColumn(g.Counts.Inning));
  bool lost = false;
  if (wild) {
    g.Step.ErrorCodeText = std::string_view("WP");
    CrowdCue();
    lost = TellLostPitch();
    if (!lost) TellWildPitch();
  } else if (passed) {
    g.Step.ErrorCodeText = std::string_view("PB");
    CrowdCue();
    AddPlayLine({LocationPhrase()});
    CatcherLine();
  }
  if ((wild || passed) && !lost && OneIn(5)) AddPlayLine({Phrase(119)});
  if (wild) g.PlateAppearance.WildPitchLineIndex = g.Play.PlayLineCount;
  TellCharge();
}

}  // namespace

void ResolveWildPitchPassedBall() {
  GameState& g = Game();
  ClearPlayPresentation();
  g.Counts.BaseSituation = BasesFromRunners(g.Counts);
  g.Play.CatcherNameText = FielderName(kCatcher);
  if (Is(ResultCode::Balk) && g.Manual.ManualEntryOn) {
    ApplyEnteredBalk();
    SettleBases();
    return;
  }
  MayBecomeBallThatGetsAway();
  if (Is(ResultCode::BallWildPitch) || Is(ResultCode::BallPassedBall)) {
    TellBallThatGetsAway();
    return;
  }
  TellPitch();
  if (g.Manual.ManualEntryOn) {
    ApplyEnteredWildPitch();
  } else {
    MoveRunnersOnWildPitch();
  }
  SettleBases();
}

}  // namespace zephra::engine
