#pragma once

// The league's player files as the player database lists them.
namespace zephra::shell {

// `LoadDataBase`: empties the found and combo players, reads both player
// files into memory, gives a league or extra team's player whom no roster
// holds the free agents' code 99 and, in a league of fewer than 5000
// players, adds the combined lines of players traded within a season.
void LoadDataBase();

}  // namespace zephra::shell
