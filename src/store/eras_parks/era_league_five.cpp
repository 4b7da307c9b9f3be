/*
 * Puts built-in figures for league 5 into the era table in memory. Some seasons have a full row of
 * rates, while others get theirs by dividing a period's totals by its at-bats or games. The hit
 * rate already in a row decides whether a group of seasons is replaced, and the totals for 1928
 * and 1939 are applied on every call, after the groups.
 */
#include "store/eras_parks/era_league_five.h"

namespace zephra::store {

namespace {

constexpr int kLeague = 5;

// One season's known values: games, then rates per 1000 at-bats, runs per
// game and earned-run average; sacrifice flies are 0.
struct KnownSeason {
  int season;
  int games;
  double hits, doubles, triples, homeRuns, walks, strikeouts, hitByPitch, sacrificeHits, stolenBases,
      errors, doublePlays, runsPerGame, earnedRunAverage;
};

constexpr KnownSeason kKnownSeasons[] = {
    {1920, 70, 250.5, 33.97, 11.4, 4.7, 91.1, 129.4, 8.6, 39.9, 27.2, 60.6, 17.1, 4.37, 3.34},
    {1921, 70, 269.9, 38.8, 15.4, 9.1, 81.5, 122.7, 11.4, 38.7, 33.3, 64.6, 19.2, 5.18, 4.07},
    {1922, 70, 274.5, 43.6, 13.6, 11.8, 86.5, 130.5, 8.2, 37.1, 30.4, 58.1, 18.5, 5.43, 4.47},
    {1946, 70, 263, 35.6, 12.3, 9.2, 97.7, 136.4, 6.5, 20.7, 17.9, 50.7, 21, 5.01, 4.05},
    {1947, 70, 271.9, 41.5, 12.8, 10, 99.3, 141.9, 8.4, 21.6, 22.2, 50, 20.5, 5.27, 4.06},
    {1948, 70, 264.5, 42.2, 14.1, 9, 95.6, 146.7, 7.9, 18.8, 20.4, 53.1, 20.4, 4.95, 3.68},
};

// Totals of a period: at-bats in thousands, team games, then counts.
struct PeriodTotals {
  // Kept in thousands so that a plain division gives a rate per 1000 at-bats: 17098 hits / 67.952
  // is about 251.6.
  double atBatThousands;
  double games;
  double hits, doubles, triples, homeRuns, walks, strikeouts, hitByPitch, sacrificeHits, stolenBases, errors,
      doublePlays, runs, earnedRuns;
};

constexpr PeriodTotals k1915To1920{67.952, 2070, 17098, 2302, 764, 349, 6418, 8719, 585, 2547, 1966, 4926, 1334, 9268, 6732};
constexpr PeriodTotals k1921To1930{315.044, 9401, 87799, 13287, 4578, 4126, 27454, 36083, 2202, 11362, 8492, 18306, 3700, 50342, 40016};
// The sacrifice-hit total of this period is 174 as recorded.
constexpr PeriodTotals k1931To1934{61.37, 1868, 16477, 2431, 851, 548, 4965, 7906, 349, 174, 1218, 2985, 1052, 9048, 7048};
constexpr PeriodTotals k1935To1940{86.287, 2588, 23641, 3592, 1235, 1214, 8009, 11704, 366, 2273, 1714, 4521, 1186, 14143, 11192};
constexpr PeriodTotals k1941To1948{122.026, 3644, 32261, 4679, 1637, 1064, 11242, 16573, 719, 2372, 2202, 6331, 1863, 18039, 14231};
constexpr PeriodTotals k1928{29.178, 866, 8186, 1257, 403, 388, 2226, 3258, 292, 1051, 694, 1549, 572, 4494, 3754};
constexpr PeriodTotals k1939{14.165, 432, 3785, 560, 185, 178, 1324, 1927, 96, 322, 285, 716, 260, 2163, 1768};

// Seasons filled from the totals of the period that contains them.
struct FilledSeasons {
  int first;
  int last;
  const PeriodTotals* totals;
};

// A range can be narrower than the period its totals cover: the 1915 to 1920 totals fill only
// 1915..1919, because 1920 has a known row. Seasons 1934 to 1938 are in no range and keep their
// loaded values.
constexpr FilledSeasons kFilledSeasons[] = {
    {1915, 1919, &k1915To1920}, {1923, 1930, &k1921To1930}, {1931, 1933, &k1931To1934},
    {1939, 1940, &k1935To1940}, {1941, 1945, &k1941To1948},
};

// Averages and singles are not set here; the loader derives them from these rates.
void SetKnownSeason(EraRecord& row, const KnownSeason& v) {
  row.SeasonGames = static_cast<std::int16_t>(v.games);
  row.HitsRate = v.hits;
  row.DoublesRate = v.doubles;
  row.TriplesRate = v.triples;
  row.HomeRunRate = v.homeRuns;
  row.WalkRate = v.walks;
  row.StrikeoutRate = v.strikeouts;
  row.HitByPitchRate = v.hitByPitch;
  row.SacrificeHitRate = v.sacrificeHits;
  row.SacrificeFlyRate = 0;
  row.StolenBaseRate = v.stolenBases;
  row.ErrorRate = v.errors;
  row.DoublePlayRate = v.doublePlays;
  row.RunsPerGame = v.runsPerGame;
  row.EarnedRunAverage = v.earnedRunAverage;
}

// Both bounds are included, and a season without a known row is passed over.
void SetKnownSeasons(EraTables& eras, int first, int last) {
  for (const KnownSeason& v : kKnownSeasons) {
    if (v.season >= first && v.season <= last) SetKnownSeason(eras.Rows(kLeague, v.season), v);
  }
}

void SetFromTotals(EraRecord& row, const PeriodTotals& t) {
  const double ab = t.atBatThousands;
  row.SeasonGames = 70;
  row.SacrificeFlyRate = 0;
  row.HitsRate = t.hits / ab;
  row.DoublesRate = t.doubles / ab;
  row.TriplesRate = t.triples / ab;
  row.HomeRunRate = t.homeRuns / ab;
  row.WalkRate = t.walks / ab;
  row.StrikeoutRate = t.strikeouts / ab;
  row.HitByPitchRate = t.hitByPitch / ab;
  row.SacrificeHitRate = t.sacrificeHits / ab;
  row.StolenBaseRate = t.stolenBases / ab;
  row.ErrorRate = t.errors / ab;
  row.DoublePlayRate = t.doublePlays / ab;
  row.RunsPerGame = t.runs / t.games;
  row.EarnedRunAverage = t.earnedRuns / t.games;
}

}  // namespace

void ApplyLeagueFiveValues(EraTables& eras) {
  eras.Rows(kLeague, 1920).HitByPitchRate = 8.6;
  eras.Rows(kLeague, 1921).HitByPitchRate = 8.6;
  // Applying the group stores 250.5 hits for 1920, which no longer passes this test, so a repeated
  // call leaves these rows alone. The 1946 test works the same way, with 263 stored against a
  // limit of 260.
  if (eras.Rows(kLeague, 1920).HitsRate > 255) SetKnownSeasons(eras, 1920, 1922);
  if (eras.Rows(kLeague, 1946).HitsRate < 260) SetKnownSeasons(eras, 1946, 1948);
  // The 1915 row alone decides for all five ranges. Once filled it holds about 251.6 hits, so a
  // second run skips the loop.
  if (eras.Rows(kLeague, 1915).HitsRate < 250) {
    for (const FilledSeasons& f : kFilledSeasons) {
      for (int season = f.first; season <= f.last; ++season) SetFromTotals(eras.Rows(kLeague, season), *f.totals);
    }
  }
  // Must follow the loop, since 1928 and 1939 lie inside filled ranges and the period rates would
  // otherwise replace their own.
  SetFromTotals(eras.Rows(kLeague, 1928), k1928);
  SetFromTotals(eras.Rows(kLeague, 1939), k1939);
}

}  // namespace zephra::store
