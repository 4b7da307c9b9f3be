/*
 * Runs one game step from the opening resets to the preparation of the next pitch, with nearly all
 * state held in the shared GameState. PlayStepUntilHandover settles the calls, draws and resolves
 * the result, writes the records and tests for the end of the game; MoveToNextPitch then sets up
 * the next batter and decides whether the play box takes over. FinishStep is the tail:
 * PlayNextPitch runs it after the play box, and a step without a handover runs it itself. The
 * order matters, because later phases read flags, counts and lines that earlier ones have just set
 * or cleared.
 */
#include "engine/step/play_next_pitch.h"

#include "engine/turns/show_play_result.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/bookkeeping/save_situation.h"
#include "engine/credits/post_play_credits.h"
#include "engine/step/bullpen_warm_up.h"
#include "engine/step/computer_decisions.h"
#include "engine/step/result/count_after_pitch.h"
#include "engine/step/innings/game_end.h"
#include "engine/step/game_weather.h"
#include "engine/step/innings/half_inning.h"
#include "engine/step/result/home_run_distance.h"
#include "engine/step/injuries/in_game_injuries.h"
#include "engine/step/innings/next_batter.h"
#include "engine/step/pitchers_used.h"
#include "engine/step/play_notes.h"
#include "engine/step/result/pre_pitch_lines.h"
#include "engine/step/result/result_adjustments.h"
#include "engine/step/result/result_dispatch.h"
#include "engine/step/result/result_draw.h"
#include "engine/step/innings/scheduled_innings.h"
#include "engine/step/steal_chances.h"
#include "engine/step/substitutions.h"
#include "engine/turns/play_box.h"
#include "engine/ports/internet_sends.h"
#include "game/game_view.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/inning_ordinal.h"
#include "game/play_line_sink.h"
#include "game/services.h"
#include "game/state.h"
#include "manager/game_decisions.h"
#include "manager/lineup_change.h"
#include "narration/play_commentary.h"
#include "postgame/saves/game_film.h"
#include "postgame/saves/save_names.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

constexpr int kDesignatedHitter = 10;

using game::Computer;
bool BothComputer() { return Computer(1) && Computer(2); }
using game::Zooming;
bool CallOnceUsed() { return game::Game().Step.ComputerCallOnce[1] || game::Game().Step.ComputerCallOnce[2]; }

// Phase 4: what every step starts anew.
void ResetStep() {
  // Hands are coded 1 for left and 2 for right. A missing pitcher counts as right-handed.
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.Play.Continuation = game::ContinuationCode::None;
  const store::PlayerRecord* pitcher = game::PlayerAt(c.FieldingSide, c.Fielders(c.FieldingSide, 1));
  g.Outcome.PitcherHand = pitcher != nullptr && game::Letter(pitcher->Throws) == 'L' ? 1 : 2;
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, game::SpotBatter());
  const char bats = batter != nullptr ? game::Letter(batter->Bats) : ' ';
  // Whoever is marked neither L nor R bats from the side opposite the pitcher's hand: against a
  // left-hander (1) he becomes 2, against a right-hander 1. A missing batter is treated the same
  // way.
  g.Outcome.BatterHand = bats == 'L' ? 1 : bats == 'R' ? 2 : (g.Outcome.PitcherHand == 1 ? 2 : 1);
  g.Play.MarkedLineCount = 0;
  g.Play.MarkedLines = {};
  g.Play.PopUpCode = 0;
  g.Play.HomeRunPlayLine = 0;
  g.Play.SpecialPlayLine = 0;
  g.Play.PlayEventFlagA = g.Play.PlayEventFlagB = 0;
}

// Phase 5: with the runners going on a full count and fewer than two outs,
// one time in three the batter swings as on a hit-and-run.
void FullCountHitAndRun() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::PitchCalls& k = g.Play.Calls;
  // RunnersGoing comes from a call made since MoveToNextPitch cleared it. The random draw stands
  // last, so it is used up only when the rest of the situation fits.
  if (k.RunnersGoing && g.PitchByPitchMode == 1 && c.Balls == 3 && c.Strikes == 2 && c.Outs < 2 &&
      store::RandomInt(3) == 1) {
    k.HitAndRunOn = true;
  }
}

