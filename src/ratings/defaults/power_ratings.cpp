#include <algorithm>

#include "ratings/defaults/default_rating_steps.h"
#include "ratings/defaults/rating_stat_lines.h"
#include "ratings/defaults/rating_step_support.h"
#include "ratings/ratings.h"
#include "ratings/state.h"
#include "store/eras_parks/era_tables.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/stat_line_results.h"

namespace zephra::ratings {

namespace {

using store::EraRecord;
using store::PlayerRecord;

double LeagueSlugging(const EraRecord& row) {
  return (row.HitsRate + row.DoublesRate + 2 * row.TriplesRate + 3 * row.HomeRunRate) / 1000;
}

bool HasLeagueSlugging(const EraRecord& row) { return LeagueSlugging(row) > 0; }

// The era row of a player's power; seasons before 1880 rate against 1880
// where `earliestSeason` says so. Null when neither his row nor the default
// one has averages.
const EraRecord* PowerEraRow(const PlayerRecord& p, int earliestSeason) {
  constexpr EraRowRule kRule{1, 2050, 2, 2000, 1};
  int season = p.Season;
  int league = p.League;
  if (season < kRule.FirstSeason || season > kRule.LastSeason || league < 1 || league > kRule.LastLeague) {
    season = kRule.DefaultSeason;
    league = kRule.DefaultLeague;
  }
  return StepEraRow(std::max(season, earliestSeason), league, kRule, HasLeagueSlugging);
}

// Both power ratings from the slugging texts just filled; `fill` fills them
// with stat set 1, which is put back afterwards.
template <class Fill>
void RatePower(PlayerRecord& p, int earliestSeason, Fill fill) {
  // Without a league slugging to compare with he keeps his ratings.
  const EraRecord* era = PowerEraRow(p, earliestSeason);
  if (era == nullptr) return;
  const double league = LeagueSlugging(*era);
  store::Cursors& cursor = store::Cursor();
  const int savedStatSet = cursor.StatSet;
  cursor.StatSet = 1;
  fill();
  cursor.StatSet = savedStatSet;
  for (int hand = 1; hand <= 2; ++hand) {
    const double ratio = store::Val(store::StatLines().SluggingTexts[hand]) / league;
    p.Power[hand] = RatingByte(5 * ratio * ratio, 0, 10);
  }
}

constexpr int kNoEarliestSeason = 0;
constexpr int kEarliestPlayerSeason = 1880;

}  // namespace

void DefaultPowerRatings() {
  ForEachPlayerSlot([] {
    RatePower(store::PlayerTables().LeaguePlayers(store::Cursor().PlayerSlot), kNoEarliestSeason,
              FormatRatingStatLines);
  });
}

void DefaultRatingsForPlayer() {
  const store::Cursors& cursor = store::Cursor();
  switch (DefaultRatings().RunMode) {
    case RatingRunMode::Player: {
      const int side = cursor.CurrentSide;
      const int slot = cursor.PlayerSlot;
      if (side < 1 || side > store::kSideCount || slot < 1 || slot > store::kSpareSlot) return;
      RatePower(store::Sides().SidePlayers(side, slot), kEarliestPlayerSeason, store::CalcSluggingTexts);
      return;
    }
    case RatingRunMode::Data: {
      const int slot = cursor.PlayerSlot;
      if (slot < 1 || slot > store::PlayerTables().LeaguePlayerCount) return;
      RatePower(store::PlayerTables().LeaguePlayers(slot), kNoEarliestSeason, FormatRatingStatLines);
      return;
    }
    case RatingRunMode::None:
      return;
  }
}

}  // namespace zephra::ratings
