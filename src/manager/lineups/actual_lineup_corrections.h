#pragma once

#include <span>
#include <string_view>

namespace zephra::manager {

// Corrections to the actual daily lineups of particular team seasons: a
// player the records leave out of his team's lineup is put back at a fixed
// infield position.
struct ActualLineupCorrection {
  std::string_view City;     // the team's city, trimmed
  bool CityPrefixOnly;       // compare only the first seven characters of the city
  int Season;
  int Slot;                  // the player's roster slot
  std::string_view LastName; // his last name, trimmed; empty: any player in the slot
  int Position;
  int FallbackPosition;      // taken when Position is held; 0 none
  bool LeadoffOnly;          // he may only lead off
};

std::span<const ActualLineupCorrection> ActualLineupCorrections();

// Puts each corrected player of the side's team season who is missing from
// batting spots 1..9 into the first empty spot at his position, provided
// spot 1 or 2 is filled.
void ApplyActualLineupCorrections(int side, int team);

}  // namespace zephra::manager
