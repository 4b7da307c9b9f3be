/*
 * Words batter plays for the commentary and opens numbered entries in the game's shared note
 * table, their text and scores still blank.
 */
#include "game/parts/box_score/game_notes.h"

#include "game/state.h"

namespace zephra::game {

std::string_view Text(BatterPlay play) {
  switch (play) {
    case BatterPlay::GroundedIntoDoublePlay: return "grounded into a double play";
    case BatterPlay::LinedIntoDoublePlay: return "lined into a double play";
    default: return "";
  }
}

int AddGameNote(int inning, int slot, int side) {
  GameNotes& notes = Game().Notes;
  if (notes.GameNoteCount >= kGameNoteCapacity) return 0;
  // Raising the count first numbers the notes 1 to 35, which leaves 0 free to report a full table.
  const int n = ++notes.GameNoteCount;
  notes.GameNoteInnings[n] = inning;
  notes.GameNoteSlots[n] = slot;
  notes.GameNoteSides[n] = side;
  notes.GameNoteTexts[n].Clear();
  notes.GameNoteLeadChange[n] = 0;
  notes.GameNoteScores(1, n) = 0;
  notes.GameNoteScores(2, n) = 0;
  return n;
}

}  // namespace zephra::game
