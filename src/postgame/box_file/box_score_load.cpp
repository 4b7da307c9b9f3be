/*
 * Reads a box-score file back: LoadBoxScore fills the shared holders, settles fields whose marker
 * or round is absent, and passes the result on to the running game, while ReadBoxScoreSummary
 * fills only the short view of record 1 and the title. The holders are corrected before
 * RestoreGameFromHolders, which works from them.
 */
#include "game/state.h"
#include "postgame/box_file/box_file_io.h"
#include "postgame/box_file/box_format.h"
#include "postgame/box_file/box_restore.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/box_file/box_values.h"
#include "postgame/state.h"
#include "store/league/league_tables.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"

namespace zephra::postgame {

bool LoadBoxScore() {
  BoxScoreState& box = Box();
  if (IsCurrentBoxFormat(box.GameYear)) box.GameYear = kCurrentBoxFormat;
  if (box.GameYear != kCurrentBoxFormat) return false;
  if (!ReadBoxFile(BoxFilePath(), box)) return false;
  game::GameState& g = game::Game();
  BoxScoreRecord& r = box.CurrentBoxScore;
  // Without the marker 99 these bytes do not count as ejections, so they are cleared before the
  // restore.
  if (r.EjectedMarker != 99) {
    for (std::uint8_t& ejected : r.Ejected) ejected = 0;
  }
  // A box with a series but no round gets it from the series: series 13 gives round 3.
  if (r.PlayoffSeriesIndex != 0 && r.PlayoffRound == 0) {
    r.PlayoffRound = static_cast<std::uint8_t>(PlayoffRoundOfSeries(r.PlayoffSeriesIndex));
  }
  for (int side = 1; side <= 2; ++side) {
    box.BoxSideTeams[side] = r.Header.SideTeam[side];
    box.BoxSideRuns[side] = r.Header.TeamRuns[side];
  }
  // A header-only read lists a game beside whatever game is loaded: it
  // leaves that game's series count and game-winning RBI alone.
  if (box.BoxHeaderOnly) return true;
  if (r.SeriesGamesMarker == 99) g.PlayoffSeriesGamesPlayed = r.PlayoffSeriesGamesPlayed;
  g.Record.GameWinningRbiSlot = r.GameWinningRbiSlot <= store::kRosterSlots ? r.GameWinningRbiSlot : 0;
  g.Record.GameWinningRbiSide = r.GameWinningRbiSide == 1 || r.GameWinningRbiSide == 2 ? r.GameWinningRbiSide : 0;
  RestoreGameFromHolders(box);
  return true;
}

bool ReadBoxScoreSummary() {
  BoxScoreState& box = Box();
  // Record 1 starts at byte 0 whatever the record length, so the shorter length still finds it.
  const store::RecordFile file(BoxFilePath(), kBoxSummaryRecordLength);
  if (!file.Exists()) return false;
  file.Read(1, box.CurrentBoxSummary);
  const int game = game::Game().CurrentScheduleGame;
  if (game > 0 && game <= store::kScheduleCapacity) box.GameTitle = store::League().Schedule[game].Title.Str();
  return true;
}

}  // namespace zephra::postgame
