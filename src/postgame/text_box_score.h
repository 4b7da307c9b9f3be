#pragma once

namespace zephra::postgame {

// Writes the text box score of the game in memory into the report file of
// the league folder.
void WriteTextBoxScore();

}  // namespace zephra::postgame
