/*
 * Resumes a saved game by reading its box score and copying it back into the game, side and league
 * state. ResumeGame sets the saved teams, runs the game's set-up, loads the box and refuses a game
 * already played; the situation and both sides follow, and RestoreGameFromBox then rebuilds the
 * players' figures. The lineup check and the scoresheet columns need those figures and the loaded
 * teams, so they come after it. When DeletingLastPlay is set, the same path runs without the
 * lineup check and the hand-over to the window.
 */
#include "engine/saves/resume_game.h"

#include <algorithm>
#include <string>

#include "engine/saves/restore_from_box.h"
#include "engine/start/initialize_game.h"
#include "game/helpers/matchup_players.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "narration/state.h"
#include "platform/dialogs.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/box_file/box_values.h"
#include "postgame/playoff_game_lines.h"
#include "postgame/saves/save_names.h"
#include "postgame/state.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/eras_parks/park_walls.h"
#include "store/formulas/fatigue/daily_stuff.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using postgame::BoxScoreRecord;
using postgame::BoxScoreText;

// Goes into the box's GameYear as the format to read; the year of the game itself comes from the
// header in RestoreSituation. RestoreGameFromBoxFile sets the same number for the same use.
constexpr int kCurrentFormat = 2004;
constexpr int kBoxPitcherBalls = 15;

std::string City(int team) {
  if (team < 1 || team > store::kMaxTeamNumber) return {};
  return std::string(game::TrimmedText(store::Teams(team).City.Raw()));
}

// "Game Already Completed:  April 5, Rivertown @ Lakeview".
void TellAlreadyCompleted(const BoxScoreRecord& r) {
  const int month = r.Header.Month;
  const std::string monthName = month >= 1 && month <= 12 ? narration::Names().MonthNames[month] : std::string();
  platform::CurrentDialogs().ShowMessage("Game Already Completed:  " + monthName + " " +
                                             std::to_string(r.Header.Day) + ", " + City(r.Header.SideTeam[1]) +
                                             " @ " + City(r.Header.SideTeam[2]),
                                         "Game Already Completed!");
}

bool ScheduledGamePlayed(const BoxScoreRecord& r) {
  // A game number of 0 or beyond the schedule counts as not played, and the range tests stand
  // first because they guard the index.
  const int game = r.Header.ScheduleGame;
  return game > 0 && game <= store::kScheduleCapacity && store::HasStatus(store::League().Schedule[game], 'P');
}

int SavedBracket(const BoxScoreRecord& r) {
  const int bracket = r.BracketMarker == 99 ? r.Bracket : store::League().CurrentBracket;
  return bracket < 1 || bracket > store::kBracketCount ? 1 : bracket;
}

// A playoff save whose series already has a game played on its date.
bool PlayoffGamePlayed(const BoxScoreRecord& r) {
  if (r.PlayoffGame.Str() != "Y") return false;
  const int series = r.PlayoffSeriesIndex;
  if (series < 1 || series > 15) return false;
  const store::PlayoffsRecord& bracket = store::League().Playoffs[SavedBracket(r)];
  for (int game = 1; game <= 9; ++game) {
    // The tables hold 16 entries for each game number: series 3 is at 19 for game 1 and at 35 for
    // game 2.
    const int entry = series + 16 * game;
    if (bracket.PlayedMonth[entry] == r.Header.Month && bracket.PlayedDay[entry] == r.Header.Day) return true;
  }
  return false;
}

// Any text other than "C", a blank one included, makes the manager human.
game::ManagerType ManagerOf(const BoxScoreText& t, int side) {
  return t.ManagerTypes[side].Text == "C" ? game::ManagerType::Computer : game::ManagerType::Human;
}

void RestorePlayoff(const BoxScoreRecord& r) {
  game::GameState& g = game::Game();
  // Cleared first, so that a regular game does not inherit the playoff state of the game before.
  // RestoreGameFromBox later goes by this flag when it decides whether to add to the season.
  g.PlayoffGame = false;
  g.PlayoffSeriesIndex = 0;
  if (r.PlayoffGame.Str() != "Y") return;
  store::LoadPlayoffs();
  g.PlayoffGame = true;
  g.PlayoffSeriesIndex = r.PlayoffSeriesIndex;
  g.PlayoffRound = r.PlayoffRound != 0 ? r.PlayoffRound : postgame::PlayoffRoundOfSeries(r.PlayoffSeriesIndex);
  const int bracket = SavedBracket(r);
  // The limit protects only the index into the win tables; the game keeps the series number as
  // saved. Wins of 2 and 1 make this game 4.
  const int series = std::clamp(g.PlayoffSeriesIndex, 0, 15);
  const store::PlayoffsRecord& b = store::League().Playoffs[bracket];
  g.PlayoffSeriesGameNumber = b.SeriesWinsA[series] + b.SeriesWinsB[series] + 1;
  store::League().CurrentBracket = bracket;
}

