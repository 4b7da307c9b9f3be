#pragma once

#include <string>
#include <string_view>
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
// The three-letter code historical data files give a club: for a city
// marked with its league ("New York (N)") the city's two letters and the
// mark's ("NYN"), else the abbreviation in capitals ("BOS"), else the
// city's first three letters; blank for a season no such file covers
// (outside 1871..2100).
std::string HistoricalFranchiseCode(std::string_view abbreviation, std::string_view city, int season);
// Puts `CurrentTeam`'s code into `TeamReferences().FranchiseCodes`.
void SetHistoricalFranchiseCode();
void SetTeamNickname();
void SetTeamCodeAndColors();
void SetPitchRepertoire();

}  // namespace zephra::narration
