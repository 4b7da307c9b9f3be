#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "store/records/players/career_record.h"
#include "store/records/players/player_record.h"

// An encyclopedia's career file and the careers of the league's players in it.
namespace zephra::store {

// More careers than this are never read, so a damaged file cannot exhaust memory.
inline constexpr int kMaxCareerRecords = 35000;
// The encyclopedia's own readers and its build hold this many.
inline constexpr int kMaxEncyclopediaCareers = 100000;

// Careers 1..count of the file (its length over 1200, rounded; at most
// maxRecords); element 0 is career 1. A missing file holds none.
std::vector<CareerRecord> ReadCareerFile(const std::filesystem::path& path, int maxRecords = kMaxCareerRecords);

// Replaces the file with the careers as records 1..n, each at the start of
// its 1200-byte slot; the file ends where the last career's bytes end, as
// an emptied file written record by record does.
void WriteCareerFile(const std::filesystem::path& path, std::span<const CareerRecord> careers);

// A career copied for a player, as the readers keep it: a career of the
// older layout gets its marks, with the counters and seasons it never held cleared.
void TidyCareerCopy(CareerRecord& career);

// CareerTotals for the league's players (element 0 is player 1): at each
// player's number the first career that is his, tidied: not a playoff
// career, no team code, the same first and last names in any case, the
// same bats and throws, and a birth year within 2 of his season less his
// age. An empty career for the rest and for players born before 1880.
// Returns per player (element 0 is player 1) the index of his career in
// `careers`, -1 for none.
std::vector<int> MatchCareerTotals(std::span<const PlayerRecord> players, std::span<const CareerRecord> careers);

}  // namespace zephra::store
