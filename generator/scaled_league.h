#pragma once

#include "generator/demo_league.h"
#include "store/records/league/era_record.h"

// The demo league at any size: two leagues of equal divisions, numbered so
// that the store's rule places each team (league 1's divisions hold teams
// 1.., 11.., 21.., 31..; league 2's 41.., 51.., 61.., 71..), with a
// balanced schedule of the asked length in series of about three games.
namespace zephra::generator {

struct ScaledLeagueSize {
  int TeamsPerLeague = 0;      // 2..40
  int DivisionsPerLeague = 0;  // 1..4, each of the same size, at most ten teams
  int SeasonGames = 0;         // games of every team
};

// Two leagues of three divisions of five, 162 games each: 2,430 games.
inline constexpr ScaledLeagueSize kThirtyTeamLeague{15, 3, 162};

// The league of `size`. Its first eight teams of each league are the
// shipped demo league's, the others invented alike; it has no free agents. Throws
// std::invalid_argument for a size outside the limits above or a season
// length no equal split over the opponents gives.
DemoLeagueShape ScaledDemoLeague(const ScaledLeagueSize& size, const store::EraRecord& league1Era,
                                 const store::EraRecord& league2Era);

}  // namespace zephra::generator
