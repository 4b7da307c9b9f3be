#pragma once

// Upkeep of the manager record that the team loader runs for `CurrentTeam`.
namespace zephra::store {

// Sets how early the manager pinch-runs (tendency 9) from the team's base
// stealing and runner specialists, stamps it and writes both manager records.
void SetPinchRunTendency();

// Moves the team's current date: to its first scheduled game when the
// manager settings are of another season, and to the day after its latest
// played game once it has played, which also becomes the screens' date.
void UpdateManagerSeasonDate();

}  // namespace zephra::store
