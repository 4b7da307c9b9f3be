#pragma once

#include <string>
#include <vector>

// The site's recent games: one walk of the played games, newest first,
// names the games the index lists and the box-score pages written.
namespace zephra::reports {

// `GameList`'s texts; position p of 1..5 is the last 10 p games.
inline constexpr const char* kGameListTexts[] = {"None", "Last 10", "Last 20", "Last 30", "Last 40", "Last 50", "All Games"};

struct RecentGame {
  int Record = 0;      // the game's record in "BBSCORES"
  std::string Title;   // its title, trimmed
  bool HasPage = false;  // a box score to page: its base name begins "BOX"
};

// The played games `GameList` position `choice` takes, newest first: the
// last 10 x choice records (every record for 6), counted whether or not
// they get a page; games still unplayed are passed over.
std::vector<RecentGame> RecentGames(int choice);

// The page name of a played game: "box" + its record + ".htm".
std::string BoxPageName(int record);

// `BoxScoreshtmL`: a page for each game of `games` that has one, each box
// read once. A box that cannot be read gets a page saying so. Throws
// store::FileError when a page cannot be written.
void BoxScoreshtmL(const std::vector<RecentGame>& games);

}  // namespace zephra::reports
