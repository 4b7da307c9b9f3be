#pragma once

#include <array>
#include <string>
#include <vector>

// The ten saved lineups of the side in `CurrentSide`: saving the card into
// one, putting one on the card, editing one in the saved-lineup view, their
// names and the rules for which one comes next. Lineups 1..5 face
// left-handed starters, 6..10 right-handers.
namespace zephra::teams {

// "Save Lineup": the card's position players into lineup n.
void SaveCardToLineup(int n);
// "Load Lineup" and "Use  Lineup Now": lineup n onto the card, the pitcher kept.
void LoadLineupOntoCard(int n);

// The saved-lineup view of lineup n: the picked player `slot` into row r
// (1..9 replace the row's player), with his most-played position.
void PlaceInSavedLineup(int n, int row, int slot);
// The position p (1..10) for the players of spot `row` of lineup n; false
// when nothing was highlighted or the person said No.
bool SetSavedLineupPosition(int n, int row, int position);
void ClearSavedLineup(int n);
// The rows of the saved-lineup view of lineup n: spots 1..9 ("3 L Name
// SS 7"), then a "P " row for each pitcher saved in it. Empty outside 1..10.
std::vector<std::string> SavedLineupRows(int n);
// "Computer Generate Saved Lineups": after the question, the computer
// manager's lineups 1 and 6 for the side, the others emptied. Refused while
// a game is loaded, whose tables the rebuild would clear. True when built.
bool GenerateSavedLineups();

// "Rename Saved Lineups" "Save": false, and nothing stored, when a name is blank.
bool RenameSavedLineups(const std::array<std::string, 10>& names);
// "Set To Default Names": in memory only.
void DefaultSavedLineupNames();

// The lineup rules of the side's team, written to the league at once.
void SetNextLineupVsLeft(int row);   // row 0..4
void SetNextLineupVsRight(int row);  // row 0..4
void SetAdvanceNextLineup(bool on);
void SetNeverAlterSavedLineups(bool on);

}  // namespace zephra::teams
