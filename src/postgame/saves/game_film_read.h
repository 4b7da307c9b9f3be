#pragma once

namespace zephra::postgame {

// Reads pages 1..count of the game's film (`GameFilmFileName` in the league
// folder) into the film in memory, and notes them as written so that the
// next film write adds to them. A missing file or page reads as an empty
// page; the file is never created.
void ReadGameFilm(int count);

}  // namespace zephra::postgame
