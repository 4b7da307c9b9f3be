#include "postgame/box_file/box_score_file.h"
#include "postgame/game_done_flags.h"
#include "postgame/game_mvp.h"
#include "postgame/game_posting.h"
#include "postgame/inning_log.h"
#include "postgame/play_logs.h"
#include "postgame/playoff_game_lines.h"
#include "postgame/text_box_score.h"

namespace zephra::postgame {

void ProcessGameOver() {}  // posts the side's part of the finished game
void UpdateLeaders() {}  // updates the league leaders file
void UpdateTopPerformances() {}  // updates the top-performances file
void UpdatePlayerPostGameStats() {}  // game logs, situational lines and best games
void PickGameMVP() {}  // scores the game's players and names the player of the game
bool BoxScoreShowing() { return false; }  // set while the game-done window shows a box score
void WriteTextBoxScore() {}  // the text box score into the report file
void WriteAtBatLog() {}  // the at-bat log into the report file
void WriteInningLog() {}  // the inning log into the report file
void ComputeGameStatLines() {}  // a playoff game's lines from the playoff records

}  // namespace zephra::postgame
