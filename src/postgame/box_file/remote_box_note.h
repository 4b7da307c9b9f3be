#pragma once

#include "game/parts/box_score/game_notes.h"
#include "postgame/box_file/box_score_text.h"

// The box score of a game in progress on the remote of an internet game:
// the game's latest note, which the box read back may not hold yet.
namespace zephra::postgame {

// Copies note `GameNoteCount` into the box text at its number and sets the
// box's note count; nothing without a note.
void CopyLatestGameNote(const game::GameNotes& notes, BoxScoreText& box);

}  // namespace zephra::postgame
