#pragma once

#include <string>

// The film of the game a box score shows: found in the league folder for
// the film tab and for a click on a play of the play-by-play tab.
namespace zephra::reports {

struct BoxPage;

struct BoxFilm {
  std::string FileName;  // empty: no film holds a page
  int PageCount = 0;     // the file's length in pages, a partial last page counted
};

// The film of the game of that date and schedule entry between the two
// teams: the name with " at " between the cities, else the one with " @ ".
BoxFilm FindBoxFilm(int month, int day, int scheduleGame, int visitorsTeam, int homeTeam);

// A click on `label` of the page: when it belongs to a play, the film of
// the box's game is loaded for viewing at that play's page. False, with
// nothing loaded, for any other label or when no film is found.
bool LoadBoxFilmAtPlay(const BoxPage& page, int label);

}  // namespace zephra::reports
