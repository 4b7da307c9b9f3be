#pragma once

#include "store/records/players/player_record.h"

// The new season's first day: injuries drawn before it starts and the
// opening-day active rosters.
namespace zephra::teams {

struct ReturnDate {
  int Month = 0;
  int Day = 0;
  bool operator==(const ReturnDate&) const = default;
};

// Draws whether the player starts the season hurt and when he comes back
// (month and day 0 when healthy), his durability deciding how long;
// seasonGames is his era's season length. Every draw comes from RandomInt.
ReturnDate DrawPreSeasonReturn(const store::PlayerRecord& p, int seasonGames);

// Each team player of the league gets a fresh draw.
void CreatePreSeasonInjuries();

// Each team's computer general manager brings its active roster to the
// league's limit; the injured are left off. Turns the rule `ComputerGMOn` on.
void GenerateOpeningDayRosters();

}  // namespace zephra::teams
