#pragma once

#include <string_view>
#include <vector>

// Thinning out the free-agent pool in bulk: every free agent of a range of
// seasons, or every one short of three playing-time minimums at once. A
// deleted player keeps his record in "BBPLAYER" with team number 0.
namespace zephra::teams {

struct PlayingTimeMinimums {
  double PlateAppearances = 0;
  double Innings = 0;
  double GamesPitched = 0;
};

// Reads the open league's "BBPLAYER" whole into LeaguePlayers and makes the
// draft window load its pool again.
void ReloadFreeAgentPool();

// Free agents of LeaguePlayers whose season lies in first..last (both ends
// included, each rounded to a whole number), by player number.
std::vector<int> FreeAgentsOfSeasons(double first, double last);
// Free agents below all three minimums (strictly), by player number.
std::vector<int> FreeAgentsBelow(const PlayingTimeMinimums& minimums);

// The window's two commands on the texts of its boxes: each checks its
// boxes, counts, asks twice and deletes, telling the user the outcome.
void DeleteFreeAgentsOfSeasons(std::string_view firstText, std::string_view lastText);
void DeleteFreeAgentsBelow(std::string_view paText, std::string_view ipText, std::string_view gpText);

}  // namespace zephra::teams