void RestoreSituation(const BoxScoreRecord& r) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const postgame::BoxGameLines& lines = r.Game;
  c.Inning = std::max<int>(lines.Inning, 1);
  c.BattingSide = lines.BattingSide == 2 ? 2 : 1;
  c.FieldingSide = 3 - c.BattingSide;
  c.Outs = std::clamp<int>(lines.Outs, 0, 3);
  g.Record.WinningPitcherSlot = r.Header.WinningPitcherSlot;
  g.Record.LosingPitcherSlot = r.Header.LosingPitcherSlot;
  c.SavePitcherSlot = r.Header.SavePitcherSlot;
  g.Lineup.UseDHThisGame = lines.UseDH.Str() == "Y";
  store::Ballparks().CurrentPark = lines.Park;
  g.CurrentScheduleGame = r.Header.ScheduleGame;
  g.GameType = lines.GameType.Str() == "E" ? game::GameKind::Exhibition : game::GameKind::League;
  g.CurrentDay = r.Header.Day;
  g.CurrentMonth = r.Header.Month;
  g.Records.CurrentYear = r.Header.Year;
  g.Credits.DayNightIndex = g.Records.DayNight == 'N' ? 2 : 1;
  g.Weather.Temperature = lines.Temperature;
  g.Weather.WindSpeed = lines.WindSpeed;
  g.Weather.Wind = game::WindDirectionFromText(game::TrimmedText(lines.WindDirection.Raw()));
  g.Weather.Precipitation = game::TrimmedText(lines.Precipitation.Raw());
  c.Balls = std::clamp<int>(r.Balls, 0, 3);
  c.Strikes = std::clamp<int>(r.Strikes, 0, 2);
  for (int base = 1; base <= 3; ++base) {
    // A runner number beyond the roster leaves the base empty. BaseSituation is derived from these
    // three bases, so it has to follow the loop.
    c.RunnerOnBase[base] = lines.RunnerOnBase[base] <= store::kRosterSlots ? lines.RunnerOnBase[base] : 0;
  }
  c.BaseSituation = game::BasesFromRunners(c);
  g.Record.WinningPitcherSide = 0;
  g.Record.LosingPitcherSide = 0;
}

void RestoreNotes(const BoxScoreText& t, int side) {
  game::GameNoteLists& lists = game::Game().Lists;
  lists.HomeRunNoteCounts[side] = std::min<int>(t.HomeRunNoteCounts[side], game::kSideNoteCapacity);
  for (int k = 1; k <= lists.HomeRunNoteCounts[side]; ++k) {
    lists.HomeRunNoteLines(side, k) = game::TrimmedText(t.HomeRunNoteLines(side, k).Raw());
  }
  lists.IntentionalWalkNoteCounts[side] = std::min<int>(t.IntentionalWalkNoteCounts[side], game::kSideNoteCapacity);
  for (int k = 1; k <= lists.IntentionalWalkNoteCounts[side]; ++k) {
    lists.IntentionalWalkNoteLines(side, k) = game::TrimmedText(t.IntentionalWalkNoteLines(side, k).Raw());
  }
}

void RestoreSlots(const BoxScoreRecord& r, int side) {
  game::GameState& g = game::Game();
  const postgame::BoxGameLines& lines = r.Game;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    // The box is indexed by (slot, side) and the game state by (side, slot). Both are plain
    // integers, so swapped arguments would compile and read the wrong entry.
    store::Sides().UsedInGame(side, slot) = lines.UsedInGame(slot, side);
    g.PitchesThrown(side, slot) = lines.SlotPitchesThrown(slot, side);
    store::FatigueTables().EstimatedPitchCount(side, slot) = lines.EstimatedPitchCount(slot, side);
    g.Players.WarmUpCount(side, slot) = r.WarmUpCount(slot, side);
    g.Players.WarmUpSessions(side, slot) = r.BullpenUseCount(slot, side);
    g.Players.BullpenStatus(side, slot) = r.BullpenStatus(slot, side);
  }
}

