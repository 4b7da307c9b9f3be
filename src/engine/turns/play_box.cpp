#include "engine/turns/play_box.h"

#include <string_view>

#include "engine/outcome/adjustments/matchup_projection.h"
#include "engine/step/innings/game_end.h"
#include "engine/step/game_weather.h"
#include "engine/step/innings/play_mode.h"
#include "engine/step/play_next_pitch.h"
#include "engine/turns/computer_turns.h"
#include "engine/turns/game_over.h"
#include "engine/turns/play_box_contents.h"
#include "engine/turns/zoom_stops.h"
#include "engine/ports/internet_sends.h"
#include "game/game_view.h"
#include "game/helpers/turn_lights.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/game_lines.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/lines/play_line_marks.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/presentation/sounds/crowd_ambience.h"
#include "gamescreen/presentation/replay_store.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// How one run of the play box ended.
enum class RunEnd { Ended, StepWanted };

using game::Zooming;
using game::Computer;

// Series 1..8 are the first round, 9..12 the second, 13 and 14 the third,
// 15 the final; 0 for any other.
int RoundOfSeries(int series) {
  if (series >= 1 && series <= 8) return 1;
  if (series >= 9 && series <= 12) return 2;
  if (series == 13 || series == 14) return 3;
  return series == 15 ? 4 : 0;
}

// Stage 1: the game's kind, the playoff round, and whose call is awaited.
bool EnterRun() {
  game::GameState& g = game::Game();
  if (g.GameType == game::GameKind::Exhibition) g.CurrentScheduleGame = 0;
  if (!g.GameInProgress) return false;
  if (g.GameOver) g.ZoomTarget = std::string_view("N");
  int& bracket = store::League().CurrentBracket;
  if (bracket > 5) bracket = 1;
  game::RunFlags& series = game::Run();
  if (!g.PlayoffGame) series.SeriesGamesPlayed = 0;
  if (g.PlayoffGame && series.PlayoffRound == 0) series.PlayoffRound = RoundOfSeries(series.PlayoffSeriesIndex);
  const game::GameCounts& c = g.Counts;
  g.Turns.SideToCall = g.Step.Calling == game::CallingSide::Defense ? c.FieldingSide : c.BattingSide;
  if (!g.PlayWithoutScreen && g.LocalInternetSide != 0) {
    game::SetTurnLights(g.LocalInternetSide == g.Turns.SideToCall);
  }
  return true;
}

// Stage 3: the preferences may hand both offences or both defences to the
// computer outside internet play.
void DecideWhoCalls() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::SetupRecord& prefs = store::Setup();
  game::TurnState& t = g.Turns;
  t.BattingManagerType = g.SideManagerType[c.BattingSide];
  if (g.LocalInternetSide == 0 && prefs.ComputerManagesBothOffenses != 0 && !Computer(c.FieldingSide)) {
    t.BattingManagerType = game::ManagerType::Computer;
  }
  t.FieldingManagerType = g.SideManagerType[c.FieldingSide];
  if (g.LocalInternetSide == 0 && prefs.ComputerManagesBothDefenses != 0 && !Computer(c.BattingSide)) {
    t.FieldingManagerType = game::ManagerType::Computer;
  }
}

// Stage 4: the presentation starts anew; false while the spectator timer
// steps a computer game.
bool ResetPresentation() {
  game::GameState& g = game::Game();
  game::TurnState& t = g.Turns;
  t.CrowdVolumeFactor = gamescreen::NarratorSoundFactor();
  g.Credits.DayNightIndex = g.Records.DayNight == 'N' ? 2 : 1;
  g.Play.PlayEffectSounds = {};
  g.Play.PlayCrowdSounds = {};
  g.Play.PlayExtraSounds = {};
  g.Play.PlayCrowdVolumes = {};
  game::LineMarks() = game::PlayLineMarks{};
  if (!g.PlayWithoutScreen && !Zooming()) {
    const game::GameCounts& c = g.Counts;
    const int side = g.Step.Calling == game::CallingSide::Offense ? c.BattingSide : c.FieldingSide;
    game::CurrentGameView().ReadyForCall(game::TrimmedText(store::Teams(store::Sides().SideTeam[side]).City.Raw()));
  }
  t.PlayCallTaken = false;
  return !(Computer(1) && Computer(2) && t.SpectatorRunning);
}

