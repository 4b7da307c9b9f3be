#pragma once

#include "ratings/corrections/player_keys.h"
#include "ratings/corrections/row_engine.h"

namespace zephra::store {
struct PlayerRecord;
struct PlayerRecord2;
struct TeamRecord;
}  // namespace zephra::store

// The player the correction passes work on: the one at the cursors, with
// his keys, the club being loaded and the team of his side.
namespace zephra::ratings {

struct CorrectedPlayer {
  store::PlayerRecord& Player;
  store::PlayerRecord2& Extended;
  PlayerKeys Keys;
  CorrectionTarget Target;

  CorrectedPlayer(store::PlayerRecord& player, store::PlayerRecord2& extended, store::TeamRecord* club,
                  const store::TeamRecord* sideClub)
      : Player(player), Extended(extended), Keys(player), Target{player, extended, club, Keys, sideClub} {}
  CorrectedPlayer(const CorrectedPlayer&) = delete;
  CorrectedPlayer& operator=(const CorrectedPlayer&) = delete;
};

// `CurrentTeam` when it is a team number, else none.
store::TeamRecord* ClubBeingLoaded();

// The player at (`CurrentSide`, `PlayerSlot`).
CorrectedPlayer AtCursors();

}  // namespace zephra::ratings
