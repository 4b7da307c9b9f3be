/*
 * Copies the batter's current scoresheet cell into the sheet's last-cell fields, and writes a cell
 * received from the other side of an internet game into the local sheet. Both paths share one
 * bounds check, so no cell is read or written outside the sheet.
 */
#include "engine/step/notes/peer_scoresheet_cell.h"

#include "engine/step/play_notes.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

constexpr int kSheetSlots = 100;

bool OnSheet(int column, int side, int batter) {
  return side >= 1 && side <= 2 && column >= 1 && column <= game::kScoresheetColumns && batter >= 1 &&
         batter <= kSheetSlots;
}

}  // namespace

void KeepScoresheetCellForPeer() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::Scoresheet& sheet = g.Sheet;
  const int side = c.BattingSide;
  sheet.LastCellSide = side;
  sheet.LastCellBatter = c.CurrentBatter;
  // An unknown side gives column 0, which OnSheet rejects, so neither array is indexed by a bad
  // side and the kept text is empty.
  sheet.LastCellColumn = side >= 1 && side <= 2 ? sheet.ScoresheetColumn[side] : 0;
  const int spotBatter = game::SpotBatter();
  sheet.LastCellText = OnSheet(sheet.LastCellColumn, side, spotBatter)
                           ? sheet.ScoresheetCells(side, sheet.LastCellColumn)[spotBatter].View()
                           : std::string_view();
}

bool WritePeerScoresheetCell(int column, int side, int batter, std::string_view text) {
  if (!OnSheet(column, side, batter)) return false;
  game::Game().Sheet.ScoresheetCells(side, column)[batter] = text;
  return true;
}

}  // namespace zephra::engine