void RestoreSide(const BoxScoreRecord& r, const BoxScoreText& t, int side) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const postgame::BoxGameLines& lines = r.Game;
  RestoreNotes(t, side);
  g.Rules.SideUsesDH[side] = r.SideUsesDH[side].Str() == "Y";
  g.Records.SideGameFlags[side] = r.SideGameFlags[side];
  c.BattingSpot[side] = std::clamp<int>(lines.BattingSpot[side], 1, 9);
  for (int spot = 1; spot <= 9; ++spot) g.Lineup.SpotPlayerCount(side, spot) = lines.SpotPlayerCount(spot, side);
  c.TeamDoublePlays[side] = lines.DoublePlays[side];
  c.TeamTriplePlays[side] = lines.TriplePlays[side];
  RestoreSlots(r, side);
  for (int k = 1; k <= game::kLineupSpots; ++k) {
    c.Fielders(side, k) = lines.Fielders(k, side);
    c.BattingOrder(side, k) = lines.BattingOrder(k, side);
    c.BattingOrderPosition(side, k) = lines.BattingOrderPosition(k, side);
  }
  const int used = std::clamp<int>(lines.PitchersUsedCount[side], 0, 20);
  g.PitchersUsedCount[side] = used;
  // All 20 places are copied, whatever the count, so no pitcher of an earlier game stays behind.
  for (int n = 1; n <= 20; ++n) g.PitchersUsed(side, n) = lines.PitchersUsed(n, side);
  // Ball counts are saved by order of appearance, for 15 pitchers at most, and kept in the game by
  // roster slot: if the second pitcher is in slot 14, entry 2 goes to slot 14. A sixteenth pitcher
  // gets no count here.
  for (int n = 1; n <= std::min(used, kBoxPitcherBalls); ++n) {
    const int slot = g.PitchersUsed(side, n);
    if (slot >= 1 && slot <= store::kRosterSlots) g.PitcherBallsThrown(side, slot) = r.PitcherBallsThrown(n, side);
  }
}

// Every batting spot and fielding position of the side holds a player of
// its team; a resumed game with an empty spot would never reach its end.
bool LineupOnRoster(int side) {
  const game::GameCounts& c = game::Game().Counts;
  for (int k = 1; k <= 9; ++k) {
    if (!store::IsTeamPlayer(side, c.BattingOrder(side, k)) || !store::IsTeamPlayer(side, c.Fielders(side, k))) {
      return false;
    }
  }
  return true;
}

void LeaderTakesTheDecisions() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // A tie leaves both sides at the 0 that RestoreSituation gave them. With runs of 5 to 3, side 1
  // is set as winning and 3 - 1 = 2 as losing.
  if (c.TeamRuns[1] == c.TeamRuns[2]) return;
  g.Record.WinningPitcherSide = c.TeamRuns[1] > c.TeamRuns[2] ? 1 : 2;
  g.Record.LosingPitcherSide = 3 - g.Record.WinningPitcherSide;
}

void CheckScoresheetColumns() {
  game::GameState& g = game::Game();
  for (int side = 1; side <= 2; ++side) {
    // Counted from the restored game lines of both hands, so RestoreGameFromBox must have run;
    // before it the sum would not be this game's.
    int plateAppearances = 0;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(side, slot)) continue;
      const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
      for (int hand = 1; hand <= 2; ++hand) {
        const store::BattingStatLine& b = p.Batting(3, hand);
        plateAppearances += b.AB + b.BB + b.HBP + b.SH + b.SF;
      }
    }
    g.Sheet.ScoresheetColumn[side] =
        ScoresheetColumnFor(plateAppearances, g.Sheet.ScoresheetColumn[side], g.Counts.BattingSpot[side]);
  }
}

void RollDailyStuff() {
  // RollPitcherDailyStuff takes no side and works on the cursor's, so the cursor is pointed at
  // each side in turn and then put back.
  const int side = store::Cursor().CurrentSide;
  for (int s = 1; s <= 2; ++s) {
    store::Cursor().CurrentSide = s;
    store::RollPitcherDailyStuff();
  }
  store::Cursor().CurrentSide = side;
}

// The game as the game window takes it over.
void HandOverToTheWindow() {
  game::GameState& g = game::Game();
  if (g.CurrentScheduleGame > 0) {
    g.GameInProgress = true;
    g.GameType = game::GameKind::League;
    game::Run().AutoPlayActive = true;
  }
  store::SetDefaultParkWalls();
  g.GameUnderWay = true;
  g.Step.Calling = game::CallingSide::Defense;
  if (game::Run().AutoPlayActive && g.CurrentScheduleGame > 0 && g.CurrentScheduleGame <= store::kScheduleCapacity) {
    store::LoadSchedule();
    store::SaveScheduleRecord();
  }
}

// The game's set-up reads its teams (the era's rules, the league balance):
// they are the saved game's, not those of the game last on screen.
void TakeSavedTeams() {
  // Only the teams are read here, before the box itself is loaded, because InitializeGame needs
  // them. Either both are taken or neither.
  const game::SavedGameIdentity saved = postgame::SavedGame(postgame::BoxFilePath());
  if (!store::IsTeamNumber(saved.Visitors) || !store::IsTeamNumber(saved.Home)) return;
  store::Sides().SideTeam[1] = saved.Visitors;
  store::Sides().SideTeam[2] = saved.Home;
}

}  // namespace

