#pragma once

// The commands of the scheduled-games screen that mark games to play ("U"
// to "N") or unmark them, start a run, and end one. Marks live in memory;
// the schedule file is written when they are cleared.
namespace zephra::season {

enum class PlayDayChoice { Day = 1, Through = 2, Month = 3, AllGames = 4 };

// Whether a game passes the league filter of the scheduled-games screen:
// 0 every game, 1 games with a league-1 team, 2 games with a league-2 team.
bool PassesLeagueFilter(int game, int filter);

// The marks of "Play Day", "Play Through", "Play Month" and "Play All
// Games" for the screen's date, within the league filter.
void MarkPlayDay(PlayDayChoice choice, int month, int day);

// The Play buttons: their marks, then the run (unless the user declines to
// play out of order).
void PlayDayCommand(PlayDayChoice choice, int month, int day);

// The developer lists: entry 0 the date, 1 its month, 2 through the date,
// 3 every game; deselect 0 the date, 1 its month, 2 every game. Both keep
// to the league filter and start nothing.
void SelectListChosen(int entry, int month, int day);
void DeselectListChosen(int entry, int month, int day);

// Every unplayed game of the club, after the user agrees, then the run.
void SelectClubGames(int team);
// Every marked game of the club back to unplayed.
void UnselectClubGames(int team);

// A tile's Play: the game alone, on the game screen (a computer game with
// two human managers).
void TilePlayCommand(int game);
// A tile's Auto: the computer game alone, unattended.
void TileAutoCommand(int game);

// Pause, Cancel and closing the screen: the run stops and every mark is
// cleared and saved. Closing is refused during a game (returns false).
void PauseCommand();
void CancelCommand();
bool QueryUnload();

// The question asked when an earlier date has unplayed games than the
// earliest marked one; true when the run may go on.
bool AcceptOutOfOrder();

}  // namespace zephra::season
