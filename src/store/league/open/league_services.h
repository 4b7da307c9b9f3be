#pragma once

#include <filesystem>

// Services of the setup record, the era table and the player file that the
// league opener calls.
namespace zephra::store {

// The setup record's encyclopedia choice, 1..50.
int SetupCurrentEncyclopedia();
void SetSetupCurrentEncyclopedia(int encyclopedia);
// Gives the draft window's options in the setup record their defaults once.
void SetDraftWindowSetupDefaults();
// Games per season of a league (1..20) and season in the era table; 0 when unknown.
int EraSeasonGames(int season, int league);
// Re-derives the bunting, steal-jump, ground/fly and hit-and-run ratings of
// the players of the league folder `folder` (the open league's where none is
// given) when a sample of its player file lacks them.
void CheckDerivedPlayerRatings(const std::filesystem::path& folder);
void CheckDerivedPlayerRatings();

}  // namespace zephra::store
