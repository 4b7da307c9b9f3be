#pragma once

#include "postgame/box_file/box_score_state.h"
#include "postgame/game_summary.h"
#include "postgame/leaders/leader_boards.h"
#include "postgame/records/record_categories.h"
#include "postgame/text_box/text_box_state.h"
#include "postgame/viewers/film_viewer.h"

namespace zephra::postgame {

BoxScoreState& Box();
GameSummary& Summary();
// Empties the summary for a new game; the player of the game's text keeps
// its room, so naming him at the game's last pitch allocates nothing.
void ClearGameSummary();
TextBoxScoreState& TextBox();
LeaderBoards& Boards();
RecordCategoryTable& RecordCategories();
// The film on view in the film viewer.
ViewedFilm& Film();

// Puts the area's state back to its state at start-up.
void ResetPostgameState();

}  // namespace zephra::postgame
