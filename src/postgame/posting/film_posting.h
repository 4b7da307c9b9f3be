#pragma once

namespace zephra::postgame {

// Writes the finished game's film when the league keeps films of games of
// its kind; a game a person managed first gets a page of its last play
// unless the film already ends with it.
void PostGameFilm();

}  // namespace zephra::postgame
