#pragma once

#include "store/league/league_tables.h"

namespace zephra::test {

// The open league's pause rules cleared but for `hits` hits in a game, with
// every team a pause team.
inline void PauseOnHitsOnly(int hits) {
  store::LeagueRulesRecord& r = store::League().LeagueRules;
  r.PauseTriplePlay = r.PauseNoHitter = r.SkipPausesInBlowouts = r.PauseGameHR = r.PauseGameSB = 0;
  r.PauseHittingStreak = r.PauseGamePitcherK = r.PauseNoHitterInning = r.GameOverScoreWithin = 0;
  r.PauseCGShutout = r.PauseGrandSlam = r.PauseFight = r.PauseInjury = r.PauseEjection = 0;
  r.PauseScoreWithin = {};
  r.BatterMilestonePauses = {};
  r.PitcherMilestonePauses = {};
  r.PauseGameHits = static_cast<std::uint8_t>(hits);
  for (auto& flag : r.PauseTeamFlags) flag = 255;
}

}  // namespace zephra::test