int ScoresheetColumnFor(int plateAppearances, int savedColumn, int battingSpot) {
  // With spot s of column c up next, (c - 1) * 9 + (s - 1) batters have finished, which is c * 9 +
  // s - 10. Column 3 and spot 1 fit 18 plate appearances, so 3 is kept, where the estimate below
  // would give 2.
  if (savedColumn * 9 + battingSpot - 10 == plateAppearances) return savedColumn;
  // Otherwise the column is the count divided by 9, rounded up: 19 gives 2.11 + 0.9 = 3.01, so 3,
  // and 18 gives 2. With no plate appearances the result 0 is raised to 1.
  return std::clamp(static_cast<int>(plateAppearances / 9.0 + 0.9), 1, game::kScoresheetColumns);
}

ResumeOutcome ResumeGame() {
  game::GameState& g = game::Game();
  postgame::BoxScoreState& box = postgame::Box();
  box.GameYear = kCurrentFormat;
  g.RestoringGame = true;
  g.GameInProgress = true;
  TakeSavedTeams();
  InitializeGame();
  g.ZoomTarget = "N";
  // Set again so that it is true during the load whatever the set-up left in it, and cleared right
  // after, before any return.
  g.RestoringGame = true;
  const bool read = postgame::LoadBoxScore();
  g.RestoringGame = false;
  const BoxScoreRecord& r = box.CurrentBoxScore;
  const BoxScoreText& t = box.CurrentBoxScoreText;
  if (!read) {
    platform::CurrentDialogs().ShowMessage("Game unavailable!", "Game unavailable!");
    g.GameInProgress = false;
    return ResumeOutcome::Unavailable;
  }
  // Tested before the restore steps, so a finished game is not set up again. Each refusal in this
  // function also takes back GameInProgress.
  if (ScheduledGamePlayed(r) || PlayoffGamePlayed(r)) {
    TellAlreadyCompleted(r);
    g.GameInProgress = false;
    return ResumeOutcome::AlreadyCompleted;
  }
  for (int side = 1; side <= 2; ++side) g.SideManagerType[side] = ManagerOf(t, side);
  // This call and the next set PlayoffGame and the current month, which RestoreGameFromBox reads
  // when it adds the game to the season, so they stay ahead of it.
  RestorePlayoff(r);
  RestoreSituation(r);
  for (int side = 1; side <= 2; ++side) RestoreSide(r, t, side);
  LeaderTakesTheDecisions();
  RestoreGameFromBox();
  // A deleted play goes back to lineups that were just in play (an
  // internet peer's side among them, which our files do not hold).
  for (int side = 1; side <= 2 && !g.DeletingLastPlay; ++side) {
    if (LineupOnRoster(side)) continue;
    platform::CurrentDialogs().ShowMessage(City(store::Sides().SideTeam[side]) + " Does Not Have Enough Players!",
                                           "Invalid Roster!");
    g.GameInProgress = false;
    return ResumeOutcome::Unfieldable;
  }
  // Copied a second time because RestoreGameFromBox has loaded both teams again since RestoreSlots
  // ran; the box's flags are the ones that must stand.
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      store::Sides().UsedInGame(side, slot) = r.Game.UsedInGame(slot, side);
    }
  }
  RollDailyStuff();
  CheckScoresheetColumns();
  if (!g.IsInternetHost) g.GameUnderWay = true;
  if (g.PlayoffGame) postgame::RestoreGameStartStats();
  postgame::NoteEarlierSaves();
  g.GameOver = false;
  if (!g.DeletingLastPlay) HandOverToTheWindow();
  return ResumeOutcome::Resumed;
}

std::vector<std::string> PlayListFromFilm() {
  const game::GameSaves& saves = game::Game().Saves;
  std::vector<std::string> lines;
  for (int page = 1; page <= saves.FilmPageCount; ++page) {
    for (int k = 1; k <= 34; ++k) {
      const store::FixedText<55>& line = saves.FilmPages[page].Lines[k];
      // A line that starts with two spaces or is empty is left out; a single leading space does
      // not exclude it.
      if (line.Raw().starts_with("  ") || line.Str().empty()) continue;
      lines.push_back(line.Str());
    }
    // The separator follows every page, even one with no line kept: two pages with 3 and 0 plays
    // give 5 entries.
    lines.emplace_back("-----------------------");
  }
  return lines;
}

}  // namespace zephra::engine
