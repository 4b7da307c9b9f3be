#pragma once

#include <filesystem>

// Upkeep of the manager record that the team loader runs for `CurrentTeam`.
namespace zephra::store {

// Sets how early the manager pinch-runs (tendency 9) from the team's base
// stealing and runner specialists, stamps it and writes both manager records
// into the league folder `folder` the team is loaded from.
void SetPinchRunTendency(const std::filesystem::path& folder);

// Moves the team's current date: to its first scheduled game when the
// manager settings are of another season, and to the day after its latest
// played game of the league in `folder` once it has played, which also
// becomes the screens' date.
void UpdateManagerSeasonDate(const std::filesystem::path& folder);

}  // namespace zephra::store
