/*
 * Passes each chosen player through one borrowed side slot, because the estimate takes no
 * argument: the record is copied in, estimated there, copied back to the league table and written.
 */
#include "ratings/stat_corrections.h"
#include "store/league/league_players.h"
#include "store/records/record_file.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/cursors_kept.h"
#include "tools/data/honours/award_notes.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/negro_league/negro_season.h"

namespace zephra::tools::data {

void BuildHallOfFameSplits(const std::filesystem::path& league) {
  const teams::CursorsKept cursors;
  const std::filesystem::path& folder = league;
  const int count = ReadToolPlayers(folder);
  store::PlayerRecord& scratch = store::Sides().SidePlayers(1, 1);
  // A copy and not a reference, since the loop overwrites the slot and its old content must return
  // at the end.
  const store::PlayerRecord kept = scratch;
  store::RecordFile file(folder / store::kPlayerFile, store::kPlayerRecordLength);
  for (int n = 1; n <= count; ++n) {
    store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(n);
    if (p.League != kNegroLeague) continue;
    scratch = p;
    ratings::EstimateBatterSplitsByEra();
    p = scratch;
    // n is both table index and record number, so the player returns to his own record.
    file.Write(n, p);
  }
  scratch = kept;
}

}  // namespace zephra::tools::data
