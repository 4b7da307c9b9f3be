#pragma once

#include <string>
#include <vector>

namespace zephra::season {

// The at-bat log's and the inning log's lines of the box last shown from a
// list of played games (`GameTextLines`, `GameTextLines2`).
struct PlayedGameLogs {
  std::vector<std::string> GameTextLines;
  std::vector<std::string> GameTextLines2;
};
PlayedGameLogs& PlayedLogs();

// The inning log keeps this many lines; the rest of a long log is dropped.
inline constexpr std::size_t kInningLogLineLimit = 500;

// The report file's first `limit` lines as a log writer left them, without
// their line ends.
std::vector<std::string> ReportFileLines(std::size_t limit);

// Writes the box score of played schedule game `game` into the report file,
// as the schedule editor's grid opens it: the box read with the game's
// season as `GameYear`, both teams loaded (`CurrentTeam` left at the home
// team), the two logs gathered, then the report file rewritten with the
// box's lines, followed by the score sheet and the play-by-play as the
// setup asks. A failed write throws store::FileError.
void WriteScheduledGameBox(int game);

// The same for the played game of box-score base name `boxFile` read as
// format `gameYear`, keeping at most `inningLogLimit` lines of the inning
// log (SIZE_MAX: all of them).
void WritePlayedGameBox(const std::string& boxFile, int gameYear, std::size_t inningLogLimit);
// Rewrites the report file with the box score read last (`Box()`): the
// box's text lines, then the logs as the setup asks for a complete box.
void WriteBoxReportFile(const PlayedGameLogs& logs);

}  // namespace zephra::season
