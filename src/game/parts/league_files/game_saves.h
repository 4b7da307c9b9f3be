#pragma once

#include <string>
#include <vector>

#include "game/parts/league_files/film_page_table.h"
#include "game/parts/fixed_line.h"
#include "game/parts/league_files/game_film_record.h"

namespace zephra::game {

// The game a save belongs to, as record 1 of the saved file names it.
struct SavedGameIdentity {
  int Visitors = 0;
  int Home = 0;
  int Month = 0;
  int Day = 0;
  int Year = 0;
  bool operator==(const SavedGameIdentity&) const = default;
};

// The autosaves of the game on screen and its film.
struct GameSaves {
  // The name the next autosave writes, and its inning part ("-4th" or empty).
  std::string AutosaveFileName;
  std::string InningSaveSuffix;
  // The start every save name of this game shares, the name it was built
  // from before any suffix, and the game it belongs to.
  std::string SaveNameBase;
  std::string SaveNameCandidate;
  SavedGameIdentity SaveNameOwner;
  // Every save this game has written, for the delete at game over.
  std::vector<std::string> WrittenSaveNames;
  bool SaveErrorShown = false;  // the user was told an autosave failed

  FixedLine<55> FilmPageHeading;
  FilmPageTable<GameFilmRecord, kFilmPageCapacity> FilmPages;
  int FilmPageCount = 0;
  std::string FilmFileName;
  // The film file last written and how far: pages written whole and the
  // page count their count fields hold.
  std::string FilmWrittenName;
  int FilmPagesWritten = 0;
  int FilmCountWritten = 0;
};

}  // namespace zephra::game
