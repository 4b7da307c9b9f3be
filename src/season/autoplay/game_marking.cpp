/*
 * Turns the scheduled-games commands into marks on the schedule and starts or stops the run that
 * plays them. A mark is a status change from 'U' to 'N', and the run later takes the marked games
 * one by one. Play commands mark first, may ask about playing out of order, and then call
 * `StartRun`. Pause, cancel and unload drop the run's flags, clear the marks and save the
 * schedule.
 */
#include "season/autoplay/game_marking.h"

#include <string>

#include "game/run_flags.h"
#include "game/state.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "season/autoplay/autoplay_run.h"
#include "season/autoplay/autoplay_state.h"
#include "season/game_selection.h"
#include "season/state.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/state/sides.h"

namespace zephra::season {

namespace {

// Later than any real date key, which is month * 100 + day and so at most 1231.
constexpr int kNoDate = 9999;

store::ScheduleRecord& Game(int n) { return store::League().Schedule[n]; }
int Filter() { return store::League().LeagueRules.AutoplayDisplayChoice; }

// Only an open game can be marked: one with status 'P', already played, keeps it whatever range a
// command covers.
void Mark(int n) {
  if (store::HasStatus(Game(n), 'U')) store::SetStatus(Game(n), 'N');
}
void Unmark(int n) {
  if (store::HasStatus(Game(n), 'N')) store::SetStatus(Game(n), 'U');
}

// Games are numbered from 1. `test` sees the record, while `change` gets the number.
template <class Test, class Change>
void ForEachGame(Test test, Change change) {
  for (int n = 1; n <= store::League().ScheduleCount; ++n) {
    if (test(Game(n))) change(n);
  }
}

bool OnDate(const store::ScheduleRecord& g, int month, int day) { return g.Month == month && g.Day == day; }
bool Through(const store::ScheduleRecord& g, int month, int day) {
  return g.Month < month || (g.Month == month && g.Day <= day);
}
bool HasTeam(const store::ScheduleRecord& g, int team) { return g.VisitorTeam == team || g.HomeTeam == team; }

// Takes back the marks of all games, whatever the league filter, so that the saved schedule holds
// none.
void ClearMarksAndSave() {
  ForEachGame([](const store::ScheduleRecord&) { return true; }, Unmark);
  store::SaveScheduleRecord();
}

bool TileGameMayStart(int game) {
  return game >= 1 && game <= store::League().ScheduleCount && !game::Game().GameInProgress;
}

}  // namespace

// A filter of 1 or 2 keeps a game when either club belongs to that league, so a game between the
// leagues passes both. Other values let everything through.
bool PassesLeagueFilter(int game, int filter) {
  const store::ScheduleRecord& g = Game(game);
  if (filter != 1 && filter != 2) return true;
  return store::TeamLeagueByNumber(g.VisitorTeam) == filter || store::TeamLeagueByNumber(g.HomeTeam) == filter;
}

// Compares the earliest marked date with the earliest open one. With 6/1 marked (601) and 5/28
// still open (528) it asks, naming the 28th; open games on the same day as the first marked one
// raise no question. With no open game left, `kNoDate` passes the test. A No leaves the marks as
// they are.
bool AcceptOutOfOrder() {
  AutoplayRun& run = RunState();
  run.AnyGameSelected = AnyGameMarked();
  if (!run.AnyGameSelected) return true;
  int firstMarked = kNoDate;
  int firstOpen = kNoDate;
  ForEachGame([](const store::ScheduleRecord&) { return true; }, [&](int n) {
    const int key = DateKey(Game(n));
    if (store::HasStatus(Game(n), 'N') && key < firstMarked) firstMarked = key;
    if (store::HasStatus(Game(n), 'U') && key < firstOpen) firstOpen = key;
  });
  if (firstOpen >= firstMarked) return true;
  const int month = firstOpen / 100;
  // The month indexes the name list, so one outside 1 to 12 gives an empty name.
  const std::string monthText =
      month >= 1 && month <= 12 ? std::string(narration::kMonthAbbreviations[static_cast<std::size_t>(month - 1)]) : "";
  return platform::CurrentDialogs().AskYesNo("There are unplayed games for " + monthText + " " +
                                                 std::to_string(firstOpen % 100) + ". Continue out of order?",
                                             "Play games out of order?");
}

// Adds to the marks already set; it does not clear earlier ones.
void MarkPlayDay(PlayDayChoice choice, int month, int day) {
  const int filter = Filter();
  ForEachGame([&](const store::ScheduleRecord& g) {
    switch (choice) {
      case PlayDayChoice::Day: return OnDate(g, month, day);
      case PlayDayChoice::Through: return Through(g, month, day);
      case PlayDayChoice::Month: return g.Month == month;
      case PlayDayChoice::AllGames: return true;
    }
    return false;
  }, [&](int n) {
    if (PassesLeagueFilter(n, filter)) Mark(n);
  });
}

void PlayDayCommand(PlayDayChoice choice, int month, int day) {
  MarkPlayDay(choice, month, day);
  if (!AcceptOutOfOrder()) return;
  RunState().SingleGameRun = false;
  StartRun();
}

void SelectListChosen(int entry, int month, int day) {
  const int filter = Filter();
  ForEachGame([&](const store::ScheduleRecord& g) {
    switch (entry) {
      case 0: return OnDate(g, month, day);
      case 1: return g.Month == month;
      case 2: return Through(g, month, day);
      case 3: return true;
      default: return false;
    }
  }, [&](int n) {
    if (PassesLeagueFilter(n, filter)) Mark(n);
  });
}

// The entries differ from the select list: there is no "through this date" here, so entry 2 means
// all games, where selecting has it at entry 3.
void DeselectListChosen(int entry, int month, int day) {
  const int filter = Filter();
  ForEachGame([&](const store::ScheduleRecord& g) {
    switch (entry) {
      case 0: return OnDate(g, month, day);
      case 1: return g.Month == month;
      case 2: return true;
      default: return false;
    }
  }, [&](int n) {
    if (PassesLeagueFilter(n, filter)) Unmark(n);
  });
}

void SelectClubGames(int team) {
  if (!store::IsTeamNumber(team)) return;
  const std::string question = "Play all games for " + store::Teams(team).City.Str() + "?";
  if (!platform::CurrentDialogs().AskYesNo(question, question)) return;
  // The club's games are marked without regard to the league filter, and the out-of-order question
  // is not asked.
  ForEachGame([&](const store::ScheduleRecord& g) { return HasTeam(g, team); }, Mark);
  RunState().SingleGameRun = false;
  StartRun();
}

void UnselectClubGames(int team) {
  ForEachGame([&](const store::ScheduleRecord& g) { return HasTeam(g, team); }, Unmark);
}

void TilePlayCommand(int game) {
  if (!TileGameMayStart(game)) return;
  Mark(game);
  game::Game().GameType = game::GameKind::League;
  store::ScheduleRecord& g = Game(game);
  // A game with two computer managers could be played unattended. Making both sides human in the
  // record sends it to the game screen.
  if (g.ManagerType[1].bytes[0] == 'C' && g.ManagerType[2].bytes[0] == 'C') {
    g.ManagerType[1].bytes[0] = 'H';
    g.ManagerType[2].bytes[0] = 'H';
  }
  RunState().AnyGameSelected = AnyGameMarked();
  StartRun();
}

void TileAutoCommand(int game) {
  if (!TileGameMayStart(game)) return;
  const store::ScheduleRecord& g = Game(game);
  // Tested before `Mark`, so a refused game stays unmarked.
  if (g.ManagerType[1].bytes[0] == 'H' || g.ManagerType[2].bytes[0] == 'H') {
    platform::CurrentDialogs().ShowMessage("Invalid choice for a human managed game!", "Invalid Selection!");
    return;
  }
  Mark(game);
  game::Game().GameType = game::GameKind::League;
  game::Game().GameUnderWay = false;
  // The order of dates is questioned only when the display choice is 0.
  if (Filter() == 0 && !AcceptOutOfOrder()) return;
  AutoplayRun& run = RunState();
  run.SingleGameRun = true;
  run.SkipNextDayJump = true;
  StartRun();
}

// `PauseRequested` makes `RunStep` return at once and stays set until the next `PlayCommandChosen`
// clears it. The marks are cleared too, so games have to be marked again before a new run.
void PauseCommand() {
  AutoplayRun& run = RunState();
  run.SkipNextDayJump = false;
  store::Sides().SideTeam[2] = 0;
  game::Game().PlayWithoutScreen = false;
  run.PauseRequested = true;
  run.AutoPlayTimerOn = false;
  game::Run().AutoPlayActive = false;
  game::Game().GameInProgress = false;
  ClearMarksAndSave();
}

// Unlike a pause, this leaves `PauseRequested` alone and empties both sides and the current team.
void CancelCommand() {
  AutoplayRun& run = RunState();
  run.SkipNextDayJump = false;
  game::Game().GameInProgress = false;
  run.AutoPlayTimerOn = false;
  game::Run().AutoPlayActive = false;
  game::Game().PlayWithoutScreen = false;
  ClearMarksAndSave();
  store::Cursor().CurrentSide = 1;
  store::Cursor().CurrentTeam = 0;
  store::Sides().SideTeam = {};
}

bool QueryUnload() {
  // Read first, because the flag is cleared below whatever the answer is.
  const bool allowed = !game::Game().GameInProgress;
  ClearMarksAndSave();
  game::Game().PlayWithoutScreen = false;
  game::Run().AutoPlayActive = false;
  game::Game().GameInProgress = false;
  return allowed;
}

}  // namespace zephra::season
