/*
 * Fills in a pitcher's split and run figures, reaching the player through the cursor's player
 * slot: at bats against are rebuilt before the totals are divided.
 */
#include <cmath>

#include "ratings/corrections/split_rule.h"
#include "ratings/corrections/split_shares.h"
#include "ratings/stat_corrections.h"
#include "store/league/league_players.h"
#include "store/records/players/player_record.h"
#include "store/state/state.h"

namespace zephra::ratings {

void EstimatePitcherSplits() {
  store::PlayerRecord& player = store::PlayerTables().LeaguePlayers(store::Cursor().PlayerSlot);
  RebuildAtBatsAgainst(player, BattersFacedImplausible(player));
  DivideAgainstTotals(player, PitcherSeasonShares(player.Season, player.Throws.Str(), 0));
  store::PitchingStatLine& p = player.Pitching[1];
  // 50 runs give floor(47.5), or 47 earned runs.
  if (p.R >= 3 && p.ER == 0) StoreIfFits(p.ER, static_cast<std::int64_t>(std::floor(p.R * .95)));
}

}  // namespace zephra::ratings
