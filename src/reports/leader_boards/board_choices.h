#pragma once

#include <string>
#include <vector>

// The leader board's lists as the setup record restores them and what a
// choice in each of them does.
namespace zephra::reports {

// "Real Stats", "Replay Stats".
std::vector<std::string> StatSetEntries();
// "All Teams", the two leagues, then each league's four divisions as
// "League-Division".
std::vector<std::string> TeamGroupEntries();
// "---------------------------", then "C", "1B" .. "DH": entry i is position i + 1.
std::vector<std::string> PositionEntries();
// "None", then "Display Top 5" .. "Display Top " 5 x (count - 1).
std::vector<std::string> RowCountEntries(int count);

// A saved row-count choice as its list takes it back: negative is no
// choice (-1), beyond the last entry `beyond`.
int RestoredRowChoice(int saved, int entryCount, int beyond);

// The teams of a group entry of `TEAMList` into `TeamSelectFlags`: 0 every
// team and the three combined-record numbers, 1 and 2 a league with its
// combined number, 3..10 the ten teams of division entry - 2.
void SelectTeamGroup(int entry);

// Whether any team of the league has won or lost a replay game.
bool ReplayHasGames();

// The replay fallback: replay statistics while no team has won or lost
// become real ones, and the setup record keeps that choice.
void ReplayFallback();

// The board as its window loads: no display until the first activation,
// no position filter, the view last shown.
void LoadLeaderBoard();

// `LeaderBoardSetup`: fills the stat set and team lists from the setup
// record, running their choices, then `SetUpLeaderScreen`.
void LeaderBoardSetup();
// `SetUpLeaderScreen`: the four row-count lists from the setup record.
void SetUpLeaderScreen();

// The choices of the lists, as a click makes them (nothing is redisplayed).
void ZlistClick(int entry);
void TeamListClick(int entry);
void BatListClick(int entry);
void PitchListClick(int entry);
void FieldListClick(int entry);
void SubListClick(int entry);
void TabClick(int tab);

// The stat set the grids work on: the stat set list's entry + 1 (1 when
// outside 1..2), 2 under "Hide Real Stats", which also makes the box read
// "Replay".
int GridStatSet();

}  // namespace zephra::reports
