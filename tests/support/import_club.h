#pragma once

#include <filesystem>

// A club of another league to import: team 7, "Testville", whose players
// "Import1".."Import6" are numbered 1..6 in that league, as the shipped demo
// league's own first players are, with roster slot 3 empty.
namespace zephra::test {

inline constexpr int kImportClub = 7;
inline constexpr int kImportClubPlayers = 6;
inline constexpr int kImportClubEmptySlot = 3;

// Writes the club into the league folder `folder`.
void WriteImportClub(const std::filesystem::path& folder);

}  // namespace zephra::test
