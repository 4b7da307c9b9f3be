/*
 * Loads a saved film back into memory and sets the same notes that WriteGameFilm keeps, so that
 * writing can carry on from the pages found.
 */
#include "postgame/saves/game_film_read.h"

#include <algorithm>

#include "game/state.h"
#include "postgame/saves/save_names.h"
#include "store/files/file_names.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::postgame {

void ReadGameFilm(int count) {
  game::GameSaves& saves = game::Game().Saves;
  saves.FilmPageCount = std::clamp(count, 0, game::kFilmPageCapacity);
  saves.FilmFileName = GameFilmFileName();
  const store::RecordFile file(store::ResolveFileName(store::Folders().LeagueFolder, saves.FilmFileName),
                               game::kFilmRecordLength);
  const bool there = file.Exists();
  const int pages = there ? std::min(saves.FilmPageCount, file.CountRecordsRounded()) : 0;
  for (int n = 1; n <= saves.FilmPageCount; ++n) {
    saves.FilmPages[n] = n <= pages ? file.Read<game::GameFilmRecord>(n) : game::GameFilmRecord{};
  }
  // An empty name differs from the film's name, so the next write begins with page 1.
  saves.FilmWrittenName = there ? saves.FilmFileName : std::string();
  saves.FilmPagesWritten = pages;
  // If the file is short, say 10 pages of 12, the 0 makes the next write renew the count on the
  // pages it keeps.
  saves.FilmCountWritten = pages == saves.FilmPageCount ? pages : 0;
}

}  // namespace zephra::postgame
