/*
 * Exercises CopyLatestGameNote, which takes the highest-numbered note of a game and stores it in a
 * box score text under the same number. A two-note game shows the fields of note 2 arriving while
 * entry 1 keeps its defaults; a game with no notes shows a box with a count of 3 staying equal to
 * its earlier copy.
 */
#include "postgame/box_file/remote_box_note.h"

#include <gtest/gtest.h>

namespace zephra::postgame {
namespace {

game::GameNotes TwoNotes() {
  game::GameNotes notes;
  notes.GameNoteCount = 2;
  for (int n = 1; n <= 2; ++n) {
    notes.GameNoteSides[n] = n;
    notes.GameNoteSlots[n] = 10 + n;
    notes.GameNoteInnings[n] = 6 + n;
    notes.GameNoteTexts[n] = n == 1 ? "first note" : "homered to left";
    notes.GameNoteLeadChange[n] = n;
    notes.GameNoteScores(1, n) = static_cast<std::uint8_t>(3 * n);
    notes.GameNoteScores(2, n) = static_cast<std::uint8_t>(4 * n);
  }
  return notes;
}

// Only the latest note is copied, at its own number, and the count follows it.
TEST(RemoteBoxNoteTest, TheLatestNoteIsCopiedAtItsNumber) {
  BoxScoreText box;
  CopyLatestGameNote(TwoNotes(), box);
  EXPECT_EQ(box.GameNoteCount, 2);
  EXPECT_EQ(box.GameNoteSides[2], 2);
  EXPECT_EQ(box.GameNoteSlots[2], 12);
  EXPECT_EQ(box.GameNoteInnings[2], 8);
  EXPECT_EQ(box.GameNoteTexts[2].Str(), "homered to left");
  // The kind matches GameNoteLeadChange[2], and the side values are the scores by side: 3 * 2 = 6
  // and 4 * 2 = 8.
  EXPECT_EQ(box.GameNoteKinds[2], 2);
  EXPECT_EQ(box.GameNoteSideValues(2, 1), 6);
  EXPECT_EQ(box.GameNoteSideValues(2, 2), 8);
  EXPECT_EQ(box.GameNoteTexts[1].Str(), "") << "an earlier note stays as the box holds it";
  EXPECT_EQ(box.GameNoteSlots[1], 0);
}

TEST(RemoteBoxNoteTest, AGameWithoutNotesLeavesTheBox) {
  BoxScoreText box;
  box.GameNoteCount = 3;
  const BoxScoreText before = box;
  CopyLatestGameNote(game::GameNotes{}, box);
  EXPECT_EQ(box, before);
}

}  // namespace
}  // namespace zephra::postgame
