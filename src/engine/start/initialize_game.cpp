#include "engine/start/initialize_game.h"
#include "engine/turns/play_box_moments.h"

#include <array>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "engine/outcome/adjustments/defence_quality.h"
#include "engine/saves/highlights.h"
#include "engine/start/balance_gate.h"
#include "engine/start/designated_hitter_rule.h"
#include "engine/start/era_rules.h"
#include "engine/start/playoff_snapshot.h"
#include "engine/start/start_time.h"
#include "engine/step/innings/play_mode.h"
#include "game/game_view.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/plays/play_by_play_look.h"
#include "gamescreen/presentation/sound_state.h"
#include "narration/ticker/league_ticker.h"
#include "postgame/state.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/eras_parks/park_walls.h"
#include "store/formulas/fielding_values.h"
#include "store/formulas/fatigue/pitcher_fatigue.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/open/roster_limits.h"
#include "store/state/load_services.h"
#include "store/setup/setup_state.h"
#include "store/setup/small_files.h"
#include "store/state/sides.h"
#include "teams/stat_resets.h"

namespace zephra::engine {

namespace {

constexpr int kUnlimitedMoundTrips = 99;
constexpr int kCompatibilityMarker = 22;

// What a new game keeps of the last one: what the caller set for this game
// (its date, kind, schedule entry and day or night) and what outlives a game
// (the connection, the window, the loaded teams' marks, league-wide values,
// the forced-result panel and a manual entry left on).
struct KeptAcrossGames {
  bool GameInProgress = false;
  bool PlayoffGame = false;
  game::GameKind GameType = game::GameKind::League;
  bool AutoSaveInProgress = false;
  bool PlayWithoutScreen = false;
  bool GameWindowVisible = false;
  bool IsInternetHost = false;
  bool IsInternetClient = false;
  int CurrentMonth = 0;
  int CurrentDay = 0;
  int CurrentScheduleGame = 0;
  int ScheduleEntryMode = 0;
  bool DeletingLastPlay = false;
  bool BatterFoundOnFirst = false;
  decltype(game::GameState::TeamLoadedMarks) TeamLoadedMarks{};
  char DayNight = 'D';
  bool ManualEntryOn = false;
  game::ForcedResultPanel ForcedResult;
  int LeagueTeamCount = 0;
  double LeagueFlyOutShare = 0;
  int LeagueScoringLevel = 0;
};

// Trades the kept values between the game and k: once to take them out of
// the old game (leaving k's defaults there), once to put them into the new.
void SwapKept(game::GameState& g, KeptAcrossGames& k) {
  using std::swap;
  swap(k.GameInProgress, g.GameInProgress);
  swap(k.PlayoffGame, g.PlayoffGame);
  swap(k.GameType, g.GameType);
  swap(k.AutoSaveInProgress, g.AutoSaveInProgress);
  swap(k.PlayWithoutScreen, g.PlayWithoutScreen);
  swap(k.GameWindowVisible, g.GameWindowVisible);
  swap(k.IsInternetHost, g.IsInternetHost);
  swap(k.IsInternetClient, g.IsInternetClient);
  swap(k.CurrentMonth, g.CurrentMonth);
  swap(k.CurrentDay, g.CurrentDay);
  swap(k.CurrentScheduleGame, g.CurrentScheduleGame);
  swap(k.ScheduleEntryMode, g.ScheduleEntryMode);
  swap(k.DeletingLastPlay, g.DeletingLastPlay);
  swap(k.BatterFoundOnFirst, g.BatterFoundOnFirst);
  swap(k.TeamLoadedMarks, g.TeamLoadedMarks);
  swap(k.DayNight, g.Records.DayNight);
  swap(k.ManualEntryOn, g.Manual.ManualEntryOn);
  swap(k.ForcedResult, g.ForcedResult);
  swap(k.LeagueTeamCount, g.Balance.LeagueTeamCount);
  swap(k.LeagueFlyOutShare, g.Balance.LeagueFlyOutShare);
  swap(k.LeagueScoringLevel, g.Balance.LeagueScoringLevel);
}

// Every table and flag of the game in progress starts anew, in place (the
// state is near a megabyte), except what KeptAcrossGames names and, for
// "Delete Last Play", the pitch log.
void StartFreshState() {
  game::GameState& g = game::Game();
  using PitchLogTable = decltype(game::CurrentPlay::PitchLog);
  std::unique_ptr<PitchLogTable> pitchLog;
  const int pitchLogCount = g.Play.PitchLogCount;
  if (g.DeletingLastPlay) pitchLog = std::make_unique<PitchLogTable>(g.Play.PitchLog);
  KeptAcrossGames kept;
  SwapKept(g, kept);
  // The film's storage is reused: only the pages the last game filled are blanked.
  auto filmPages = std::move(g.Saves.FilmPages);
  filmPages.Clear();
  std::destroy_at(&g);
  // Default-initialised: every member has its initialiser, so zeroing the
  // whole state first, as value-initialising does, only writes it twice.
  ::new (static_cast<void*>(&g)) game::GameState;
  SwapKept(g, kept);
  g.Saves.FilmPages = std::move(filmPages);
  if (pitchLog) {
    g.Play.PitchLog = *pitchLog;
    g.Play.PitchLogCount = pitchLogCount;
  }
}

double LeagueGamesPlayed() {
  double games = 0;
  for (int team : store::kTeamNumbers) games += store::Teams(team).Wins + store::Teams(team).Losses;
  return games / 2;
}

void SetAllowances() {
  game::GameState& g = game::Game();
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  if (rules.AllowManualEntry != 0 && rules.StartGamesWithManualEntry != 0) g.Manual.ManualEntryOn = true;
  for (int side = 1; side <= 2; ++side) {
    g.Rules.MoundTripsLeft[side] = rules.MoundTrips == 0 ? kUnlimitedMoundTrips : rules.MoundTrips;
    g.Rules.ChallengesLeft[side] = rules.ManagerReviews;
  }
}

void SetFieldingValuesOfTeams() {
  store::Cursors& cursor = store::Cursor();
  for (int side = 1; side <= 2; ++side) {
    cursor.CurrentSide = side;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(side, slot)) continue;
      cursor.PlayerSlot = slot;
      store::SetFieldingValues();
    }
  }
}

