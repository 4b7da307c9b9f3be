#pragma once

namespace zephra::store {

// The order of a standings table: 1000 x W / (W + L) + W - L, 0 for a team
// without games (one without wins sorts below it).
inline double StandingsSortKey(int wins, int losses) {
  return wins + losses == 0 ? 0.0 : 1000.0 * wins / (wins + losses) + (wins - losses);
}

}  // namespace zephra::store