bool DeleteLastPlayAllowed() {
  const game::GameState& g = game::Game();
  const int last = g.Play.PitchLogCount;
  if (last < 1 || g.PlayWithoutScreen || g.IsInternetClient || g.LastPlayDeleted) return false;
  if (last > game::kPitchLogCapacity || game::TrimmedText(g.Play.PitchLog[last].Description.Raw()).empty()) return false;
  return store::League().LeagueRules.DeleteLastPlayOption != 0;
}

// Stage 5: the situation of the coming call; false while the base coach
// waits for a person.
bool Prepare() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::PitchCalls& k = g.Play.Calls;
  game::GameView& view = game::CurrentGameView();
  const bool screen = !g.PlayWithoutScreen;
  view.EnableDeleteLastPlay(DeleteLastPlayAllowed());
  if (g.IsInternetHost) InternetSendTable().SendCloseBaseChoice();
  if (g.IsInternetHost || g.IsInternetClient) g.Manual.ManualEntryOn = false;
  if (screen) view.ShowPlayPictures(!g.Manual.ManualEntryOn);
  if (screen && !g.IsInternetClient && g.Step.Calling == game::CallingSide::Defense) RefreshPlayMode();
  k.TakePitchOn = 0;
  int& park = store::Ballparks().CurrentPark;
  if (park == 0) park = store::Teams(store::Sides().SideTeam[2]).HomePark;
  if (k.FirstBaseHoldMode == game::FirstBaseHold::None) k.FirstBaseHoldMode = game::FirstBaseHold::Holding;
  if (c.BaseSituation == game::BaseState::Empty) {
    k.FirstBaseHoldMode = game::FirstBaseHold::Holding;
    if (screen) view.ShowHoldTip("Holding the runner");
  }
  c.CurrentBatter = game::SpotBatter();
  g.Turns.PinchHitterRecheck = false;
  g.Play.LineupQuestionAsked = false;
  if (screen && c.Inning < 9) {
    const bool shifted = k.Outfield == game::OutfieldAlignment::In || k.Outfield == game::OutfieldAlignment::NoDoubles;
    view.ShowExtraOutfieldCaption(shifted ? "Outfield: NORMAL" : "");
  }
  if (g.LocalInternetSide > 0) g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
  if (!g.GameUnderWay || g.Weather.Temperature == 0) SetGameWeather();
  return !(g.Turns.BaseCoachOpen && !g.GameOver && !g.IsInternetClient);
}

// With the rule on, a person about to call is warned of usage penalties.
void UsageAlert() {
  game::GameState& g = game::Game();
  if (store::League().LeagueRules.UsageAlert == 0) return;
  g.Outcome.BatterUsagePenalized = g.Outcome.PitcherUsagePenalized = 0;
  const int side = g.Turns.SideToCall;
  if (!g.GameWindowVisible || side < 1 || side > 2 || g.SideManagerType[side] != game::ManagerType::Human) return;
  g.AnalysisPitcherSlot = g.AnalysisBatterSlot = g.AnalysisBattingSide = g.AnalysisFieldingSide = 0;
  g.Counts.CurrentBatter = game::SpotBatter();
  g.Counts.CurrentPitcher = g.Counts.Fielders(g.Counts.FieldingSide, 1);
  CalcMatchupProjection();
}

void ShowButtons() {
  const game::GameState& g = game::Game();
  const bool quick = store::League().LeagueRules.AllowQuickPitchHit != 0 && !Computer(1) && !Computer(2) &&
                     !g.IsInternetHost && !g.IsInternetClient && !Zooming();
  const bool replay = store::Setup().DisplayVideoChalkboard == 1 && gamescreen::Replay().ReplayFrameCount > 0;
  game::CurrentGameView().ShowCallButtons(g.Step.Calling == game::CallingSide::Offense, quick, replay);
}

bool InBattingOrder(int side, int slot) {
  const game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    if (c.BattingOrder(side, spot) == slot) return true;
  }
  return false;
}

