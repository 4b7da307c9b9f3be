#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"

namespace zephra::store {

inline constexpr char kEraFile[] = "Baseball-Era.dat";
inline constexpr int kEraRecordLength = 300;

// The seasons and leagues the era file holds; memory reaches further.
inline constexpr int kFirstEraSeason = 1876;
inline constexpr int kLastEraFileSeason = 2100;
inline constexpr int kLastEraSeason = 2500;
inline constexpr int kEraLeagues = 20;
inline constexpr int kEraFileRecords = (kLastEraFileSeason - kFirstEraSeason + 1) * kEraLeagues;

// League-wide averages of one league in one season; rates are per 1000 at-bats.
struct EraRecord {
  FixedText<30> EraName;
  std::int16_t SeasonGames = 0;
  SpareBytes<8> SpareValue1;
  double HitsRate = 0;
  double DoublesRate = 0;
  double TriplesRate = 0;
  double HomeRunRate = 0;
  double WalkRate = 0;
  double StrikeoutRate = 0;
  double HitByPitchRate = 0;
  double SacrificeHitRate = 0;
  double SacrificeFlyRate = 0;
  double StolenBaseRate = 0;
  double DoublePlayRate = 0;
  double ErrorRate = 0;
  double RunsPerGame = 0;
  double EarnedRunAverage = 0;
  double LeagueAverage = 0;
  double LeagueOnBase = 0;
  double LeagueSlugging = 0;
  SpareBytes<8> SpareValue2;
  SpareBytes<2> SpareWord;
  double SinglesRate = 0;
};

template <class Io>
void Fields(Io& io, EraRecord& r) {
  io(r.EraName, r.SeasonGames, r.SpareValue1, r.HitsRate, r.DoublesRate, r.TriplesRate, r.HomeRunRate,
     r.WalkRate, r.StrikeoutRate, r.HitByPitchRate, r.SacrificeHitRate, r.SacrificeFlyRate, r.StolenBaseRate,
     r.DoublePlayRate, r.ErrorRate, r.RunsPerGame, r.EarnedRunAverage, r.LeagueAverage, r.LeagueOnBase,
     r.LeagueSlugging, r.SpareValue2, r.SpareWord, r.SinglesRate);
}

// The record of a league's season in the era file: seasons outer, leagues
// inner, counting from 1.
constexpr long EraRecordNumber(int season, int league) {
  return static_cast<long>(season - kFirstEraSeason) * kEraLeagues + league;
}

}  // namespace zephra::store
