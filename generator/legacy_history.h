#pragma once

#include <filesystem>

#include "store/records/league/era_record.h"

// The program's file of historical player seasons, invented: what the legacy
// roll draws rookies and later seasons from until a real one is shipped.
namespace zephra::generator {

inline constexpr int kFirstHistorySeason = 2014;
inline constexpr int kLastHistorySeason = 2025;
// The season the demo league's roll adds; it gets a full draft class.
inline constexpr int kFullRookieClassSeason = 2020;
inline constexpr int kFullRookieClass = 170;

// Writes the file whole: seasons in order, each a class of rookies (their
// first season tagged "R") and of veterans, drawn around `era`.
void WriteLegacyHistory(const std::filesystem::path& file, const store::EraRecord& era);

}  // namespace zephra::generator
