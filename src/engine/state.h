#pragma once

#include "engine/game/codes.h"
#include "engine/game/credit_state.h"
#include "engine/game/current_play.h"
#include "engine/game/fixed_line.h"
#include "engine/game/forced_result_panel.h"
#include "engine/game/game_counts.h"
#include "engine/game/game_injuries.h"
#include "engine/game/game_notes.h"
#include "engine/game/game_records.h"
#include "engine/game/game_rules.h"
#include "engine/game/game_saves.h"
#include "engine/game/game_stat_tables.h"
#include "engine/game/game_weather.h"
#include "engine/game/home_run_records.h"
#include "engine/game/league_balance.h"
#include "engine/game/lineup_state.h"
#include "engine/game/pitch_commentary.h"
#include "engine/game/manual_entry.h"
#include "engine/game/plate_appearance_endings.h"
#include "engine/game/note_lists.h"
#include "engine/game/pitchers_of_record.h"
#include "engine/game/plate_appearance_situation.h"
#include "engine/game/play_scoring.h"
#include "engine/game/replay_snapshot.h"
#include "engine/game/run_bookkeeping.h"
#include "engine/game/scoresheet.h"
#include "engine/game/side_game_tables.h"
#include "engine/game/step_state.h"
#include "engine/game/turn_state.h"
#include "engine/outcome/outcome_state.h"
#include "store/records/indexed_array.h"

namespace zephra::engine {

// Whether a game is league play or an exhibition.
enum class GameKind { League, Exhibition };

// The game in progress: its flags, and one struct per group of its state.
struct GameState {
  bool GameInProgress = false;
  bool GameUnderWay = false;  // the first pitch has been decided
  bool GameOver = false;
  bool PlayoffGame = false;
  int PlayoffSeriesIndex = 0;  // 1..15 in a playoff game
  int PlayoffRound = 0;        // 1..4 in a playoff game
  int PlayoffSeriesGamesPlayed = 0;
  int PlayoffSeriesGameNumber = 0;  // the game's number within its series
  GameKind GameType = GameKind::League;
  // An exhibition between teams of two league folders.
  bool CrossLeagueExhibition = false;
  bool AutoSaveInProgress = false;
  // The game is being written to, or restored from, its saved-game file.
  bool AutoSavingGame = false;
  bool RestoringGame = false;
  bool LineupEditedInGame = false;  // a lineup was edited by hand during the game
  // The host of an internet game: its turn light is green, its side calls.
  bool TurnLightGreen = true;
  bool PlayWithoutScreen = false;
  bool GameWindowVisible = false;  // the game screen is showing a game
  bool IsInternetHost = false;
  // True while this program is the remote side of an internet game.
  bool IsInternetClient = false;
  int LocalInternetSide = 0;  // the side this program plays on the internet, 0 outside internet play
  PerSide<ManagerType> SideManagerType{};
  FixedLine<4> ZoomTarget = std::string_view("N");  // "N" while no quick zoom runs
  bool ReplayChallengeShown = false;                // the replay window is open
  // 1: one call decides one pitch; 0: one call decides the plate appearance.
  int PitchByPitchMode = 0;
  // The rules' game era: 0 each player's own era, 1 the cross-era average,
  // from 2 one season and league for everybody.
  int GameEra = 0;

  // A chance analysis computes the chances of a chosen batter and pitcher
  // for a display, without drawing and without touching the game.
  bool ChanceAnalysisOnly = false;
  int ChanceAnalysisMatchup = 0;  // 1 for the batter-versus-pitcher analysis
  int AnalysisBatterSlot = 0;
  int AnalysisPitcherSlot = 0;
  int AnalysisBattingSide = 0;
  int AnalysisFieldingSide = 0;

  // The date of the game being played.
  int CurrentMonth = 0;
  int CurrentDay = 0;
  bool GameDoneShown = false;  // the game-done window has been shown for this game
  // The last game ended with its batter standing on first, and no plate
  // appearance has ended since: the announcer holds back the batter's
  // game, month and situational lines. It outlives the game start.
  bool BatterFoundOnFirst = false;
  // "Delete Last Play" rebuilds the game: its pitch log survives the game start.
  bool DeletingLastPlay = false;
  // "Delete Last Play" undid the last play; the command waits for the next one.
  bool LastPlayDeleted = false;
  int CurrentScheduleGame = 0;  // schedule record of the game being played, 0 = none
  int ScheduleEntryMode = 0;    // game 1 or 2 of the day of that game
  // The pitchers each side has used, in order, by roster slot, and the
  // pitches each slot of a side has thrown in this game.
  store::Array1<int, 1, 4> PitchersUsedCount;
  store::Array2<int, 1, 4, 1, 30> PitchersUsed;
  store::Array2<int, 1, 4, 0, 101> PitchesThrown;
  store::Array2<int, 1, 4, 0, 101> PitcherBallsThrown;
  // Teams already prepared for a game in this run, by team number.
  store::Array1<int, 0, 240> TeamLoadedMarks;

  GameCounts Counts;
  GameRules Rules;
  StepState Step;
  TurnState Turns;
  LineupState Lineup;
  CurrentPlay Play;
  SideGameTables Players;
  GameWeather Weather;
  LeagueBalance Balance;
  OutcomeState Outcome;
  ManualEntryState Manual;
  ForcedResultPanel ForcedResult;
  PlayScoring Scoring;
  PlateAppearanceSituation PlateAppearance;
  RunBookkeeping Runs;
  PitchersOfRecord Record;
  GameNotes Notes;
  PlateAppearanceEndings Endings;
  GameNoteLists Lists;
  GameInjuries Injuries;
  GameStatTables BoxTables;
  Scoresheet Sheet;
  CreditState Credits;
  GameRecords Records;
  ReplaySnapshot Replay;
  HomeRunRecords HomeRuns;
  GameSaves Saves;
  PitchCommentary Commentary;
};

namespace state_detail {

// The heap copy of the game state, set on first use; a plain pointer so the
// per-pitch code reads it without a call.
inline GameState* game = nullptr;
GameState& CreateGame();

}  // namespace state_detail

inline GameState& Game() {
  GameState* game = state_detail::game;
  return game != nullptr ? *game : state_detail::CreateGame();
}

// Puts the game state back to its state at start-up.
void ResetEngineState();

}  // namespace zephra::engine
