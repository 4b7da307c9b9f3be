/*
 * Turns fielding statistics into a range rating for each position a player has appeared at.
 * DefaultFieldingRangeRatings gathers the season's game factor, the flags and the league averages
 * into one RangeRun, which RateRange applies to each player. RateRange rates the positions from
 * chances, aligns the others with the primary one, applies the built-in overrides and finally caps
 * ratings that rest on few games. The league averages come from the shared rating tables and have
 * to be filled beforehand; where one is 0, a fixed 5 takes its place.
 */
#include <array>

#include "ratings/defaults/default_rating_steps.h"
#include "ratings/defaults/historical_fielding.h"
#include "ratings/defaults/rating_step_support.h"
#include "ratings/state.h"
#include "store/league/teams/league_teams.h"
#include "store/state/window_flags.h"

namespace zephra::ratings {

namespace {

using store::PlayerRecord;

constexpr double kMissingLeagueFactor = 5;
constexpr int kMostPutouts = 3500;
constexpr int kMostAssists = 2000;
constexpr int kMostSeasonCount = 1000;

// The season of the league being rated: that of its lowest-numbered team in
// the league, else that of player 1.
int LeagueSeason() {
  for (int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1) return store::Teams(team).Season;
  }
  const store::LeaguePlayerTables& tables = store::PlayerTables();
  return tables.LeaguePlayerCount > 0 && !tables.Players.empty() ? tables.Players.front().Season : 0;
}

// Games of the short seasons count for more.
double SeasonGameFactor(bool negroLeagueData) {
  // Takes precedence over the season, so such data gets 2.5 even for 1981.
  if (negroLeagueData) return 2.5;
  switch (LeagueSeason()) {
    case 1981: return 1.47;
    case 1994: return 1.42;
    case 1995: return 1.12;
    default: return 1;
  }
}

// Factors by a bound: the first row whose bound the value lies below (or,
// where `inclusive`, does not exceed) gives the factor; past the last, `last`.
struct Band {
  double bound;
  bool inclusive;
  double factor;
};

// The bounds must ascend, since the first match wins. In the part-time table 2.25 isn't below
// 2.25, so it falls to the 2.5 row and gives 1.4; in the outing table exactly 6 is inclusive and
// gives 1.
double BandFactor(const std::array<Band, 6>& bands, double value, double last) {
  for (const Band& band : bands) {
    if (band.inclusive ? value <= band.bound : value < band.bound) return band.factor;
  }
  return last;
}

// Plate appearances per game: part-time players' chances count for more.
constexpr std::array<Band, 6> kPartGameBands{{{2, false, 1.75},
                                              {2.25, false, 1.55},
                                              {2.5, false, 1.4},
                                              {2.75, false, 1.25},
                                              {3, false, 1.17},
                                              {3.5, false, 1.09}}};

// Innings per appearance of a pitcher.
constexpr std::array<Band, 6> kOutingBands{
    {{1, false, 4}, {2, false, 3}, {3, false, 2}, {6, true, 1}, {7, true, 0.6}, {8, true, 0.5}}};

// The first rating whose bound v exceeds; 1 at or below the last.
constexpr std::array<std::pair<double, int>, 8> kRangeSteps{
    {{1.23, 9}, {1.15, 8}, {1.08, 7}, {1.03, 6}, {0.97, 5}, {0.92, 4}, {0.85, 3}, {0.77, 2}}};

// Changes the stored record, not a copy. An out-of-range count becomes 0 instead of being cut to
// its limit: 3501 putouts count as none.
void RepairCounts(PlayerRecord& p, store::FieldingStatLine& line) {
  if (line.PO > kMostPutouts || line.PO < 0) line.PO = 0;
  if (line.A > kMostAssists || line.A < 0) line.A = 0;
  store::BattingStatLine& totals = p.SeasonBatting;
  if (totals.AB > kMostSeasonCount || totals.AB < 0) totals.AB = 0;
  if (totals.BB > kMostSeasonCount || totals.BB < 0) totals.BB = 0;
}

// Settings shared by all players of one run. `leagueFactor` points into the shared tables, and
// StatisticsRating may write through it.
struct RangeRun {
  double c = 1;  // the season's game factor
  bool negroLeagueData = false;
  bool perInning = false;
  store::Array1<double, 1, 9>* leagueFactor = nullptr;
};

// Compares a player's chance rate, adjusted for playing time and season, with the league's. The
// caller must ensure games > 0, as the per-game rate divides by them. Example: a 2005 shortstop
// with 450 chances in 100 games has b = 4.5; 400 plate appearances over 101 give 3.96 per game and
// a factor of 1. Against a league 4.5 the ratio is 1.0, which exceeds 0.97 and rates 5.
int StatisticsRating(PlayerRecord& p, int position, const RangeRun& run) {
  store::FieldingStatLine& line = p.Fielding(position, 1);
  RepairCounts(p, line);
  const double games = line.G;
  const double chances = static_cast<double>(line.A) + line.PO;
  double b = run.perInning ? chances / (p.InningsAtPosition[position] + 1.0) : chances / games;
  const store::BattingStatLine& totals = p.SeasonBatting;
  // With 50 or fewer scaled at-bats and walks the sample is too small to judge playing time, so b
  // stays unadjusted.
  if ((totals.AB + totals.BB) * run.c > 50) {
    const double perGame = (totals.AB + totals.BB + totals.HBP) / (p.BattingExtra[1].G + 1.0);
    // Regulars with many plate appearances are marked down: 4.0 per game leaves b alone, 4.4 takes
    // 0.95 and 5.0 takes 0.91.
    b *= perGame <= 4.25 ? BandFactor(kPartGameBands, perGame, 1) : (perGame <= 4.5 ? 0.95 : 0.91);
  }
  if (position == 1) {
    // The added 1 avoids a division by zero without pitching games. 600 outs in 30 games give 200
    // / 31 = 6.45 innings and the factor 0.6.
    const double innings = (p.Pitching[1].Outs / 3.0) / (p.Pitching[1].G + 1.0);
    b *= BandFactor(kOutingBands, innings, 0.4);
  }
  if (p.Season < 2000) b *= 0.95;
  // Applies on top of the line above: a 1905 season gets 0.95 * 1.05 = 0.9975.
  if (p.Season <= 1909) b *= 1.05;
  double& league = (*run.leagueFactor)[position];
  // `league` is a reference, so the 5 stays in the shared table for the players that follow.
  if (league == 0) league = kMissingLeagueFactor;
  int r = FirstExceeded(kRangeSteps, b / league, 1);

  // Few games lower the rating and cap it: with c = 1, 7 games turn an 8 into min(7, 5) = 5. The
  // result can drop below 1 here (1 - 3 = -2), which the clamp further down puts right.
  const double scaled = games * run.c;
  if (scaled == 1) {
    r = std::min(r - 3, 3);
  } else if (scaled >= 2 && scaled <= 4) {
    r = std::min(r - 2, 4);
  } else if (scaled >= 5 && scaled <= 9) {
    r = std::min(r - 1, 5);
  } else if (scaled >= 10 && scaled < 20) {
    r = std::min(r, 7);
  }

  if (position == 1) {
    r = std::min(r, 7);
    if (r < 3 && scaled > 30) r = 3;
  }
  // The floors follow the reductions so that they have the last word: a second baseman with 15
  // scaled games and a 1 ends at 3.
  const bool demanding = position == 4 || position == 5 || position == 6 || position == 8;
  if (demanding && r < 3 && scaled > 10) r = 3;
  if (r < 2 && scaled > 4) r = 2;
  r = std::clamp(r, 1, 9);
  if (run.negroLeagueData && r > 8) r = 8;
  return r;
}

// The other positions follow the primary one: never above it, and close
// below it where he played regularly.
void FollowPrimaryPosition(PlayerRecord& p) {
  const int primary = PrimaryPosition(p, 2);
  // Without a primary position there is nothing to align with, and the ratings stay as computed.
  if (primary == 0) return;
  const int best = p.Range[primary];
  if (primary == 9 && p.OutfieldArm < 3) p.OutfieldArm = 3;
  for (int q = 2; q <= 9; ++q) {
    if (q == primary) continue;
    std::uint8_t& rating = p.Range[q];
    if (rating > best) rating = static_cast<std::uint8_t>(best);
    // With best = 8, a position played 10 times and rated 4 rises to 6. Requiring best >= 3 keeps
    // best - 2 at 1 or more.
    if (best >= 3 && p.Fielding(q, 1).G > 9 && rating + 2 < best) rating = static_cast<std::uint8_t>(best - 2);
  }
  for (int q = 2; q <= 9; ++q) {
    if (p.Fielding(q, 1).G == 0) continue;
    std::uint8_t& rating = p.Range[q];
    if (rating == 0) rating = 1;
    if (rating > 10) rating = 10;
  }
}

// Runs last, so it also limits what the overrides set: a pitcher range of 10 survives only above
// 19 scaled games, and a position never played ends at 0.
void CapFewGames(PlayerRecord& p, double c) {
  for (int position = 1; position <= 9; ++position) {
    const int games = p.Fielding(position, 1).G;
    std::uint8_t& rating = p.Range[position];
    if (games == 0) {
      rating = 0;
      continue;
    }
    const double scaled = games * c;
    // Each cap can only lower the rating, so those that apply stack and the strictest wins. A
    // shortstop with 2 scaled games passes through 6, 5, 4 and 4 to end at 3.
    auto cap = [&](std::uint8_t most) { rating = std::min(rating, most); };
    if (scaled <= 19) cap(6);
    if (scaled <= 9) cap(5);
    if (scaled <= 4) cap(4);
    if (position == 2 || position == 4 || position == 6 || position == 8) {
      if (scaled <= 5) cap(4);
      if (scaled <= 2) cap(3);
    }
    if (position >= 2 && position <= 6 && games == 1) cap(3);
  }
}

void RateRange(PlayerRecord& p, const RangeRun& run) {
  for (int position = 1; position <= 9; ++position) {
    p.Range[position] = 0;
    if (p.Fielding(position, 1).G > 0) p.Range[position] = static_cast<std::uint8_t>(StatisticsRating(p, position, run));
  }
  // Three scaled games at each of second, third and short earn at least a 3 there. This precedes
  // the alignment, which may take the raised value as the primary one's.
  const bool utility = p.Fielding(4, 1).G * run.c >= 3 && p.Fielding(5, 1).G * run.c >= 3 &&
                       p.Fielding(6, 1).G * run.c >= 3;
  if (utility) {
    for (int position : {4, 5, 6}) p.Range[position] = std::max<std::uint8_t>(p.Range[position], 3);
  }
  FollowPrimaryPosition(p);
  LookupHistoricalFielding(p);
  CapFewGames(p, run.c);
}

}  // namespace

void DefaultFieldingRangeRatings() {
  DefaultRatingTables& tables = DefaultRatings();
  RangeRun run;
  run.negroLeagueData = store::NegroLeagueDataFormVisible();
  run.c = SeasonGameFactor(run.negroLeagueData);
  run.perInning = tables.RangePerInningFlag;
  run.leagueFactor = &tables.LeagueRangeFactor;
  ForEachLeaguePlayer([&](PlayerRecord& p) { RateRange(p, run); });
}

}  // namespace zephra::ratings
