/*
 * Copies the scoresheet and the pitch log of the game in memory into the holders for records 3 to
 * 6, without touching the file.
 */
#include "game/state.h"
#include "postgame/box_file/save/box_save_steps.h"
#include "postgame/box_file/box_values.h"

namespace zephra::postgame::box_save {

void TeamCells(BoxScoreState& box) {
  const game::Scoresheet& sheet = game::Game().Sheet;
  for (int side = 1; side <= 2; ++side) {
    BoxScoreTeamCells& cells = box.CurrentBoxTeamCells[side];
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      for (int column = 1; column <= game::kScoresheetColumns; ++column) {
        // The game keeps one table of slots for each side and column; the box keeps one table of
        // slot and column for each side.
        cells.Cells(slot, column) = sheet.ScoresheetCells(side, column)[slot].View();
      }
      cells.PitcherInCodes[slot] = sheet.PitcherEntryNote(side, slot).View();
      cells.PitcherOutCodes[slot] = sheet.PitcherExitNote(side, slot).View();
    }
  }
}

// Record 6 keeps the count it held: only record 5's is written.
void PitchLog(BoxScoreState& box) {
  const game::CurrentPlay& play = game::Game().Play;
  BoxScorePitchLog& first = box.CurrentBoxPitchLog[1];
  BoxScorePitchLog& second = box.CurrentBoxPitchLog[2];
  first.Count = Int16(play.PitchLogCount);
  for (int k = 1; k <= 200; ++k) {
    first.Entries[k] = play.PitchLog[k];
    // Game entry 201 becomes entry 1 of the second record, and 400 its entry 200. All 400 are
    // copied whatever the count.
    second.Entries[k] = play.PitchLog[200 + k];
  }
}

}  // namespace zephra::postgame::box_save