// Phase 8: at the game's very first step, the designated hitters' spots.
void FindDesignatedHitterSpots() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Holds on each step until the first out of the game, so the search may run several times. A
  // side without a designated hitter in its order keeps the spot it had.
  if (c.Inning != 1 || c.BattingSide != 1 || c.Outs != 0) return;
  for (int side = 1; side <= 2; ++side) {
    for (int spot = 1; spot <= 9; ++spot) {
      if (c.BattingOrderPosition(side, spot) == kDesignatedHitter) g.Lineup.PitcherDHSpot[side] = spot;
    }
  }
}

// Phase 9.
void SetBatterAndPitcher() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.Step.ErrorCodeText.Clear();
  c.CurrentPitcher = c.Fielders(c.FieldingSide, 1);
  c.CurrentBatter = game::SpotBatter();
  if (g.PlayWithoutScreen) g.Players.ColdRelieverLevel = {};
}

// Phase 14.
void NoteSituation() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  g.Step.InningOrdinal = game::InningOrdinal(c.Inning);
  // Kept before the result is drawn, because resolving the play moves the runners and changes the
  // score.
  for (int base = 1; base <= 3; ++base) g.Step.RunnersBeforePlay[base] = c.RunnerOnBase[base];
  // With side 1 ahead 4-2 the lead is 2 and side 1 is noted; at 2-4 it is side 2, and a tie gives
  // 0.
  const int lead = c.TeamRuns[1] - c.TeamRuns[2];
  g.Step.LeadingSideAtPlayStart = lead > 0 ? 1 : lead < 0 ? 2 : 0;
}

// Phase 17.
void SetPitcherBattingSpots() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  for (int side = 1; side <= 2; ++side) {
    for (int spot = 1; spot <= 9; ++spot) {
      if (c.BattingOrderPosition(side, spot) == 1) g.Lineup.DesignatedHitterSpot[side] = spot;
    }
    // Replaces the spot found above with 10, a value outside the nine batting spots, when the side
    // plays with a designated hitter.
    if (g.Rules.SideUsesDH[side]) g.Lineup.DesignatedHitterSpot[side] = kDesignatedHitter;
  }
}

// Phase 19: every step describes its own play; a runner scores at most
// once a pitch.
void StartPlayLines() {
  game::GameState& g = game::Game();
  // The previous step's lines go to the sink before the count is zeroed and the lines are emptied;
  // the other way round their text would be lost.
  game::HandPlayLinesToSink();
  game::PlayLinesRestarted();
  g.Play.PlayLineCount = 0;
  // Each line emptied in place: a line is read only up to its length, and
  // blanking the whole table through a fresh copy costs a pitch 12 KB of writes.
  for (game::PlayLine& line : g.Play.PlayLines) line.Clear();
  g.Play.PlayEffectSounds = {};
  g.Runs.ScoredThisPitch = {};
}

// Phase 20: a computer game played "Instant" is played without the screen,
// except while a quick zoom to a numbered point runs or a person handed
// one call to the computer.
void DecidePlayWithoutScreen() {
  game::GameState& g = game::Game();
  // Code earlier in the step, such as the pitch speed display and the cold reliever reset, still
  // works with the value from before this decision.
  bool without = BothComputer() && store::Setup().ComputerGameMode == 0;
  if (store::Val(g.ZoomTarget.View()) > 0 || CallOnceUsed()) without = false;
  g.PlayWithoutScreen = without;
}

// Phase 21.
void SetSituationFlags() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::PlateAppearanceSituation& pa = g.PlateAppearance;
  const bool scoringPosition = c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0;
  // Taken before the pitch, so the flags describe what the batter faced and not what the play left
  // behind. MoveToNextPitch lowers two of them again before the next step.
  pa.ScoringPositionFlag = scoringPosition;
  pa.TwoOutRispFlag = pa.TwoOutScoringPositionFlag = scoringPosition && c.Outs == 2;
  pa.BasesLoadedFlag = c.RunnerOnBase[1] != 0 && c.RunnerOnBase[2] != 0 && c.RunnerOnBase[3] != 0;
}

