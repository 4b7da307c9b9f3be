#include "season/autoplay/autoplay_run.h"

#include <string>

#include "loading/team_fatigue.h"
#include "loading/team_load.h"
#include "engine/start/initialize_game.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/screen_state.h"
#include "manager/general_manager/gm_state.h"
#include "manager/gm_roster_moves.h"
#include "manager/lineups/starting_lineups.h"
#include "platform/dialogs.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/double_header.h"
#include "season/game_selection.h"
#include "season/state.h"
#include "season/autoplay/unattended_game.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/formulas/fatigue/pitcher_fatigue.h"
#include "store/league/league_tables.h"
#include "store/setup/folders_state.h"
#include "store/league/open/failed_save_reread.h"
#include "store/league/schedule/schedule.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/teams/league_teams.h"
#include "store/league/record_book.h"
#include "store/league/open/roster_limits.h"
#include "store/files/file_error_report.h"
#include "store/files/league_image.h"
#include "store/files/save_journal.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/team_load/upkeep/side_fielding.h"

namespace zephra::season {

namespace {

constexpr int kHomeTeamPark = 9999;
constexpr char kRunTitle[] = "Scheduled Games";

store::ScheduleRecord& TakenGame() { return store::League().Schedule[game::Game().CurrentScheduleGame]; }

bool InLeague(int team) { return store::IsTeamNumber(team) && store::Teams(team).InLeague == 1; }

void SetGamePark(const store::ScheduleRecord& game) {
  store::Ballparks().CurrentPark = game.Park == kHomeTeamPark ? store::Teams(game.HomeTeam).HomePark : game.Park;
}

// The marked games put back unplayed, named once the run is over.
void ReportRefusedGames() {
  AutoplayRun& run = RunState();
  if (run.RefusedGames.empty()) return;
  std::string text = "Not played: a team of the game is not a league team:";
  for (int n : run.RefusedGames) {
    const store::ScheduleRecord& game = store::League().Schedule[n];
    text += "\r\nGame " + std::to_string(n) + ", " + std::to_string(game.Month) + "/" + std::to_string(game.Day) +
            ", team " + std::to_string(game.VisitorTeam) + " at team " + std::to_string(game.HomeTeam);
  }
  run.RefusedGames.clear();
  platform::CurrentDialogs().ShowMessage(text, kRunTitle);
}

void PutPlayButtonsOut() {
  if (RunState().PlayButtonsOut) RunState().PlayButtonsOut();
}

// The busy pointer while a game plays unattended, put back however the
// game's call ends.
class BusyWhilePlaying {
 public:
  BusyWhilePlaying() { platform::SetBusy(RunState().BusyPointer, true); }
  ~BusyWhilePlaying() { platform::SetBusy(RunState().BusyPointer, false); }
  BusyWhilePlaying(const BusyWhilePlaying&) = delete;
  BusyWhilePlaying& operator=(const BusyWhilePlaying&) = delete;
};

void EndRun() {
  // The disk holds every game of the run before the run is told done.
  store::FlushLeagueImage();
  PutPlayButtonsOut();
  AutoplayRun& run = RunState();
  run.AutoPlayTimerOn = false;
  platform::SetBusy(RunState().BusyPointer, false);
  // Refused games are named instead: not every requested game was played.
  if (!run.SingleGameRun && run.RefusedGames.empty()) {
    platform::CurrentDialogs().ShowMessage("All requested games have been played.", "All requested games have been played.");
  }
  game::Game().GameInProgress = false;
  game::Game().GameUnderWay = false;
  ReportRefusedGames();
}

// The game of the run by its number, date and teams, as a message names it.
std::string TakenGameText() { return ScheduledGameName(game::Game().CurrentScheduleGame); }

// A game stopped before its end (abandoned, or an error of the game) ends
// the run instead of waiting on a game that will never finish; why, when
// known, is said in the words an exhibition would use.
void StopRunOnUnfinishedGame(const std::string& why) {
  store::FlushLeagueImage();
  AutoplayRun& run = RunState();
  run.AutoPlayTimerOn = false;
  platform::SetBusy(RunState().BusyPointer, false);
  const std::string stopped = why.empty() ? " stopped before its end" : " was not played: " + why;
  platform::CurrentDialogs().ShowMessage(TakenGameText() + stopped + "; the run of scheduled games ends.", kRunTitle);
  ReportRefusedGames();
}

// A write of the game failed: its files are as they were before it, and so
// is the league in memory; the run ends saying which game stopped and why.
void StopRunOnFailedWrite(const store::FileError& failure) {
  AutoplayRun& run = RunState();
  run.AutoPlayTimerOn = false;
  game::Game().GameInProgress = false;
  const std::string stopped = TakenGameText();
  store::ReadLeagueAfterFailedSave(kRunTitle);
  platform::CurrentDialogs().ShowMessage(stopped + " could not be saved: " + failure.what() +
                                             "\r\rThe games played before it are saved; it and the games after it"
                                             " are not played. The run of scheduled games ends.",
                                         kRunTitle);
  ReportRefusedGames();
}

// The first side of the game that cannot field a team, said as an
// exhibition says it; empty when both can.
std::string RosterShortfall() {
  for (int side = 1; side <= 2; ++side) {
    if (!store::EnoughPlayers(side)) {
      return store::Teams(store::Sides().SideTeam[side]).City.Str() + " Does Not Have Enough Players!";
    }
  }
  return {};
}

void PlayUnattended() {
  // Every change the game makes, from the teams' fatigue to its posting,
  // stays only when all of them are written: a failed write leaves the
  // game unplayed.
  store::SaveJournal journal;
  game::GameState& g = game::Game();
  const store::ScheduleRecord& game = TakenGame();
  g.Weather.Temperature = 0;
  g.GameType = game::GameKind::League;
  g.GameUnderWay = false;
  g.CurrentMonth = game.Month;
  g.CurrentDay = game.Day;
  for (int side = 1; side <= 2; ++side) {
    store::SetRecentGameDates(side);
    loading::UpdateTeamFatigue(side);
  }
  if (InLeague(game.VisitorTeam) && InLeague(game.HomeTeam)) {
    QuickautoLOADandPLAY();
  } else {
    // Taken again it would stop every later run on the same game.
    store::SetStatus(TakenGame(), 'U');
    RunState().RefusedGames.push_back(g.CurrentScheduleGame);
    g.GameInProgress = false;
  }
  journal.Keep();
}

void OpenOnGameScreen() {
  game::GameState& g = game::Game();
  const store::ScheduleRecord& game = TakenGame();
  RunState().AutoPlayTimerOn = false;
  g.Weather.Temperature = 0;
  store::LoadRecordBook();
  g.GameType = game::GameKind::League;
  g.GameUnderWay = false;
  g.CurrentMonth = game.Month;
  g.CurrentDay = game.Day;
  g.PlayWithoutScreen = false;
  g.GameInProgress = true;
  for (int side = 1; side <= 2; ++side) {
    loading::LoadTeam(store::Sides().SideTeam[side], side);
    if (!store::EnoughPlayers(side)) {
      platform::CurrentDialogs().ShowMessage(store::Teams(store::Sides().SideTeam[side]).City.Str() +
                                                 " Does Not Have Enough Players!",
                                             "Invalid Roster!");
      return;
    }
  }
  engine::InitializeGame();
  for (int side = 1; side <= 2; ++side) {
    g.Lineup.DesignatedHitterSpot[side] = g.Lineup.UseDHThisGame ? 10 : 9;
    g.SideManagerType[side] =
        game.ManagerType[side].bytes[0] == 'C' ? game::ManagerType::Computer : game::ManagerType::Human;
    g.Lineup.LineupReady[side] = false;
  }
  g.Records.CurrentYear = store::League().LeagueRules.ScheduleSeasonYear;
  g.GameType = game::GameKind::League;
  g.GameInProgress = true;
  g.GameUnderWay = g.GameOver = g.GameDoneShown = false;
  // The game preferences are asked again for this game, not taken as
  // confirmed by the last game played on the screen.
  gamescreen::Screen().PregameSetupDone = false;
  SetGamePark(game);
  game::Run().AutoPlayActive = true;
  gamescreen::ShowGameScreen();
  g.GameOver = false;
}

void StartTakenGame() {
  game::GameState& g = game::Game();
  const store::ScheduleRecord& game = TakenGame();
  game::Run().AutoPlayActive = true;
  store::Sides().SideTeam[1] = game.VisitorTeam;
  store::Sides().SideTeam[2] = game.HomeTeam;
  game::Run().CurrentGameOfDay = game.GameOfDay < 1 ? 1 : game.GameOfDay;
  g.Records.DayNight = game.DayNightLetter.bytes[0] == 'D' || game.DayNightLetter.bytes[0] == 'd' ? 'D' : 'N';
  store::Ballparks().ParkImageKind =
      g.Records.DayNight == 'N' ? store::ParkPhotoKind::Night : store::ParkPhotoKind::Day;
  ReadFirstGameOfDoubleHeader(g.CurrentScheduleGame);
  const bool computerGame = game.ManagerType[1].bytes[0] == 'C' && game.ManagerType[2].bytes[0] == 'C';
  if (computerGame && store::Setup().ComputerGameMode == 0) {
    PlayUnattended();
  } else {
    OpenOnGameScreen();
  }
}

std::function<void()>& RunCarrier() { return RunState().Carrier; }

void ClearGameTables() {
  game::GameState& g = game::Game();
  g.Lineup.SpotPlayerCount = {};
  g.Players.GameEntryCodes = {};
  g.Counts.BattingOrderPosition = {};
  g.Counts.BattingOrder = {};
  g.Counts.Fielders = {};
  g.PitchersUsed = {};
}

}  // namespace

void PlayCommandChosen() {
  const store::LeagueImageScope image(store::LeagueImageScope::Writes::Held);
  game::GameState& g = game::Game();
  AutoplayRun& run = RunState();
  if (g.GameOver) return;
  if (g.GameWindowVisible) {
    run.AutoPlayTimerOn = false;
    run.TimerContinuation = false;
    return;
  }
  g.PlayoffGame = false;
  g.PlayoffSeriesIndex = 0;
  game::Run().PlayoffSeriesIndex = 0;
  g.GameInProgress = true;
  g.ZoomTarget = std::string_view("N");
  g.Counts.Inning = 1;
  run.PauseRequested = false;
  run.AnyGameSelected = AnyGameMarked();
  if (!run.TimerContinuation && !run.AnyGameSelected) {
    PutPlayButtonsOut();
    g.GameInProgress = false;
    platform::CurrentDialogs().ShowMessage("No games are selected to play", "No games are selected to play");
    return;
  }
  run.AutoPlayTimerOn = true;
  game::Run().AutoPlayActive = false;
  run.AnyGameSelected = false;
  g.CurrentScheduleGame = NextMarkedGame();
  if (g.CurrentScheduleGame == 0) {
    EndRun();
    return;
  }
  // Each game goes to the disk once played, whole or not at all: a write
  // that fails stops the run at that game, the games before it kept.
  try {
    StartTakenGame();
    store::FlushLeagueImage();
  } catch (const store::FileError& failure) {
    StopRunOnFailedWrite(failure);
  }
}

bool RunStep() {
  AutoplayRun& run = RunState();
  if (!run.AutoPlayTimerOn) return false;
  if (run.AutoPlayPaused || run.ExitRequested || run.FinishRequested) return false;
  if (game::Game().GameWindowVisible) {
    run.AutoPlayTimerOn = false;
    return false;
  }
  if (run.PauseRequested) return false;
  run.TimerContinuation = true;
  PlayCommandChosen();
  return run.AutoPlayTimerOn;
}

namespace {

// A league file that cannot be written stops the run with a message naming
// it; the run's held writes then leave the files as they were.
template <class Work>
void StoppingOnFileErrors(Work work) {
  try {
    work();
  } catch (const store::FileError& failure) {
    RunState().AutoPlayTimerOn = false;
    game::Game().GameInProgress = false;
    store::ShowFileError(failure, kRunTitle);
    store::ReadLeagueAfterFailedSave(kRunTitle);
  }
}

}  // namespace

void ContinueRun() {
  StoppingOnFileErrors([] {
    // The run owns the league: its files are read once and kept in memory.
    const store::LeagueImageScope image(store::LeagueImageScope::Writes::Held);
    while (RunStep()) {
    }
  });
}

void SetRunCarrier(std::function<void()> carrier) { RunCarrier() = std::move(carrier); }

void StartRun() {
  StoppingOnFileErrors([] {
    const store::LeagueImageScope image(store::LeagueImageScope::Writes::Held);
    // A game started from a command is set up in full, whatever the opening
    // screen's load left.
    game::Run().NewsRefreshed = false;
    RunState().TimerContinuation = false;
    // An Exit of the live frame stopped the last run; a new command starts afresh.
    RunState().ExitRequested = false;
    PlayCommandChosen();
    if (RunCarrier()) {
      RunCarrier()();
    } else {
      ContinueRun();
    }
  });
}

void QuickautoLOADandPLAY() {
  AutoplayRun& run = RunState();
  if (run.PauseRequested) return;
  const BusyWhilePlaying busy;
  game::GameState& g = game::Game();
  const store::ScheduleRecord& game = TakenGame();
  run.FinishRequested = false;
  run.FrameGameStarted = false;
  run.GameTakenOver = false;
  for (int side = 1; side <= 2; ++side) {
    const int team = store::Sides().SideTeam[side];
    if (team >= 0 && team <= store::kMaxTeamNumber) g.TeamLoadedMarks[team] = 1;
  }
  g.CurrentMonth = game.Month;
  g.CurrentDay = game.Day;
  g.Records.CurrentYear = store::League().LeagueRules.ScheduleSeasonYear;
  g.Lineup.LineupReady[1] = g.Lineup.LineupReady[2] = false;
  g.GameInProgress = true;
  g.GameType = game::GameKind::League;
  g.GameUnderWay = g.GameOver = g.GameDoneShown = false;
  for (int side = 1; side <= 2; ++side) loading::LoadTeam(store::Sides().SideTeam[side], side);
  if (const std::string shortfall = RosterShortfall(); !shortfall.empty()) {
    g.GameInProgress = false;
    StopRunOnUnfinishedGame(shortfall);
    return;
  }
  store::Cursor().CurrentSide = 1;
  engine::InitializeGame();
  // The game start does not keep the year.
  g.Records.CurrentYear = store::League().LeagueRules.ScheduleSeasonYear;
  for (int side = 1; side <= 2; ++side) {
    store::SetRecentGameDates(side);
    loading::UpdateTeamFatigue(side);
  }
  SetGamePark(game);
  ClearGameTables();
  for (int side = 1; side <= 2; ++side) {
    g.SideManagerType[side] = game::ManagerType::Computer;
    store::SetRosterLimits();
    manager::ComputerGMRosterMoves(store::Sides().SideTeam[side], side);
  }
  // A side the general manager found out of its limits asked for them to be
  // applied; that request is for this game only.
  manager::GM().ApplyRosterLimits = false;
  manager::SetGameLineups();
  if (store::Setup().ComputerGameMode == 0) {
    MarkStartersPositions();
    g.PlayWithoutScreen = true;
    g.ChanceAnalysisOnly = false;
    const bool finished = PlayToTheEnd();
    // Taken over on the game screen: the game goes on there.
    if (run.GameTakenOver) return;
    if (!finished) {
      StopRunOnUnfinishedGame({});
      return;
    }
    if (g.GameInProgress) {
      for (int side = 1; side <= 2; ++side) loading::SaveTeam(side);
    }
    g.GameInProgress = false;
  }
  g.GameOver = false;
  g.CurrentMonth = game.Month;
  g.CurrentDay = game.Day;
}

}  // namespace zephra::season
