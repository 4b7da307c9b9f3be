/*
 * Copies the game's note lists into the text record: game notes, stolen bases and caught stealing,
 * injuries, home runs and intentional walks. The lists are kept per side in the game, and their
 * counts can exceed the rows there is room for, so copying is limited by capacity. Stolen bases
 * and caught stealing are merged into one short list with a side and a kind for each row.
 */
#include <algorithm>

#include "game/state.h"
#include "postgame/box_file/save/box_save_steps.h"
#include "postgame/box_file/box_values.h"

namespace zephra::postgame::box_save {

namespace {

// Both running-note kinds and both sides share these ten rows.
constexpr int kRunningNotes = 10;
constexpr std::uint8_t kStolenBaseNote = 1;
constexpr std::uint8_t kCaughtStealingNote = 2;

// The stored count is the full one, while the lines stop at the capacity. Rows past the last
// copied line are not cleared, so a reader has to go by the count. The line type is a template
// parameter so that lists of different types can be passed.
template <class Lines>
void CopySideNotes(const store::Array1<int, 1, 2>& counts, const Lines& from, PerBoxSide<std::uint8_t>& toCounts,
                   store::Array2<store::FixedText<70>, 1, 2, 1, 10>& to) {
  for (int side = 1; side <= 2; ++side) {
    toCounts[side] = Byte(counts[side]);
    const int shown = std::min(counts[side], game::kSideNoteCapacity);
    for (int k = 1; k <= shown; ++k) to(side, k) = from(side, k).View();
  }
}

}  // namespace

void GameNotesAndRunningNotes(BoxScoreState& box) {
  const game::GameState& g = game::Game();
  const game::GameNotes& notes = g.Notes;
  BoxScoreText& t = box.CurrentBoxScoreText;
  t.GameNoteCount = Byte(notes.GameNoteCount);
  // The whole capacity is copied, not just the rows in use, so the table matches the live one row
  // for row.
  for (int n = 1; n <= game::kGameNoteCapacity; ++n) {
    t.GameNoteInnings[n] = Byte(notes.GameNoteInnings[n]);
    t.GameNoteSlots[n] = Byte(notes.GameNoteSlots[n]);
    t.GameNoteSides[n] = Byte(notes.GameNoteSides[n]);
    t.GameNoteTexts[n] = notes.GameNoteTexts[n].View();
    t.GameNoteKinds[n] = Byte(notes.GameNoteLeadChange[n]);
    for (int side = 1; side <= 2; ++side) t.GameNoteSideValues(n, side) = notes.GameNoteScores(side, n);
  }

  // Cleared first because append writes only as many rows as there are notes.
  for (int k = 1; k <= kRunningNotes; ++k) {
    t.RunningNoteSides[k] = 0;
    t.RunningNoteKinds[k] = 0;
    t.RunningNoteTexts[k] = "";
  }
  int stored = 0;
  const game::GameNoteLists& lists = g.Lists;
  // Adds one kind of note, side 1 before side 2, after whatever is already stored. The running
  // total is shared between the two calls: with 7 stolen-base notes and 5 for caught stealing, the
  // latter get rows 8 to 10 and the last two are dropped.
  const auto append = [&](std::uint8_t kind, const store::Array1<int, 1, 2>& counts,
                          const game::SideNoteLines<50>& lines) {
    for (int side = 1; side <= 2; ++side) {
      const int count = std::min(counts[side], game::kSideNoteCapacity);
      for (int k = 1; k <= count && stored < kRunningNotes; ++k) {
        ++stored;
        t.RunningNoteSides[stored] = static_cast<std::uint8_t>(side);
        t.RunningNoteKinds[stored] = kind;
        t.RunningNoteTexts[stored] = lines(side, k).View();
      }
    }
  };
  append(kStolenBaseNote, lists.StolenBaseNoteCounts, lists.StolenBaseNoteLines);
  append(kCaughtStealingNote, lists.CaughtStealingNoteCounts, lists.CaughtStealingNoteLines);
}

void NoteLists(BoxScoreState& box) {
  const game::GameNoteLists& lists = game::Game().Lists;
  BoxScoreText& t = box.CurrentBoxScoreText;
  // The count is capped to the number of lines copied below, so it never points past them.
  t.GameInjuryCount = Byte(std::min(lists.GameInjuryCount, game::kBoxInjuryLines));
  for (int k = 1; k <= game::kBoxInjuryLines; ++k) t.GameInjuryTexts[k] = lists.GameInjuryTexts[k].View();
  CopySideNotes(lists.HomeRunNoteCounts, lists.HomeRunNoteLines, t.HomeRunNoteCounts, t.HomeRunNoteLines);
  CopySideNotes(lists.IntentionalWalkNoteCounts, lists.IntentionalWalkNoteLines, t.IntentionalWalkNoteCounts,
                t.IntentionalWalkNoteLines);
}

}  // namespace zephra::postgame::box_save
