/*
 * Carries one side's steal lines between the game's note lists and the game-state message, written
 * by PutStealNotes and read back by TakeStealNotes. Both choose lines through EachLineSent, so
 * slot k stands for the same line in each direction as long as the counts agree.
 */
#include "exchange/internet_play/steal_note_lines.h"

#include "exchange/internet_play/player_messages.h"
#include "game/state.h"

namespace zephra::exchange {

namespace {

using F = GameStateField;
constexpr int kLinesSent = 3;

// The list's lines count - k for k 0..2 that it keeps.
template <class Visit>
void EachLineSent(int count, Visit visit) {
  for (int k = 0; k < kLinesSent; ++k) {
    const int line = count - k;
    if (line >= 1 && line <= game::kSideNoteCapacity) visit(k, line);
  }
}

}  // namespace

void PutStealNotes(FieldWriter<F>& w) {
  // With sides 1 and 2, subtracting from 3 gives the other side. Any other fielding side ends the
  // call with nothing written.
  const int side = 3 - PlayFieldingSide();
  if (side != 1 && side != 2) return;
  const game::GameNoteLists& l = game::Game().Lists;
  w.Number(F::StealNoteSide, side);
  w.Number(F::StolenBaseNoteCount, l.StolenBaseNoteCounts[side]);
  w.Number(F::CaughtStealingNoteCount, l.CaughtStealingNoteCounts[side]);
  EachLineSent(l.StolenBaseNoteCounts[side],
               [&](int k, int line) { w.Line(F::StolenBaseNoteLines, k, l.StolenBaseNoteLines(side, line)); });
  EachLineSent(l.CaughtStealingNoteCounts[side],
               [&](int k, int line) { w.Line(F::CaughtStealingNoteLines, k, l.CaughtStealingNoteLines(side, line)); });
}

void TakeStealNotes(const FieldReader<F>& r) {
  int side = 0;
  r.Number(F::StealNoteSide, side);
  if (side != 1 && side != 2) return;
  game::GameNoteLists& l = game::Game().Lists;
  // The counts must be stored before the lines are read, because the walks below use them to work
  // out where each slot belongs.
  r.Number(F::StolenBaseNoteCount, l.StolenBaseNoteCounts[side]);
  r.Number(F::CaughtStealingNoteCount, l.CaughtStealingNoteCounts[side]);
  EachLineSent(l.StolenBaseNoteCounts[side],
               [&](int k, int line) { r.Line(F::StolenBaseNoteLines, k, l.StolenBaseNoteLines(side, line)); });
  EachLineSent(l.CaughtStealingNoteCounts[side],
               [&](int k, int line) { r.Line(F::CaughtStealingNoteLines, k, l.CaughtStealingNoteLines(side, line)); });
}

}  // namespace zephra::exchange
