/*
 * Repairs figures of a player record that are missing or contradict each other, using other
 * figures of the same record and, for runs, the era table. Each rule tests its own condition first
 * and leaves the record alone when that fails, so a caller can run them on every player. The rule
 * for runs allowed also leaves the era tables' current league set to the player's.
 */
#include "ratings/corrections/full_name_rules.h"

#include <algorithm>
#include <cmath>

#include "store/basics/numbers.h"
#include "store/eras_parks/era_tables.h"
#include "store/records/players/player_record.h"

namespace zephra::ratings {

namespace {

using store::PlayerRecord;

constexpr int kFirstRunsSeason = 1880;
constexpr int kLastNoProjectionSeason = 2016;

// Games at a position from `From` up give the range (first match from the top).
struct RangeBand {
  int From;
  int Range;
};
// The order must stay descending: 35 games fail 50 and stop at 30 for a range of 4, while with the
// last band first every count from 1 up would give 1.
constexpr RangeBand kRangeBands[] = {{50, 5}, {30, 4}, {10, 3}, {4, 2}, {1, 1}};

// Whether his batting gives enough to estimate runs batted in from.
bool EnoughBatting(const store::BattingStatLine& t) {
  // One home run is enough by itself. Without one it takes 20 hits in 75 at-bats, or 15 hits with
  // 3 doubles in 50 at-bats.
  return t.HR > 0 || (t.H > 19 && t.AB > 74) || (t.H > 14 && t.Doubles > 2 && t.AB > 49);
}

}  // namespace

void RaiseRunsAllowedToEarned(PlayerRecord& player) {
  store::PitchingStatLine& p = player.Pitching[1];
  if (p.R >= p.ER) return;
  // Low values are raised to the first season and league, so a record with season 0 and league 0
  // reads the row of league 1 in 1880.
  const int season = std::max<int>(player.Season, kFirstRunsSeason);
  const int league = std::max<int>(player.League, 1);
  store::Eras().EraLeague = league;
  const store::EraRecord& era = store::EraRowClamped(league, season);
  if (era.EarnedRunAverage <= 0) return;
  // Adding 0.5 before the floor rounds to the nearest run: 41 earned runs in an era of 4.5 runs
  // per game and a 4.0 average give 46.125, stored as 46.
  p.R = store::ClampToInt16(static_cast<std::int64_t>(std::floor(p.ER * era.RunsPerGame / era.EarnedRunAverage + 0.5)));
}

int RangeForGames(int games) {
  for (const RangeBand& band : kRangeBands) {
    if (games >= band.From) return band.Range;
  }
  return 0;
}

void SetRangesFromGames(PlayerRecord& player) {
  for (int position = 1; position <= 9; ++position) {
    const int games = player.Fielding(position, 1).G;
    if (player.Range[position] == 0 && games > 0) player.Range[position] = static_cast<std::uint8_t>(RangeForGames(games));
  }
}

void FillCaughtStealingAtSecond(PlayerRecord& player) {
  const int total = player.BattingExtra[2].CS;
  const int byBase = player.CaughtStealing2nd + player.CaughtStealing3rd + player.CaughtStealingHome;
  // A count of 0 at second is left alone even when the total is higher. Otherwise a total of 10
  // with 3, 2 and 1 by base makes the count at second 10 - 2 - 1 = 7.
  if (total == 0 || byBase >= total || player.CaughtStealing2nd == 0) return;
  player.CaughtStealing2nd = store::ClampToByte(total - player.CaughtStealing3rd - player.CaughtStealingHome);
}

void ClearImpossibleDoublePlays(PlayerRecord& player) {
  std::uint8_t& gidp = player.BattingExtra[1].GIDP;
  if (gidp > player.Batting(1, 1).AB + player.Batting(1, 2).AB) gidp = 0;
}

void SetMissingPivot(PlayerRecord& player) {
  bool chances = false;
  // One putout or assist at second base (4) or shortstop (6) is enough; errors alone are not.
  for (const int position : {4, 6}) {
    const store::FieldingStatLine& f = player.Fielding(position, 1);
    chances = chances || f.PO > 0 || f.A > 0;
  }
  if (chances && player.DPPivot == 0) player.DPPivot = 1;
}

void EstimateProjectionRunsBattedIn(PlayerRecord& player) {
  store::BattingStatLine& t = player.SeasonBatting;
  if (player.Season <= kLastNoProjectionSeason || t.RBI != 0 || !EnoughBatting(t)) return;
  const store::EraRecord& era = store::EraRowClamped(1, player.Season);
  if (era.HitsRate <= 0) return;
  const double ratio = era.RunsPerGame / era.HitsRate;
  // With a ratio of 0.5, 100 hits, 10 home runs, 20 doubles and 2 triples give 35 + 13 + 20 + 2 =
  // 70. A batter whose letter is not "L" then gets floor(24.5) = 24 in the left row and 46 in the
  // right.
  const double estimate = ratio * t.H * 0.7 + t.HR * 1.3 + t.Doubles + t.Triples;
  t.RBI = store::ClampToInt16(static_cast<std::int64_t>(std::floor(estimate)));
  const double share = player.Bats.Str() == "L" ? 0.2 : 0.35;
  const auto left = static_cast<std::int64_t>(std::floor(estimate * share));
  player.Batting(1, 1).RBI = store::ClampToInt16(left);
  player.Batting(1, 2).RBI = store::ClampToInt16(store::RoundHalfEven(estimate - static_cast<double>(left)));
}

}  // namespace zephra::ratings
