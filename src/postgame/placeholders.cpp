#include "postgame/box_file/box_score_file.h"
#include "postgame/game_done_flags.h"
#include "postgame/game_news.h"
#include "postgame/game_posting.h"
#include "postgame/inning_log.h"
#include "postgame/play_logs.h"
#include "postgame/record_book_checks.h"

namespace zephra::postgame {

void UpdateLeaders() {}  // updates the league leaders file
void UpdateTopPerformances() {}  // updates the top-performances file
void UpdatePlayerPostGameStats() {}  // game logs, situational lines and best games
bool BoxScoreShowing() { return false; }  // set while the game-done window shows a box score
void WriteAtBatLog() {}  // the at-bat log into the report file
void WriteInningLog() {}  // the inning log into the report file
void CheckPlayerGameRecords() {}  // the player's game and season against the record book
void CheckTeamGameRecords() {}  // the club's game and season against the record book
void WriteGameNews() {}  // the side's news items of the game

}  // namespace zephra::postgame
