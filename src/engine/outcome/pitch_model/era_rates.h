#pragma once

#include "store/records/league/era_record.h"

// The quantities of an era row: the pitch-count ones from its walks W and
// strikeouts K per 1000 at-bats, and its rate of errors.
namespace zephra::engine {

// Plate appearances per 1000 at-bats: 1018 + 1.1 W.
inline double EraPlateAppearances(const store::EraRecord& era) { return 1018 + 1.1 * era.WalkRate; }

// Pitches per plate appearance.
inline double EraPitchesPerPA(const store::EraRecord& era) {
  const double k = era.StrikeoutRate;
  return (3.3 * (1018 - k) + 5.5 * era.WalkRate + 4.8 * k) / EraPlateAppearances(era);
}

// Share of plate appearances that end with a ball in play.
inline double EraInPlayRate(const store::EraRecord& era) {
  return (1018 - era.StrikeoutRate) / EraPlateAppearances(era);
}

// Strikeouts per walk.
inline double EraStrikeoutWalkRatio(const store::EraRecord& era) { return era.StrikeoutRate / (era.WalkRate + 1); }

// Errors per ball put in play: the errors per 1000 at-bats over the at-bats
// that end in neither a hit nor a strikeout; 0 for a row without them, so
// callers can tell an empty row before dividing by it.
inline double EraErrorRate(const store::EraRecord& era) {
  const double inPlay = 1000 - era.HitsRate - era.StrikeoutRate;
  return inPlay > 0 ? era.ErrorRate / inPlay : 0;
}

// A player's ratio to the league's; a league ratio of 0 counts as a player
// at the league's level, so an era row without strikeouts or walks divides
// by nothing.
inline double RatioToLeague(double player, double league) { return league != 0 ? player / league : 1; }

}  // namespace zephra::engine
