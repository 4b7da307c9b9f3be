#pragma once

namespace zephra::engine {

// Appends the current play to the league's highlights: its first 30 lines
// of 50 characters and the situation before it (`CurrentHighlight`), in
// one open of the file. `HighlightWorthy` becomes false.
void SaveHighlight();

// Finds the highlights file's spelling in the league folder, at a game's
// start: the saves during the game write there.
void FindHighlightsFile();

}  // namespace zephra::engine
