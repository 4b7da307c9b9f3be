#pragma once

// Bulk clean-ups of the open league's player file. Each keeps the file's
// length and numbering.
namespace zephra::shell {

// Blanks every player record that is neither a free agent nor on an
// in-league team's roster, and every record whose league number is not
// 1..5. Returns the number of records blanked.
int CleanLeagueFolder();

// Clears every player's original-team abbreviation (its mark set to 99),
// draft round and previous team with its flag, into LeaguePlayers too.
void ClearPreviousTeamReferences();

// Clears the original-team abbreviation of players 1..32000.
void ClearOriginalTeamAbbreviations();

}  // namespace zephra::shell
