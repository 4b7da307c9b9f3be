#pragma once

namespace zephra::postgame {

// Each side's batting lines and totals line, rewritten with every page and
// left in the league folder.
inline constexpr char kVisitorsBattingFile[] = "TEAM1.TXT";
inline constexpr char kHomeBattingFile[] = "TEAM2.TXT";

// Builds the text box score of the game in memory, from scratch, and keeps
// its lines in `TextBox()`; no file is written.
void BuildTextBoxScore();

// Builds the text box score and writes it into the report file of the league
// folder, with each side's batting lines in its own file. A failed write
// throws store::FileError.
void WriteTextBoxScore();

}  // namespace zephra::postgame