// Phase 23.
void SettleCalls() {
  game::PitchCalls& k = game::Game().Play.Calls;
  // The walk comes first and cancels the bunt, so the bunt rule below no longer applies. A plain
  // bunt holds the runners; a squeeze keeps them going.
  if (k.IntentionalWalkOn) k.BuntOn = k.RunnersGoing = false;
  if (k.BuntOn && !k.SqueezeOn) {
    k.RunnersGoing = false;
    k.RunnerGoing = {};
  }
}

// Phase 24.
void MarkGameUnderWay() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const bool runnerOn = c.RunnerOnBase[1] != 0 || c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0;
  // The flag is raised here and not lowered. One sign of play is enough: a first pitch taken for a
  // ball, or simply the second side coming to bat.
  if (runnerOn || c.Inning > 1 || c.Balls > 0 || c.Strikes > 0 || c.Outs > 0 || c.BattingSide == 2 ||
      c.TeamRuns[c.BattingSide] > 0) {
    g.GameUnderWay = true;
  }
}

// Phase 25.
void DefenceCall() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  if (Computer(c.FieldingSide) && game::BasesFromRunners(c) != game::BaseState::Empty) {
    manager::ChoosePitchoutOrPickoff(c.FieldingSide);
  }
  // Read again after the manager's choice, so that the draw and the batters-faced count use
  // whoever holds position 1 now.
  c.CurrentPitcher = c.Fielders(c.FieldingSide, 1);
}

// Phase 29: results that end a plate appearance count a batter faced.
void CountBatterFaced() {
  // A list of exceptions: a result code missing from it counts as a batter faced, so a new code
  // that leaves the batter at the plate has to be added here.
  constexpr std::array<game::ResultCode, 22> kNoBatter = {
      game::ResultCode::None,         game::ResultCode::Steal,          game::ResultCode::Foul,      game::ResultCode::FoulError,
      game::ResultCode::WildPitch,    game::ResultCode::PassedBall,     game::ResultCode::Balk,      game::ResultCode::Pickoff,
      game::ResultCode::BallWildPitch, game::ResultCode::BallPassedBall,
      game::ResultCode::Pitchout,     game::ResultCode::Time,           game::ResultCode::Ball,      game::ResultCode::Strike,
      game::ResultCode::RainDelay,    game::ResultCode::MiscDelay,      game::ResultCode::Hidden,    game::ResultCode::HiddenFailed,
      game::ResultCode::CatcherPickoff, game::ResultCode::RainedOut,    game::ResultCode::CatcherDinged, game::ResultCode::GameNotStarted};
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (std::ranges::find(kNoBatter, g.Play.Result) != kNoBatter.end()) return;
  store::PlayerRecord* pitcher = game::PlayerAt(c.FieldingSide, c.CurrentPitcher);
  if (pitcher == nullptr) return;
  // Playoff batters go to the separate playoff record and leave both regular entries untouched.
  if (g.PlayoffGame) {
    ++store::Sides().SidePlayoffStats(c.FieldingSide, c.CurrentPitcher).PlayoffPitching.BF;
    return;
  }
  ++pitcher->Pitching[2].BF;
  ++pitcher->Pitching[3].BF;
}

// Phase 35: the play is shown on screen unless the computer plays both
// sides without being watched.
void ShowPlay() {
  const game::GameState& g = game::Game();
  // Not simply the reverse of PlayWithoutScreen: between two computers, a mode other than 0 or 1
  // keeps the screen on, yet the result is shown only during a zoom or after a call handed over
  // once.
  const bool shown = BothComputer()
                         ? Zooming() || store::Setup().ComputerGameMode == 1 || CallOnceUsed()
                         : !g.PlayWithoutScreen;
  if (shown) engine::ShowPlayResult();
}

// Phase 36.
void MarkManualEntry() {
  game::GameState& g = game::Game();
  if (!g.Manual.ManualEntryOn) return;
  constexpr std::string_view kMark = "[ME] ";
  game::PlayLine& first = g.Play.PlayLines[1];
  // The marked text is built in a new line and then assigned, so the old text is read before it is
  // overwritten.
  first = game::PlayLine(kMark) += first.View();
  g.Scoring.PlayDescription = game::FixedLine<120>(kMark) += g.Scoring.PlayDescription.View();
  const int entry = g.Play.PitchLogCount;
  // The newest log entry receives the description with its mark. The range check covers an empty
  // log, where the count is 0.
  if (entry >= 1 && entry <= game::kPitchLogCapacity) g.Play.PitchLog[entry].Description = g.Scoring.PlayDescription.View();
}

