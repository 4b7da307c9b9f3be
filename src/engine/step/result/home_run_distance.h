#pragma once

namespace zephra::engine {

// Draws how far a home run by the current batter would carry: about 370
// feet, farther for a batter who hits many.
void DrawHomeRunDistance();

}  // namespace zephra::engine
