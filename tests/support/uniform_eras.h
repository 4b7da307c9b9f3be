#pragma once

#include <cstdint>

#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_tables.h"

namespace zephra::test {

// An era row that holds only its season's games.
inline store::EraRecord SeasonOfGames(int games) {
  store::EraRecord era;
  era.SeasonGames = static_cast<std::int16_t>(games);
  return era;
}

// Every season of the era table's leagues 1..3 holds the same row, and
// every park is neutral.
inline void FillEraAndParks(const store::EraRecord& row) {
  for (int league = 1; league <= 3; ++league) {
    for (int season = store::kFirstEraSeason; season <= store::kLastEraFileSeason; ++season) {
      store::EraTable(league, season) = row;
    }
  }
  for (store::ParkRecord& park : store::Ballparks().Parks) {
    for (auto* factors : {&park.HitFactors, &park.DoubleFactors, &park.TripleFactors, &park.HomeRunFactors}) {
      for (std::uint8_t& f : *factors) f = 100;
    }
  }
}

}  // namespace zephra::test
