#pragma once

#include <string>
#include <vector>

#include "store/records/players/player_record.h"

namespace zephra::teams {

// Known faults of imported player data that the pool load mends. They are
// data, not rules: the table is empty unless a league's data needs it.
struct PoolCorrections {
  // Players of `Season` whose home park's name begins with `FromWord` move
  // to the last park 1..700 whose trimmed name begins with `ToWord`.
  struct ParkMove {
    int Season = 0;
    std::string FromWord;
    std::string ToWord;
  };
  // A change to the player named `FullName` ("First Last") of `Season`.
  struct PlayerFix {
    std::string FullName;
    int Season = 0;
    void (*Apply)(store::PlayerRecord& player) = nullptr;
  };
  std::vector<ParkMove> ParkMoves;
  std::vector<PlayerFix> PlayerFixes;
};

PoolCorrections& PoolCorrectionTable();

}  // namespace zephra::teams
