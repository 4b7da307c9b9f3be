#pragma once

#include "store/records/era_record.h"

// The pitch-count quantities of an era row, from its walks W and strikeouts
// K per 1000 at-bats.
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

// A player's ratio to the league's; a league ratio of 0 counts as a player
// at the league's level, so an era row without strikeouts or walks divides
// by nothing.
inline double RatioToLeague(double player, double league) { return league != 0 ? player / league : 1; }

}  // namespace zephra::engine
