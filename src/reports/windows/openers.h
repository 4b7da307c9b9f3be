#pragma once

// The report windows as the main window opens them: each opens modally and
// returns when it closes.
namespace zephra::reports {

void OpenBBLEAGUEreports();
// The team reports; the window stays loaded for the next opening.
void OpenBBTEAMREPORTS();
void OpenBBENCYCLOPEDIA();
// The leader board, on the league's players in memory and the batting
// candidates its opener put into the board.
void OpenBBleaderboard();
// "Game Recaps": played games into one recap file.
void OpenBbGameRecaps();

}  // namespace zephra::reports
