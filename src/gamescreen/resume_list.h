#pragma once

namespace zephra::gamescreen {

// Deletes the saves of the game just finished from the league folder.
void DeleteCurrentGameHalFiles();

}  // namespace zephra::gamescreen
