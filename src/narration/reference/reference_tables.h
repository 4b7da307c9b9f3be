#pragma once

#include <vector>

// Built-in reference tables applied to teams and players as they load. Each
// works on `CurrentTeam`, or on the player at (`CurrentSide`, `PlayerSlot`).
namespace zephra::narration {

void ApplyNicknames();
void ApplyPlayerNotes();
// Gives each team player of `CurrentSide` whose uniform stamp is not 99 his
// number from the built-in table; returns the slots that got one.
std::vector<int> ApplyUniformNumbers();
void FixTeamHomePark();
void SetTeamLogoFile();
void SetHistoricalFranchiseCode();
void SetTeamNickname();
void SetTeamCodeAndColors();
void SetPitchRepertoire();

}  // namespace zephra::narration