// A batting spot without a position takes the first fielder, in position
// order, who does not bat; one spot a pass.
void RepairBattingSpot() {
  game::GameCounts& c = game::Game().Counts;
  const int side = c.FieldingSide;
  const bool managed = Computer(side) || !Computer(c.BattingSide) || store::Setup().ComputerManagesBothDefenses != 0;
  if (!managed) return;
  for (int position = 2; position <= 9; ++position) {
    if (c.Fielders(side, position) == 0) return;
  }
  for (int spot = 1; spot <= 9; ++spot) {
    if (c.BattingOrder(side, spot) == 0 || c.BattingOrderPosition(side, spot) != 0) continue;
    for (int position = 2; position <= 9; ++position) {
      const int fielder = c.Fielders(side, position);
      if (InBattingOrder(side, fielder)) continue;
      c.BattingOrder(side, spot) = fielder;
      c.BattingOrderPosition(side, spot) = position;
      return;
    }
    return;
  }
}

// The notices of the coming batter: the pitcher batting, a new pitcher.
void ShowNotices() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.PlayWithoutScreen || c.FieldingSide <= 0) return;
  const bool clientSide = !g.IsInternetClient || c.BattingSide == g.LocalInternetSide;
  const bool hostSide = !g.IsInternetHost || c.BattingSide == g.LocalInternetSide;
  if (!clientSide || !hostSide) return;
  const int spot = c.BattingSpot[c.BattingSide];
  const bool pitcherBats = spot >= 1 && spot <= 9 && c.BattingOrderPosition(c.BattingSide, spot) == 1 &&
                           c.Balls == 0 && c.Strikes == 0 && store::Setup().DiamondSize == 0;
  const bool newPitcher = g.Step.Calling == game::CallingSide::Offense && c.CurrentPitcher >= 0 &&
                          c.CurrentPitcher <= 101 && g.PitchesThrown(c.FieldingSide, c.CurrentPitcher) == 0 &&
                          g.PitchersUsedCount[c.FieldingSide] > 1;
  game::CurrentGameView().ShowCallNotices(pitcherBats, newPitcher);
}

// One pass of the turn loop, up to the turn of the side whose call it is.
bool PassBeforeTurn() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  if (g.Manual.ManualEntryOn) FillManualResultList();
  c.BaseSituation = game::BasesFromRunners(c);
  g.Play.Calls.TakePitchOn = 0;
  c.CurrentPitcher = c.Fielders(c.FieldingSide, 1);
  g.Turns.PitcherBattersFaced = game::GameBattersFaced(c.FieldingSide, c.CurrentPitcher);
  UsageAlert();
  if (!g.PlayWithoutScreen) ShowButtons();
  RepairBattingSpot();
  if (ZoomStopsBeforeTurn()) return false;
  if (g.Step.Calling == game::CallingSide::Offense) g.Turns.AmbienceTicks = 9999;
  if (!g.PlayWithoutScreen && g.GameInProgress && !g.GameOver) gamescreen::PlayRallySound();
  ShowNotices();
  return true;
}

// One run of the play box: stages 1 to 5, then the turn loop until a
// person must call, the game is over or the step is to run.
RunEnd RunPlayBox() {
  game::GameState& g = game::Game();
  if (!EnterRun()) return RunEnd::Ended;
  if (ZoomStopsAtEntry()) {
    g.ZoomTarget = std::string_view("N");
    return RunEnd::Ended;
  }
  DecideWhoCalls();
  if (!ResetPresentation() || !Prepare()) return RunEnd::Ended;
  for (;;) {
    if (!PassBeforeTurn()) return RunEnd::Ended;
    if (!g.IsInternetClient && g.GameOver) {
      RunGameOverSequence();
      return RunEnd::Ended;
    }
    const TurnEnd turn = g.Step.Calling == game::CallingSide::Defense ? DefenceTurn() : OffenceTurn();
    if (turn == TurnEnd::HumanCall) return RunEnd::Ended;
    if (turn == TurnEnd::RunStep) return RunEnd::StepWanted;
  }
}

}  // namespace

// A computer offence's call runs the step, whose end would run the play box
// again: the chain is this loop instead of a recursion, one step a turn.
// The tails of the steps that handed over run after the chain stops, latest
// first, each on the state the chain left, as the nested calls would.
void SetPlayBox() {
  int pendingTails = 0;
  while (RunPlayBox() == RunEnd::StepWanted) {
    if (PlayStepUntilHandover() != StepEnd::HandedOver) break;
    ++pendingTails;
  }
  for (; pendingTails > 0; --pendingTails) FinishStep();
}

}  // namespace zephra::engine
