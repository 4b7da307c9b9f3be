/*
 * Copies the newest game note from the running game into the box text, narrowing its numbers to
 * bytes.
 */
#include "postgame/box_file/remote_box_note.h"

#include "store/basics/numbers.h"

namespace zephra::postgame {

void CopyLatestGameNote(const game::GameNotes& notes, BoxScoreText& box) {
  // Notes count from 1, so the count is also the newest note's index.
  const int n = notes.GameNoteCount;
  if (n < 1 || n > game::kGameNoteCapacity) return;
  box.GameNoteSides[n] = store::ClampToByte(notes.GameNoteSides[n]);
  box.GameNoteSlots[n] = store::ClampToByte(notes.GameNoteSlots[n]);
  box.GameNoteInnings[n] = store::ClampToByte(notes.GameNoteInnings[n]);
  box.GameNoteTexts[n] = notes.GameNoteTexts[n].View();
  box.GameNoteKinds[n] = store::ClampToByte(notes.GameNoteLeadChange[n]);
  // The game indexes these by (side, note) and the box by (note, side).
  for (int side = 1; side <= 2; ++side) box.GameNoteSideValues(n, side) = notes.GameNoteScores(side, n);
  box.GameNoteCount = static_cast<std::uint8_t>(n);
}

}  // namespace zephra::postgame
