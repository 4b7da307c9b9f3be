/*
 * Brings each league player's season lines within reach of his era's rates, splits them by the
 * opponent's hand and then sets his default ratings. LegacyGeneric loads the player table, runs
 * DriftLegacyPlayer and the rating step on each record that DriftedByLegacy accepts, and saves the
 * table once. Within a player the order counts: rates are capped first, totals are made consistent
 * next, and only then are they split, so both halves come from the final totals.
 */
#include "teams/legacy/legacy_generic.h"

#include <algorithm>
#include <cmath>

#include "ratings/defaults/default_rating_tables.h"
#include "ratings/ratings.h"
#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/setup/folders_state.h"
#include "teams/legacy/legacy_draws.h"
#include "teams/legacy/legacy_fields.h"
#include "teams/legacy/legacy_state.h"

namespace zephra::teams {

namespace {

using legacy::Nearest;
using legacy::PlusMinus;
using legacy::R;
using legacy::Store;
using legacy::U;

// Hits at the average a, extra-base hits at the era's shares of hits.
void SetAverage(store::BattingStatLine& line, double a, const store::EraRecord& era) {
  // The era rates act only as ratios to the hits rate: 150 hits with rates of 45 doubles and 260
  // hits give about 26 doubles, before noise of up to 20% either way. Without a hits rate the
  // extra-base hits stay as they were.
  Store(line.H, Nearest(line.AB * a));
  const double hits = era.HitsRate;
  if (hits <= 0) return;
  Store(line.Doubles, Nearest(line.H * era.DoublesRate / hits * PlusMinus(0.2)));
  Store(line.Triples, Nearest(line.H * era.TriplesRate / hits * PlusMinus(0.2)));
  Store(line.HR, Nearest(line.H * era.HomeRunRate / hits * PlusMinus(0.2)));
}

void Consistent(store::BattingStatLine& line) {
  // Hits are raised before at-bats, as the second test relies on the first: 3 doubles, 1 triple
  // and 2 home runs lift 5 hits to 6, and at-bats must then be at least 6.
  const int extra = line.Doubles + line.Triples + line.HR;
  if (line.H < extra) Store(line.H, extra);
  if (line.AB < line.H) line.AB = line.H;
}

struct Shares {
  double left = 0;
  double same = 0;
};

// The split of one total: whole part of (c x share + 0.99 U) to split 1, the rest to split 2.
template <class T>
void SplitCount(T total, double share, T& first, T& second) {
  // For a total of 10 and a share of 0.37, split 1 gets 3 or 4. Split 2 is what remains after the
  // stored value, so the two add up to the total.
  const int one = static_cast<int>(std::floor(total * share + 0.99 * U()));
  Store(first, one);
  Store(second, static_cast<long long>(total) - first);
}

void SplitLine(const store::BattingStatLine& total, Shares s, store::BattingStatLine& one,
               store::BattingStatLine& two) {
  // At-bats, strikeouts and sacrifices follow one share, hits and walks the other; the gap between
  // the shares is what makes his average differ between the splits.
  SplitCount(total.AB, s.left, one.AB, two.AB);
  SplitCount(total.K, s.left, one.K, two.K);
  SplitCount(total.SH, s.left, one.SH, two.SH);
  SplitCount(total.SF, s.left, one.SF, two.SF);
  SplitCount(total.HBP, s.left, one.HBP, two.HBP);
  SplitCount(total.H, s.same, one.H, two.H);
  SplitCount(total.Doubles, s.same, one.Doubles, two.Doubles);
  SplitCount(total.Triples, s.same, one.Triples, two.Triples);
  SplitCount(total.HR, s.same, one.HR, two.HR);
  SplitCount(total.RBI, s.same, one.RBI, two.RBI);
  SplitCount(total.BB, s.same, one.BB, two.BB);
}

// The shares of split 1 (against left-handers) before the last noise on S.
Shares BattingShares(const store::PlayerRecord& p) {
  // The share falls by 0.0015 for each year before 2003: 0.37 in 2003 and 0.34 in 1983.
  const double base = 0.37 - (2003 - p.Season) * 0.0015;
  // The added 1 keeps the division defined for a player without games.
  const double a = p.SeasonBatting.AB / (p.BattingExtra[1].G + 1.0);
  const std::string bats = p.Bats.Str();
  Shares s;
  if (bats == "L" || bats == "R") {
    const double sign = bats == "L" ? -1 : 1;
    s.left = bats == "L" ? std::max(base - 0.03, 0.15) : std::max(base + 0.04, 0.2);
    s.same = s.left + sign * 0.013;
    // Fewer at-bats per game push the shares further apart by hand: below 2, a left-handed batter
    // loses 0.02 of split 1 and a right-handed one gains it.
    if (a >= 3.5) {
      s.left += 0.005;
      s.same += 0.005;
    } else if (a < 2) {
      s.left += sign * 0.02;
      s.same += sign * 0.025;
    } else if (a < 3) {
      s.left += sign * 0.01;
      s.same += sign * 0.015;
    }
  } else {
    // For other batters, 1969 gives 0.319 and later seasons rise from there, as the year term
    // changes sign.
    s.left = std::max(base - (1969 - p.Season) * 0.003, 0.2);
    s.same = s.left + 0.004;
  }
  const double l1 = 0.03 * U();
  // Only the first share moves here; the second was derived from it above and keeps its value, so
  // the gap between them widens or narrows.
  s.left += l1 - 0.03 * U();
  if (R(3) == 1) {
    const double l2 = 0.03 * U();
    s.left += l2 - 0.03 * U();
  }
  if (R(3) == 1) s.same *= 1 + 0.05 * U();
  if (R(5) == 1) s.same *= 1 + 0.2 * U();
  return s;
}

// S + 0.003 U - 0.003 U; when R3 = 1, S + 0.005 U - 0.005 U.
double SameNoise(double same) {
  const double a = 0.003 * U();
  same += a - 0.003 * U();
  if (R(3) == 1) {
    const double b = 0.005 * U();
    same += b - 0.005 * U();
  }
  return same;
}

void CapRates(store::PlayerRecord& p, const store::EraRecord& era, int y) {
  store::BattingStatLine& b = p.SeasonBatting;
  if (b.AB > 10 && y > 1950) {
    // Era rates are per 1000 at-bats. With a home run rate of 25 the limit is 100 per 1000, so 60
    // in 500 at-bats is cut to about 50, give or take 15.
    if (b.HR / static_cast<double>(b.AB) * 1000 > 4 * era.HomeRunRate) {
      const double up = 0.03 * U();
      Store(b.HR, Nearest(b.AB * (4 * era.HomeRunRate / 1000 + up - 0.03 * U())));
    }
    if (b.BB / static_cast<double>(b.AB) * 1000 > 3 * era.WalkRate) {
      const double up = 0.03 * U();
      Store(b.BB, Nearest(b.AB * (3 * era.WalkRate / 1000 + up - 0.03 * U())));
    }
  }
}

}  // namespace

bool DriftedByLegacy(const store::PlayerRecord& p) {
  const std::string tag = legacy::RookieTag(p);
  // Players tagged "R-F" do pass, unlike those tagged "R-R" or "R".
  return legacy::IsLeagueTeam(p.Team) && tag != "R-R" && tag != "R";
}

void DriftLegacyPlayer(store::PlayerRecord& p) {
  const int y = legacy::EraYear(p.Season);
  const store::EraRecord& era = legacy::EraRow(p.Season);
  const double h = era.HitsRate / 1000;
  store::BattingStatLine& b = p.SeasonBatting;
  store::BattingStatLine& o = p.SeasonAgainst;
  store::PitchingStatLine& m = p.Pitching[1];
  CapRates(p, era, y);
  if (m.R > 0) Store(m.ER, Nearest(m.R * (0.94 + 0.03 * U())));
  // At-bats against are rebuilt from outs: 600 outs give 570 to 588 plus the hits. The average
  // tests below use this figure.
  if (o.AB > 0) Store(o.AB, Nearest(m.Outs * (0.95 + 0.03 * U())) + o.H);
  // In an era hitting .260, a batter above .361 is set back to about .361, and the averages
  // against a pitcher are held between about .209 and .311.
  if (b.AB > 100 && b.H / (b.AB + 1.0) > h + 0.101) SetAverage(b, (h + 0.101) * PlusMinus(0.03), era);
  if (o.H > 0 && o.H / (o.AB + 1.0) < h - 0.051) SetAverage(o, (h - 0.051) * PlusMinus(0.03), era);
  if (o.H / (o.AB + 1.0) > h + 0.051) SetAverage(o, (h + 0.051) * PlusMinus(0.03), era);
  // The hits and extra-base hits set above were rounded separately, so they are reconciled before
  // the split.
  Consistent(o);
  Consistent(b);
  Shares batting = BattingShares(p);
  batting.same = SameNoise(batting.same);
  SplitLine(b, batting, p.Batting(1, 1), p.Batting(1, 2));
  m.BF = 0;
  if (m.Outs > 0 || o.H > 0 || o.BB > 0) {
    // 600 outs count as 540 batters, plus everyone who reached base or sacrificed. At-bats are
    // then what is left after walks, hit batsmen and sacrifices, which replaces the figure used
    // for the average tests.
    Store(m.BF, Nearest(m.Outs / 3.0 * 2.7) + o.H + o.BB + o.HBP + o.SH + o.SF);
    Store(o.AB, m.BF - o.SH - o.SF - o.HBP - o.BB);
  } else {
    Store(o.AB, Nearest(m.Outs / 3.0 * 2.77) + o.H);
  }
  Shares pitching;
  pitching.left = 0.33 + (2003 - p.Season) * 0.0005;
  const std::string throws = p.Throws.Str();
  if (throws == "L") {
    pitching.left -= 0.02;
    pitching.same = pitching.left - 0.025;
  } else if (throws == "R") {
    pitching.left += 0.01;
    pitching.same = pitching.left + 0.01;
  } else {
    pitching.same = SameNoise(batting.same);
  }
  SplitLine(o, pitching, p.Against(1, 1), p.Against(1, 2));
}

void LegacyGeneric() {
  store::Folders().LeagueFolder = Legacy().NewSeasonFolder;
  store::ReadLeaguePlayers();
  store::LeaguePlayerTables& table = store::PlayerTables();
  // The rating step finds its player through the shared cursor, so the cursors are copied here and
  // put back after the loop.
  const store::Cursors kept = store::Cursor();
  for (int n = 1; n <= table.LeaguePlayerCount; ++n) {
    store::PlayerRecord& p = table.LeaguePlayers(n);
    if (!DriftedByLegacy(p)) continue;
    DriftLegacyPlayer(p);
    // Slot and run mode are set just before the call, which takes no arguments, and after the
    // drift, so the ratings come from the new lines.
    store::Cursor().PlayerSlot = n;
    ratings::DefaultRatings().RunMode = ratings::RatingRunMode::Data;
    ratings::DefaultRatingsForPlayer();
  }
  store::Cursor() = kept;
  store::WriteLeaguePlayers();
}

}  // namespace zephra::teams
