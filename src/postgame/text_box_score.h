#pragma once

namespace zephra::postgame {

// Writes the text box score of the game in memory, from scratch, into the
// report file of the league folder and keeps its lines in `TextBox()`.
// A failed write throws store::FileError.
void WriteTextBoxScore();

}  // namespace zephra::postgame