// Phase 38.
void ReturnComputerCalls() {
  game::GameState& g = game::Game();
  // Runs before the loop, while a side that lent one call to the computer still counts as computer
  // managed.
  PrepareReplayReview();
  for (int side = 1; side <= 2; ++side) {
    if (g.Step.ComputerCallOnce[side]) g.SideManagerType[side] = game::ManagerType::Human;
    g.Step.ComputerCallOnce[side] = false;
  }
  // Saved before MoveToNextPitch, which may change Result to Pickoff.
  g.Play.PreviousResult = g.Play.Result;
}

bool DefenceAlignedByComputer() {
  const game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  // The setup option applies to a purely local game; over the internet the fielding side has to be
  // computer managed.
  const bool bothDefenses = store::Setup().ComputerManagesBothDefenses != 0 && !g.IsInternetHost &&
                            !g.IsInternetClient && g.LocalInternetSide == 0;
  return Computer(side) || bothDefenses;
}

void AlignDefence() {
  if (!DefenceAlignedByComputer()) return;
  manager::SetDefensiveAlignment(game::Game().Counts.FieldingSide);
}

// Phase 44.6.
void ConsiderRelief() {
  game::GameState& g = game::Game();
  if (!g.PlayWithoutScreen) return;
  const int fielding = g.Counts.FieldingSide;
  if (manager::CheckReliefNeeded(fielding)) manager::ManagePitchingChange(fielding);
}

// Phase 44.16: returns true when a pinch hitter was sent up and the play
// box took over.
bool ConsiderPinchHitter() {
  game::GameState& g = game::Game();
  if (!g.PlayWithoutScreen) return false;
  const int batting = g.Counts.BattingSide;
  if (!manager::CheckPinchHitNeeded(batting)) return false;
  // ManagePinchHitting returns nothing used here, so a longer pitch log is the sign that a hitter
  // was really sent up. An unchanged count lets the tail go on.
  const int logged = g.Play.PitchLogCount;
  manager::ManagePinchHitting(batting);
  if (g.Play.PitchLogCount == logged) return false;
  g.Step.Calling = game::CallingSide::Defense;
  SetPlayBox();
  return true;
}

bool BullpenMovesAfter(game::ResultCode r) {
  constexpr std::array<game::ResultCode, 13> kPitchOnly = {
      game::ResultCode::Pitchout,     game::ResultCode::Ball,   game::ResultCode::Pickoff,        game::ResultCode::Foul,
      game::ResultCode::Strike,       game::ResultCode::Hidden, game::ResultCode::HiddenFailed,   game::ResultCode::CatcherPickoff,
      game::ResultCode::Steal,        game::ResultCode::WildPitch, game::ResultCode::PassedBall, game::ResultCode::Balk,
      game::ResultCode::CatcherDinged};
  // Results that merely continue the plate appearance do not advance the warm-up; a code not
  // listed does.
  return std::ranges::find(kPitchOnly, r) == kPitchOnly.end();
}

bool AnySideHuman() { return !Computer(1) || !Computer(2); }

// Phase 44.3: the letter and its tooltip together, so a computer's hold
// shown in a watched game is explained too.
void ShowHoldLabel() {
  const game::GameState& g = game::Game();
  const game::FirstBaseHold hold = g.Play.Calls.FirstBaseHoldMode;
  if (g.PlayWithoutScreen || hold == game::FirstBaseHold::None) return;
  game::GameView& view = game::CurrentGameView();
  view.ShowFirstBaseHold(hold);
  view.ShowHoldTip(hold == game::FirstBaseHold::Holding ? "Holding the runner" : "Playing behind the runner");
}

