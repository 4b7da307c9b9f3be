/*
 * Fills the shared stat-line results with totals and slugging texts for the league player the
 * cursor points at. RatePower sets the stat set, calls this and reads the texts for hands 1 and 2
 * back as numbers; text 3 covers both hands together.
 */
#include "ratings/defaults/rating_stat_lines.h"

#include <algorithm>

#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/stats/batting_counts.h"
#include "store/stats/stat_line_results.h"
#include "store/stats/stat_texts.h"

namespace zephra::ratings {

namespace {

constexpr int kMostSplitHits = 300;

// A rate is never below 0, even from a damaged line.
std::string RateText(double rate) { return store::FormatRateText(std::max(rate, 0.0), store::RateStyle::Slugging); }

}  // namespace

void FormatRatingStatLines() {
  store::Cursors& cursor = store::Cursor();
  store::LeaguePlayerTables& tables = store::PlayerTables();
  // Leaves the previous results in place, so a caller can't tell from them that nothing was
  // formatted.
  if (cursor.PlayerSlot < 1 || cursor.PlayerSlot > tables.LeaguePlayerCount) return;
  // The correction is written to the shared cursor and outlasts this call.
  if (cursor.StatSet < 1 || cursor.StatSet > 3) cursor.StatSet = 1;
  const int statSet = cursor.StatSet;
  store::PlayerRecord& p = tables.LeaguePlayers(cursor.PlayerSlot);
  store::StatLineResults& out = store::StatLines();

  // Set 1 takes the stored season totals; the other sets add up their two splits.
  const store::BattingCounts sum = statSet == 1 ? store::CountsOf(p.SeasonBatting)
                                                : store::CountsOf(p.Batting(statSet, 1)) +
                                                      store::CountsOf(p.Batting(statSet, 2));
  store::StoreLineTotals(sum, out);
  out.LeftAtBatShare = static_cast<double>(p.Batting(statSet, 1).AB) / out.SumAtBats;
  for (int hand = 1; hand <= 2; ++hand) {
    store::BattingStatLine& line = p.Batting(statSet, hand);
    // Changes the player's record. The sum was taken earlier, so this cap doesn't affect text 3.
    if (line.H > kMostSplitHits) line.H = kMostSplitHits;
    out.SluggingTexts[hand] = RateText(store::SluggingOf(store::CountsOf(line)));
  }
  out.SluggingTexts[3] = RateText(static_cast<double>(out.SumTotalBases) / out.SumAtBats);
}

}  // namespace zephra::ratings
