#pragma once

// The player card's display operations. Each works on the player at
// (`CurrentSide`, `PlayerSlot`) and fills `PlayerCard()`, which the window
// shows.
namespace zephra::teams {

// The whole header, the ratings panel, the picture and the colours; slot 0
// shows slot 1 of side 1.
void DisplayPlayer();
// The built-in corrections of a few historical players' real lines.
void PlayerFormCorrections();

// The tabs by index: 0 batting, 1 pitching, 2 fielding, 3 versus teams,
// 4 game logs, 5 manager, 7 history (6, usage, is filled by DisplayPlayer).
void DisplayBatting();
void DisplayPitching();
void DisplayFielding();
void DisplayVsTeam();
void DisplayGameLogs();
void DisplayUsage();
void DisplayHistory();

// The "Usage" tab's grids, which DisplayPlayer fills at its end.
void DisplayUsageGrids();

// The batting tab's steps that follow its season lines: the special counts,
// the situational table with the hitting-streak label, the adjusted
// ratings and the monthly, steal, multi-hit, runners-in-scoring-position
// and single-game tables.
void FillSpecialGrid();
void FillBattingSituations();
void FillBattingPlusGrid();
void FillBattingMonthGrids();

// The pitching tab's panels: the monthly line (month names only for slot 0),
// then, after the season lines, the home/road/day/night lines, the special
// counts with the save-opportunities repair, the single-game highs, the
// earned-run breakdown and the ERA+.
void FillPitcherMonthGrid();
void FillPitchMiscGrid();
void FillMiscPitchGrid();
void FillPitcherHighGameGrid();
void FillPitcherERAGrid();
void FillPitchingPlusGrid();

}  // namespace zephra::teams
