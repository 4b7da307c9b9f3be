#include "engine/bookkeeping/pinch_runner_notes.h"

#include "game/state.h"
#include "narration/state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

constexpr int kPinchRunner = 12;

// The slot that entered the spot right before the player with entry code
// `code`; the highest slot when several match, 0 when none does.
int ReplacedPlayer(int side, int code) {
  for (int slot = store::kRosterSlots; slot >= 1; --slot) {
    if (game::Game().Players.GameEntryCodes(side, slot) == code - 1) return slot;
  }
  return 0;
}

std::string_view InningOrdinal(int inning) {
  const auto& ordinals = narration::Names().OrdinalTexts;
  return ordinals.Contains(inning) ? std::string_view(ordinals[inning]) : std::string_view();
}

// Adds a note to a side's substitution notes unless one already begins with
// the same first seven characters, or the notes are full.
void AddSubstitutionNote(int side, std::string_view note) {
  game::GameRecords& r = game::Game().Records;
  int& count = r.SubstitutionNoteCount[side];
  const std::string_view lead = note.substr(0, 7);
  for (int i = 1; i <= count; ++i) {
    if (r.SubstitutionNotes(side, i).View().substr(0, 7) == lead) return;
  }
  if (count == game::kSubstitutionNoteCapacity) return;
  r.SubstitutionNotes(side, ++count) = note;
}

}  // namespace

void RecordPinchRunnerNotes() {
  const game::GameCounts& c = game::Game().Counts;
  const int side = c.BattingSide;
  for (int spot = 1; spot <= 9; ++spot) {
    if (c.BattingOrderPosition(side, spot) != kPinchRunner) continue;
    const int runner = c.BattingOrder(side, spot);
    if (!store::PerSlot<int>::Contains(side, runner)) continue;
    const int replaced = ReplacedPlayer(side, game::Game().Players.GameEntryCodes(side, runner));
    if (replaced == 0) continue;
    game::SubstitutionNote note = game::TrimmedText(store::Sides().SidePlayers(side, runner).ShortName.Raw());
    note += " ran for ";
    note += game::TrimmedText(store::Sides().SidePlayers(side, replaced).ShortName.Raw());
    note += " in the ";
    note += InningOrdinal(c.Inning);
    AddSubstitutionNote(side, note.View());
  }
}

}  // namespace zephra::engine