// Phase 44 up to the handover: the state of the next pitch. True when the
// play box is to prepare the next call.
bool MoveToNextPitch() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::PitchCalls& k = g.Play.Calls;
  if (k.PickoffAttempt) g.Play.Result = game::ResultCode::Pickoff;
  if (g.PitchByPitchMode == 1 && g.Play.Result != game::ResultCode::Steal) c.PickoffThrowCount = 0;
  // The batting order advances before the sides change, while BattingSide still names the side
  // that just batted.
  AdvanceToNextBatter();
  AlignDefence();
  ShowHoldLabel();
  // Both marks are lowered ahead of the half-inning switch and the runner placement, so nothing
  // from an earlier step carries over.
  g.Step.HalfInningSwitched = false;
  g.Step.ExtraInningStarted = false;
  StopZoomAtScoringChance();
  if (c.Outs > 2 && !g.GameOver) SwitchHalfInning();
  PlaceExtraInningRunner();
  FixDesignatedHitter();
  // Offensive calls last for one pitch. Left set, they would act again on the next one, perhaps
  // for the other side.
  k.BuntOn = k.SqueezeOn = k.HitAndRunOn = k.RunAndHitOn = k.IntentionalWalkOn = k.RunnersGoing = false;
  k.RunnerGoing = {};
  k.DelayedSteal = false;
  k.TakePitchOn = 0;
  // Recomputed after the possible change of sides and the extra-inning runner, since both can
  // alter who is on base.
  c.BaseSituation = game::BasesFromRunners(c);
  ConsiderRelief();
  RegisterPitchersUsed();
  g.PlateAppearance.TwoOutRispFlag = g.PlateAppearance.ScoringPositionFlag = false;
  g.Play.GrounderVariantFlag = false;
  UpdateCount();
  g.Step.DecidingSide = 0;
  if (BothComputer() && g.GameUnderWay) ApplyPendingSubstitutions();
  CalcStealChances();
  if (g.Step.Calling == game::CallingSide::Defense) UpdateLeagueTicker();
  // Two computers in mode 1 give false even with the screen on, so the step runs its own tail
  // instead of entering the play box.
  return !g.PlayWithoutScreen && (AnySideHuman() || store::Setup().ComputerGameMode != 1);
}

}  // namespace

// Phase 44 after the handover. The play box may have played further steps
// meanwhile: this acts on the state they left, and not on a finished game.
void FinishStep() {
  game::GameState& g = game::Game();
  game::PitchCalls& k = g.Play.Calls;
  // Sent before the test for a finished game, so a game that ended inside the play box still
  // reaches the other side. The second send below carries the changes made in this tail.
  if (g.IsInternetHost) InternetSendTable().SendInGameState();
  if (g.GameOver) return;
  MakeComputerSubstitutions();
  // Repeated after each stage that may bring in a pitcher, so that one who is replaced again soon
  // still gets his place in the list.
  RegisterPitchersUsed();
  // The play box may already have moved the game on, so the rest of this tail is skipped.
  if (ConsiderPinchHitter()) return;
  ConsiderPinchRunner();
  if (!g.PlayWithoutScreen && BullpenMovesAfter(g.Play.Result)) ProgressBullpenWarmUp(false);
  RegisterPitchersUsed();
  if (!g.PlayWithoutScreen) game::CurrentGameView().RefreshGameScreen();
  CheckSaveSituation();
  if (!g.PlayWithoutScreen) CaptionAlignmentButtons();
  k.Strategy = game::PitchStrategy::Normal;
  k.PickoffAttempt = false;
  if (!g.PlayWithoutScreen && AnySideHuman()) AutoSaveAfterPlay();
  // Aligned a second time because substitutions and a pinch runner may have changed the situation
  // since MoveToNextPitch.
  AlignDefence();
  ConsiderDefensiveReplacements();
  manager::DescribeLineupChange();
  DescribeLineupChanges();
  if (g.IsInternetHost) InternetSendTable().SendInGameState();
  if (!g.PlayWithoutScreen) ShowPitcherBattingLabel();
  game::Services().UpdateLivePlayList();
}

namespace {

// From the draw to the handover the play is under way; a step the play box
// chains inside another keeps the mark on, and each gives back what it found.
class PlayUnderWayMark {
 public:
  // An outer step finds false and gives back false; a step chained inside it finds true and gives
  // back true, so the mark survives the inner step.
  PlayUnderWayMark() : kept_(std::exchange(game::Game().Step.PlayUnderWay, true)) {}
  ~PlayUnderWayMark() { game::Game().Step.PlayUnderWay = kept_; }
  PlayUnderWayMark(const PlayUnderWayMark&) = delete;
  PlayUnderWayMark& operator=(const PlayUnderWayMark&) = delete;

