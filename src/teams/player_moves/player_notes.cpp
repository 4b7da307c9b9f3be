/*
 * Edits, clears and rebuilds the notes and nicknames of the roster on the current side, and zeroes
 * its replay statistics. The bulk commands ask first, then run one step per slot through
 * ForEachSlot, which moves the shared cursor along. All changes are made to the side's records in
 * memory.
 */
#include "teams/player_moves/player_notes.h"

#include "narration/reference/reference_tables.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/player_moves/move_steps.h"
#include "teams/stat_resets.h"

namespace zephra::teams {

namespace {

constexpr std::uint8_t kNicknameCodeBase = 123;
constexpr int kLastPlainSeason = 2017;
constexpr int kNicknameSeasonOffset = 1894;
constexpr int kReplayStats = 2;

bool SideInRange(int side) { return side >= 1 && side <= 2; }

// Runs `step` on every slot of the side with `PlayerSlot` at that slot, then
// puts the cursor back.
template <class Step>
void ForEachSlot(Step step) {
  store::Cursors& cursor = store::Cursor();
  const int kept = cursor.PlayerSlot;
  // The cursor moves before the step runs, because ApplyPlayerNotes and ApplyNicknames take no
  // slot and can learn it only from shared state.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    cursor.PlayerSlot = slot;
    step(cursor.CurrentSide, slot);
  }
  cursor.PlayerSlot = kept;
}

}  // namespace

std::string NoteBoxCaption(int slot) { return FirstAndLast(store::Cursor().CurrentSide, slot) + " Notes"; }

std::string NoteOf(int slot) { return store::Sides().SidePlayers2(store::Cursor().CurrentSide, slot).Notes.Str(); }

// The stored text is read back and returned, so the box can show what was really kept: of 130
// typed characters the first 100 at most.
std::string SetPlayerNote(int slot, std::string_view text) {
  const int side = store::Cursor().CurrentSide;
  if (!SideInRange(side) || slot < 1 || slot > store::kRosterSlots) return "";
  store::FixedText<100>& note = store::Sides().SidePlayers2(side, slot).Notes;
  note.Set(text.substr(0, 100));
  return note.Str();
}

bool ClearPlayerNotesCommand() {
  if (!Ask("Clear all player notes?")) return false;
  ForEachSlot([](int side, int slot) { store::Sides().SidePlayers2(side, slot).Notes.Set(""); });
  ClearPick();
  return true;
}

bool ResetPlayerNotesCommand() {
  if (!Ask("Reset all player notes?")) return false;
  ForEachSlot([](int side, int slot) {
    // Emptied first, so the old note is gone whatever ApplyPlayerNotes then does for this player.
    store::Sides().SidePlayers2(side, slot).Notes.Set("");
    narration::ApplyPlayerNotes();
  });
  ClearPick();
  return true;
}

bool ResetPlayerNicknamesCommand() {
  if (!Ask("Reset all player nicknames?")) return false;
  ForEachSlot([](int side, int slot) {
    // Must run before the nickname is copied from the side's table below.
    narration::ApplyNicknames();
    store::PlayerRecord2& extended = store::Sides().SidePlayers2(side, slot);
    const int season = store::Sides().SidePlayers(side, slot).Season;
    // Seasons up to 2017 share the code 123 and later ones count on from it: 2018 gives 124 and
    // 2020 gives 126. The byte holds seasons up to 2149.
    extended.RecordStamp[2] = static_cast<std::uint8_t>(
        season > kLastPlainSeason ? season - kNicknameSeasonOffset : kNicknameCodeBase);
    extended.Nickname.Set(store::Sides().PlayerNicknames(side, slot));
  });
  ClearPick();
  return true;
}

bool ResetStatsCommand() {
  if (!Ask("Set all player and team stats to zero?", "Reset Stats?")) return false;
  // The shared stat set stays at 2 after the command, and unlike the commands above this one keeps
  // the player picked.
  store::Cursor().StatSet = kReplayStats;
  ForEachSlot([](int side, int slot) { ZeroPlayer(side, slot, kReplayStats); });
  return true;
}

}  // namespace zephra::teams
