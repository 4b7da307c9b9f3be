#pragma once

#include "game/parts/codes.h"
#include "game/parts/box_score/credit_state.h"
#include "game/parts/current_play.h"
#include "game/parts/fixed_line.h"
#include "game/parts/play/forced_result_panel.h"
#include "game/parts/game_counts.h"
#include "game/parts/league_files/game_injuries.h"
#include "game/parts/box_score/game_notes.h"
#include "game/parts/game_records.h"
#include "game/parts/game_rules.h"
#include "game/parts/league_files/game_saves.h"
#include "game/parts/box_score/game_stat_tables.h"
#include "game/parts/game_weather.h"
#include "game/parts/play/home_run_records.h"
#include "game/parts/league_balance.h"
#include "game/parts/lineup_state.h"
#include "game/parts/play/manual_entry.h"
#include "game/parts/box_score/note_lists.h"
#include "game/parts/outcome_state.h"
#include "game/parts/play/pitch_commentary.h"
#include "game/parts/box_score/pitchers_of_record.h"
#include "game/parts/plate_appearance_endings.h"
#include "game/parts/plate_appearance_situation.h"
#include "game/parts/play/play_scoring.h"
#include "game/parts/box_score/replay_snapshot.h"
#include "game/parts/box_score/run_bookkeeping.h"
#include "game/parts/box_score/scoresheet.h"
#include "game/parts/side_game_tables.h"
#include "game/parts/step_state.h"
#include "game/parts/turn_state.h"
#include "store/state/game_facts.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

using store::GameKind;

// The game in progress: its flags, and one struct per group of its state.
// The facts the store reads (in progress, date, kind, pitchers used) are the
// base.
struct GameState : store::GameFacts {
  bool GameOver = false;
  int PlayoffSeriesIndex = 0;  // 1..15 in a playoff game
  int PlayoffRound = 0;        // 1..4 in a playoff game
  int PlayoffSeriesGamesPlayed = 0;
  int PlayoffSeriesGameNumber = 0;  // the game's number within its series
  // An exhibition between teams of two league folders.
  bool CrossLeagueExhibition = false;
  // The game is being written to, or restored from, its saved-game file.
  bool AutoSavingGame = false;
  bool RestoringGame = false;
  bool LineupEditedInGame = false;  // a lineup was edited by hand during the game
  // The host of an internet game: its turn light is green, its side calls.
  bool TurnLightGreen = true;
  bool PlayWithoutScreen = false;
  bool IsInternetHost = false;
  int LocalInternetSide = 0;  // the side this program plays on the internet, 0 outside internet play
  // On an internet remote: the host shows its plays on the video chalkboard.
  bool HostVideoOn = true;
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
  // 1 while the analysis measures two teams loaded outside a game, in sides
  // 3 and 4: side 4's team is the home team whose park and season count.
  int AnalysisOutsideGame = 0;

  // The last game ended with its batter standing on first, and no plate
  // appearance has ended since: the announcer holds back the batter's
  // game, month and situational lines. It outlives the game start.
  bool BatterFoundOnFirst = false;
  // "Delete Last Play" rebuilds the game: its pitch log survives the game start.
  bool DeletingLastPlay = false;
  // "Delete Last Play" undid the last play; the command waits for the next one.
  bool LastPlayDeleted = false;
  // The balls each slot of a side has thrown in this game (the pitches are
  // among the facts).
  store::Array2<int, 1, 4, 0, 101> PitcherBallsThrown;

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

// Puts the game state and its start snapshot back to their state at start-up.
void ResetGameState();

}  // namespace zephra::game