 private:
  bool kept_;
};

// Phase 45: the game is over.
// Every game ends here, shown or zoomed through; a finished exhibition
// keeps no saves, as nothing may resume it.
void FinishGame() {
  NoteBatterLeftOnFirst();
  SetLeftOnBaseAtGameEnd();
  // The last lines reach the sink before the live list is refreshed; no further step will come to
  // hand them over.
  game::HandPlayLinesToSink();
  game::Services().UpdateLivePlayList();
  if (game::Game().GameType == game::GameKind::Exhibition) postgame::DeleteCurrentGameHalFiles();
}

}  // namespace

StepEnd PlayStepUntilHandover() {
  game::GameState& g = game::Game();
  if (!g.GameInProgress) return StepEnd::Finished;
  // Lives until the function returns by whichever path. The tail called from here still runs under
  // the mark, while the one called from PlayNextPitch runs after it is released.
  const PlayUnderWayMark underWay;
  FixScheduledInnings();
  ApplyExhibitionWinRule();
  ResetStep();
  FullCountHitAndRun();
  if (Zooming() && !g.PlayWithoutScreen) game::CurrentGameView().HidePitchSpeed();
  postgame::SetFilmPageHeading();
  FindDesignatedHitterSpots();
  SetBatterAndPitcher();
  DrawHomeRunDistance();
  WriteBatterAndPitcherNotes();
  g.Play.CollisionFlag = false;
  g.Records.HighlightWorthy = false;
  // An internet client prepares its notes but draws no result. Finished also keeps PlayNextPitch
  // from opening the play box or running the tail.
  if (g.IsInternetClient) return StepEnd::Finished;
  NoteSituation();
  if (BothComputer() && g.GameUnderWay) ApplyPendingSubstitutions();
  RegisterPitchersUsed();
  SetPitcherBattingSpots();
  DescribeLineupChanges();
  if (g.Weather.Temperature < 0) SetGameWeather();
  StartPlayLines();
  DecidePlayWithoutScreen();
  SetSituationFlags();
  MakeComputerCallsBeforePitch();
  // Calls are settled after the computer has made its own and before the draw, so the result never
  // sees a bunt together with an intentional walk.
  SettleCalls();
  MarkGameUnderWay();
  DefenceCall();
  DrawOrSetResult();
  NotePlateAppearanceStart();
  WritePrePitchLines();
  // The bunt outcome found while adjusting the result is passed straight to the dispatcher, so
  // these two calls belong together.
  const BuntPlay goodBunt = AdjustResult();
  DispatchResult(goodBunt);
  CountBatterFaced();
  // Cleared right before the injury check, so the test after CheckGameEnd sees this play's
  // injuries and not an older one.
  g.Play.InjuryThisStep = false;
  g.Play.InjuryBoxNote.Clear();
  CheckInjuriesOnPlay();
  g.Step.ContinuationPhaseRan = false;
  WriteNotesAfterPlay();
  CheckPitcherWear();
  WriteFurtherNotes();
  CreditDefensiveOuts();
  g.Outcome.PitcherUsagePenalized = g.Outcome.BatterUsagePenalized = 0;
  narration::RecordBatterInningResult();
  ShowPlay();
  MarkManualEntry();
  if (g.Play.OutsBeforePlay >= 3) g.Play.OutsBeforePlay = 0;
  ReturnComputerCalls();
  CompletePlayRecord();
  // Tested after the play is recorded, so the deciding play is in the log, and before
  // MoveToNextPitch, so a finished game brings up no new batter.
  CheckGameEnd();
  if (g.Play.InjuryThisStep) g.Step.InjuryOccurredFlag = true;
  KeepScoresheetCellForPeer();
  if (g.GameOver) {
    FinishGame();
    return StepEnd::Finished;
  }
  if (MoveToNextPitch()) return StepEnd::HandedOver;
  FinishStep();
  return StepEnd::Finished;
}

void PlayNextPitch() {
  // Finished covers a game not in progress, a client, a game that is over and a step that has run
  // its own tail; a second tail here would repeat its work.
  if (PlayStepUntilHandover() != StepEnd::HandedOver) return;
  SetPlayBox();
  FinishStep();
}

}  // namespace zephra::engine
