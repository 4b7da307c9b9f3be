#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "store/records/players/player_record.h"

// The pool load's per-player steps, each on the record it is given.
namespace zephra::teams {

// Above this many player records the pool load leaves out the corrections,
// the durability pass and the namesake merge, which keeps a large
// historical database quick to open as a pool.
inline constexpr int kPoolRepairLimit = 3000;

// Earned runs per nine innings of his pitching line of `statSet`, shown to
// two decimals; 0 without an out recorded.
double PoolRunAverage(const store::PlayerRecord& p, int statSet);

// 0..10: how far the runs his opponents' lines of `statSet` predict exceed
// `runAverage`; 0 when the run average is 0.
std::uint8_t PoolClutchRating(const store::PlayerRecord& p, int statSet, double runAverage);

// A player number with his record as it is to be written.
using PlayerWrite = std::pair<long, store::PlayerRecord>;

// Every free agent without a real park (a combined record) is available all
// year; one with two or more namesakes (other records of the same trimmed
// first and last name) takes the park and league of the namesake with the
// most games and their fielding ranges and ratings weighted by games. The
// merged records, as merged, are returned for writing.
std::vector<PlayerWrite> MergeNamesakes(std::vector<store::PlayerRecord>& players, int count);

}  // namespace zephra::teams
