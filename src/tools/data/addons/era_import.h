#pragma once

#include <string_view>

#include "platform/talk.h"

// `BaseballEraDataFrameCommand`: the era table rebuilt from each league's
// season averages in the era files' folder, three files a league (its word
// and " Batting.csv", " Pitching.csv", " Fielding.csv", a header line each).
namespace zephra::tools::data {

struct EraLeagueFiles {
  std::string_view Word;
  std::string_view Name;  // the league name stored
  int League;
};

// The six leagues in the order they are read.
inline constexpr EraLeagueFiles kEraLeagueFiles[] = {
    {"NL", "National", 1},
    {"AL", "American", 2},
    {"AA", "American Association", 3},
    {"Federal", "Federal League", 3},
    {"Union", "Union Association", 4},
    {"Players", "Player's League", 4},
};

// A league-season's games per team as the table keeps it.
int EraSeasonGames(int season, double games, double teams);

// Reads all eighteen files, then sets the table in memory and replaces
// "Baseball-Era.dat" of the program folder whole; "DONE!". A missing file,
// or a batting row of no teams or no at-bats, stops the tool before the
// table changes, naming the file.
void ImportBaseballEraData(platform::Talk& talk);

}  // namespace zephra::tools::data
