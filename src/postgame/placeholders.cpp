#include "postgame/box_file/box_score_file.h"
#include "postgame/game_done_flags.h"
#include "postgame/text_box_score.h"

namespace zephra::postgame {

bool BoxScoreShowing() { return false; }  // set while the game-done window shows a box score
void WriteTextBoxScore() {}  // the text box score into the report file

}  // namespace zephra::postgame
