#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ratings/defaults/default_rating_tables.h"
#include "store/records/indexed_array.h"

// The ratings' program-wide tables: the run values of each season's events
// and the values derived for players of the league player table.
namespace zephra::ratings {

// The seasons the run-value table covers; rows before 1900 stay empty.
inline constexpr int kFirstWeightSeason = 1880;
inline constexpr int kLastWeightSeason = 2100;

// The events a season's run values weight, one column each.
enum RunWeightColumn { kWalkWeight = 1, kHitByPitchWeight, kSingleWeight, kDoubleWeight, kTripleWeight, kHomeRunWeight };

struct RunWeightTables {
  // (column, season); filled once at start-up.
  store::Array2<double, kWalkWeight, kHomeRunWeight, kFirstWeightSeason, kLastWeightSeason> SeasonRunWeights;
};

RunWeightTables& RunWeights();

// Values by player number, from 1. A writer makes room for its player
// first; a reader past the end gets std::out_of_range.
struct LeagueValueTables {
  std::vector<std::uint8_t> RatingValues;   // 0..100
  std::vector<std::int16_t> SalaryValues;   // units of 10000
  std::vector<double> WARValues;
  std::vector<double> ProspectValues;       // 0..2500
  std::vector<std::int32_t> ActiveGames;    // team games the player was with his club

  std::uint8_t& LeagueRatingValues(int n) { return RatingValues.at(Index(n)); }
  std::int16_t& LeagueSalaryValues(int n) { return SalaryValues.at(Index(n)); }
  double& LeagueWARValues(int n) { return WARValues.at(Index(n)); }
  double& LeagueProspectValues(int n) { return ProspectValues.at(Index(n)); }
  std::int32_t& LeagueActiveGames(int n) { return ActiveGames.at(Index(n)); }

  // Grows every table to hold player n (n >= 1).
  void MakeRoomFor(int n);

 private:
  static std::size_t Index(int n) { return static_cast<std::size_t>(n) - 1u; }
};

LeagueValueTables& LeagueValues();

DefaultRatingTables& DefaultRatings();

// Puts the ratings' tables back to their state before start-up.
void ResetRatingsState();

}  // namespace zephra::ratings