// The older systems play sound and video in compatibility mode until the
// user changes it; every other system never does.
void SetCompatibilityMode() {
  constexpr std::array<std::string_view, 4> kOldSystems = {"Windows XP", "Windows 95", "Windows 98", "Windows 2000"};
  const std::string version = store::GetWindowsVersion();
  store::SetupRecord& setup = store::Setup();
  bool old = false;
  for (std::string_view name : kOldSystems) old = old || version == name;
  if (!old) setup.SoundVideoCompatibilityMode = 0;
  if (old && setup.CompatibilityModeMarker != kCompatibilityMarker) setup.SoundVideoCompatibilityMode = 1;
  setup.CompatibilityModeMarker = kCompatibilityMarker;
}

void PrepareSides() {
  for (int side = 1; side <= 2; ++side) {
    const int team = store::Sides().SideTeam[side];
    store::SetRecentGameDates(side);
    store::LoadServiceTable().TeamFile(store::TeamFileCall::UpdateFatigue, team, side);
    // The game's start goes on with the cursor on the last side prepared.
    store::PointCursorAt(team, side);
  }
  store::SetDefaultParkWalls();
}

void ZeroGameStatistics() {
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) teams::ZeroPlayer(side, slot, 3);
  }
}

}  // namespace

void InitializeGame() {
  if (game::Run().NewsRefreshed) return;
  game::GameState& g = game::Game();
  const bool humanLastGame =
      g.SideManagerType[1] == game::ManagerType::Human || g.SideManagerType[2] == game::ManagerType::Human;
  StartFreshState();
  ForgetRealTeamDefence();
  gamescreen::ResetGameSounds();
  // The last game's player of the game and summary lines are not this game's.
  postgame::ClearGameSummary();
  Moments() = {};
  SetAllowances();
  FindHighlightsFile();
  g.Balance.LeagueGamesPlayed = LeagueGamesPlayed();
  store::LoadedSides& sides = store::Sides();
  for (int side = 1; side <= 2; ++side) g.TeamLoadedMarks[sides.SideTeam[side]] = 1;
  if (sides.SideTeam[1] == 0 || sides.SideTeam[2] == 0) {
    sides.SideTeam[1] = sides.SideTeam[2] = 1;
    store::Ballparks().CurrentPark = 1;
  } else {
    g.Credits.DayNightIndex = g.Records.DayNight == 'N' ? 2 : 1;
    g.Rules.GameStartTime = GameStartTime(game::Run().AutoPlayActive);
    g.Rules.GameClock = g.Rules.GameStartTime;
    if (g.GameType != game::GameKind::Exhibition && store::League().LeagueRules.TenMinuteTicker != 0) {
      narration::RollTickerOverToDay(g.CurrentMonth, g.CurrentDay);
    }
    SetFieldingValuesOfTeams();
  }
  SetCompatibilityMode();
  PrepareSides();
  TakePlayoffSnapshot();
  const bool onScreen = !g.PlayWithoutScreen;
  if (onScreen || humanLastGame) game::CurrentGameView().ShowStartingState();
  for (int side = 1; side <= 2; ++side) g.Counts.BattingSpot[side] = 1;
  RefreshPlayMode();
  if (onScreen && g.GameWindowVisible) game::CurrentGameView().HideBallInPlay();
  DecideLeagueBalance();
  ApplyEraRules();
  store::SetRosterLimits();
  if (onScreen && g.GameWindowVisible) game::CurrentGameView().HideForNewGame();
  g.Lineup.UseDHThisGame = DesignatedHitterThisGame();
  for (int side = 1; side <= 2; ++side) {
    g.Rules.SideUsesDH[side] = g.Lineup.UseDHThisGame;
    g.Lineup.DesignatedHitterSpot[side] = g.Lineup.UseDHThisGame ? 10 : 9;
    g.PitchersUsedCount[side] = 1;
  }
  g.Weather.Temperature = -1;
  // The title of the last game played is not this game's: an exhibition,
  // never posted, gets none.
  postgame::Box().GameTitle.clear();
  // With no game window open the view clears nothing: the lines of the
  // last game go from the screen's table here, or the next window shows them.
  gamescreen::ClearPlayByPlayCaptions();
  game::CurrentGameView().ClearPlayByPlayLines();
  g.PlayWithoutScreen = false;
  ZeroGameStatistics();
}

}  // namespace zephra::engine
