#pragma once

#include <string>
#include <vector>

#include "store/records/players/player_record.h"

// "Player Search": the league's players found by name, playing time and
// position. The search works on its own copy of the player file, so what it
// changes for the list (a club without the player on its roster, the
// ratings of positions never played) stays with the copy.
namespace zephra::teams {

struct PlayerSearchRequest {
  std::string First;  // a prefix of the first name, any case
  std::string Last;
  int MinimumGames = 0;    // batting games; 0 none
  int MinimumPitched = 0;  // games pitched; 0 none
  int Position = 0;        // 1..9; 0 all
};

struct PlayerSearchResult {
  std::vector<std::string> Lines;
  std::vector<int> Numbers;                  // player number of each line
  std::vector<store::PlayerRecord> Players;  // the search's copy of each
};

PlayerSearchResult SearchPlayers(const PlayerSearchRequest& request);

// " SS  Name,First               1961  NYY G: 154": position, name, season,
// club ("FA*" for a free agent) and games, each cut to its width.
std::string PlayerSearchLine(const store::PlayerRecord& p, int position, const std::string& club, int games);

// Shows the card of the line's player through `show`, his club as the
// search found it; one whose club is not in the league is a free agent.
bool OpenSearchedPlayer(const PlayerSearchResult& result, int line, void (*show)());

}  // namespace zephra::teams
