/*
 * Estimates missing real-season counts of pitchers from the counts at hand. Batters faced come
 * from outs, hits, walks and the like; at-bats come from batters faced when there are some, so the
 * order in which the two are run matters; doubles and triples come from hits and the era's rates.
 * A run asks first, saves the grid and then works on the records of the listed players.
 */
#include "teams/stat_sheets/pitching_estimators.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/dialogs.h"
#include "store/eras_parks/era_tables.h"
#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"
#include "teams/stat_sheets/left_right_shares.h"
#include "teams/stat_sheets/pitching_sheet.h"

namespace zephra::teams {

namespace {

struct Estimate {
  PitchingEstimate Which;
  const char* Question;
  void (*Run)(store::PlayerRecord&);
};
constexpr Estimate kEstimates[] = {
    {PitchingEstimate::BattersFaced, "Estimate Batters Faced statistics for all players?", EstimateBattersFaced},
    {PitchingEstimate::AtBatsAgainst, "Estimate At Bats against for all players?", EstimateAtBatsAgainst},
    {PitchingEstimate::DoublesTriples, "Estimate Batters Doubles and Triples allowed?", EstimateDoublesTriples},
};

// Whole part of (hits × rate / hits rate + 0.5); 0 without hits.
int ShareOfHits(int hits, double rate, double hitsRate) {
  // Past this point the hits rate divides, so the caller must rule out 0. For example, 100 hits
  // with rates of 45 and 250 give 18.5, stored as 18.
  if (hits == 0) return 0;
  return static_cast<int>(store::Int(hits * rate / hitsRate + 0.5));
}

}  // namespace

void EstimateBattersFaced(store::PlayerRecord& pitcher) {
  const store::BattingStatLine& t = pitcher.SeasonAgainst;
  store::PitchingStatLine& line = pitcher.Pitching[1];
  // 300 outs are 100 innings and count as 270 batters; 90 hits, 30 walks and 15 hit batters and
  // sacrifices bring that to 405.
  const double faced = (line.Outs / 3.0) * 2.7 + t.H + t.BB + t.HBP + t.SH + t.SF;
  line.BF = static_cast<std::int16_t>(store::RoundHalfEven(faced));
}

void EstimateAtBatsAgainst(store::PlayerRecord& pitcher) {
  store::BattingStatLine& t = pitcher.SeasonAgainst;
  const store::PitchingStatLine& line = pitcher.Pitching[1];
  // Used only when no batters faced are recorded; the two hands' lines then stay as they are.
  double atBats = (line.Outs / 3.0) * 2.77 + t.H;
  if (line.BF > 0) {
    // Batters faced typed below the walks and sacrifices among them leave
    // no at-bats, never a negative count.
    atBats = std::max(0, line.BF - t.SH - t.SF - t.HBP - t.BB);
    const auto left = store::RoundHalfEven(atBats * PitcherLeftShares(pitcher).AtBats);
    pitcher.Against(1, 1).AB = static_cast<std::int16_t>(left);
    // The right line takes the remainder, so both add up to the total: 360 at-bats of a
    // right-hander become 162 and 198.
    pitcher.Against(1, 2).AB = static_cast<std::int16_t>(atBats - static_cast<double>(left));
  }
  t.AB = static_cast<std::int16_t>(store::RoundHalfEven(atBats));
}

void EstimateDoublesTriples(store::PlayerRecord& pitcher) {
  const store::EraRecord& era = store::EraRowClamped(pitcher.League, pitcher.Season);
  // Without a hits rate there is nothing to divide by, and the old doubles and triples stay.
  if (era.HitsRate == 0) return;
  store::BattingStatLine& left = pitcher.Against(1, 1);
  store::BattingStatLine& right = pitcher.Against(1, 2);
  for (store::BattingStatLine* line : {&left, &right}) {
    line->Doubles = store::ClampToByte(ShareOfHits(line->H, era.DoublesRate, era.HitsRate));
    line->Triples = store::ClampToByte(ShareOfHits(line->H, era.TriplesRate, era.HitsRate));
  }
  // Added from the lines' rounded counts and not estimated from the season's hits, so the total
  // matches the two lines up to the byte limit.
  pitcher.SeasonAgainst.Doubles = store::ClampToByte(left.Doubles + right.Doubles);
  pitcher.SeasonAgainst.Triples = store::ClampToByte(left.Triples + right.Triples);
}

bool RunPitchingEstimate(const SheetGrid& grid, int statSet, PitchingEstimate which) {
  if (statSet == 2) {
    platform::Tell("This function is only available for real statistics!");
    return false;
  }
  for (const Estimate& estimate : kEstimates) {
    if (estimate.Which != which) continue;
    if (!platform::Ask(estimate.Question)) return false;
    // The estimates read the records and not the cells, so typed numbers must be stored first. A
    // message from saving is shown, but the estimates still run.
    if (const std::string stop = SavePitching(grid, statSet); !stop.empty()) platform::Tell(stop);
    // Changes the records only; the grid's cells keep their old texts.
    for (int row = 1; row <= grid.Rows(); ++row) estimate.Run(grid.Player(row));
    return true;
  }
  return false;
}

}  // namespace zephra::teams
