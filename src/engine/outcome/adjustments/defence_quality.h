#pragma once

#include <cstdint>
#include <vector>

#include "store/records/indexed_array.h"

namespace zephra::engine {

// Sets LineupKind: "PRO" when the fielders at positions 2..9 share the
// pitcher's real home park and season, else "DRAFT".
void SetLineupKind();

// Hits for the quality of the defence behind the pitcher: the real team's
// own defence taken out (one real team), the nine on the field put in, the
// league mix of the lineups and fielders out of position.
void ApplyDefenceBehindPitcher();

// One player's rounded share of his real games at one position, as the real
// team's own defence weighs it, whole and for a player playing hurt.
struct RealDefenceShare {
  int Slot = 0;
  int Position = 0;
  double Games = 0;
  double HurtGames = 0;
};

// The real team's defence of a side in a game's own pitches, roster order:
// the shares come from the players' real seasons, which nothing changes in a
// game, so they are worked out at the side's first pitch; the hurt flags and
// fielding values they are weighted by are read at every pitch.
struct RealDefenceShares {
  bool Built = false;
  std::int32_t Team = 0;
  double Games = 0;  // the sum of the unrounded shares
  std::vector<RealDefenceShare> Shares;
};

using RealDefenceTables = store::Array1<RealDefenceShares, 1, 2>;
RealDefenceTables& KeptRealDefence();

// A new game's sides: their shares are worked out again.
void ForgetRealTeamDefence();

}  // namespace zephra::engine
