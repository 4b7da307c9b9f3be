#pragma once

#include <string>
#include <vector>

#include "game/parts/league_files/game_film_record.h"
#include "store/records/indexed_array.h"

// The game films as the film list and viewer read them: a film file of the
// league folder loaded whole, shown a page at a time, exported as a report.
namespace zephra::postgame {

// The film on view: kept apart from the film of a game in progress.
struct ViewedFilm {
  std::string FileName;
  store::Array1<game::GameFilmRecord, 1, game::kFilmPageCapacity> Pages;
  // The page shown, kept between openings of the viewer.
  int PageShown = 1;
};

// The league folder's film files, by name.
std::vector<std::string> ListFilmFiles();

// Loads pages 1..300 of the film; pages past the end of the file read as
// empty. False, with nothing loaded, for a name that is not a plain file name.
bool LoadFilmForViewing(const std::string& fileName);

// The film's page count as its first page stores it, at most 300.
int ViewedFilmPageCount();

// Keeps the shown page within 1..the page count and returns it.
int ClampFilmPageShown();

// Page p as the viewer shows it: the heading, then lines 1..30, a line that
// starts with "-" left empty.
std::vector<std::string> FilmPageRows(int page);

// Writes pages 1..lastPage to the report file for viewing or export.
void WriteFilmReport(int lastPage);

}  // namespace zephra::postgame
