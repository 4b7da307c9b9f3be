#pragma once

namespace zephra::postgame {

// Each side's batting lines and totals line, rewritten with every page and
// left in the league folder.
inline constexpr char kVisitorsBattingFile[] = "TEAM1.TXT";
inline constexpr char kHomeBattingFile[] = "TEAM2.TXT";

// Writes the text box score of the game in memory, from scratch, into the
// report file of the league folder and keeps its lines in `TextBox()`.
// A failed write throws store::FileError.
void WriteTextBoxScore();

}  // namespace zephra::postgame
