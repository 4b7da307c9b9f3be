/*
 * Times PickGreatestSeasons on a catalog built once before the loop, its entries worked out from
 * their index alone so that every run ranks the same data.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tools/data/greatest/greatest_picks.h"

namespace zephra::tools::data {
namespace {

constexpr int kCatalogRecords = 100000;
constexpr int kPersons = 16000;
constexpr int kFirstSeason = 1880;
constexpr int kSeasons = 146;

// 100,000 catalog seasons in season order, careers of about six seasons,
// every role and a spread of scores.
std::vector<SeasonEntry> Entries() {
  std::vector<SeasonEntry> entries(kCatalogRecords);
  for (int i = 0; i < kCatalogRecords; ++i) {
    SeasonEntry& e = entries[static_cast<std::size_t>(i)];
    const int season = kFirstSeason + i * kSeasons / kCatalogRecords;
    // A season holds about 685 entries, so i % 685 gives a person about one entry a season, and
    // the second term moves on to another block of persons every six seasons. Entry 5,000 is of
    // 1887, block 1, with 5,000 % 685 = 205, so person 890.
    const int person = (i % 685) + 685 * ((season - kFirstSeason) / 6) % kPersons;
    e.Season = static_cast<std::int16_t>(season);
    e.Role = static_cast<std::int8_t>(i % 11);
    e.Score = static_cast<std::int16_t>((i * 7919) % 10000);
    e.Key = "RRFirst" + std::to_string(person % 97) + "Last" + std::to_string(person);
  }
  return entries;
}

void BM_GreatestPicksOfAFullCatalog(benchmark::State& state) {
  const std::vector<SeasonEntry> catalog = Entries();
  for (auto _ : state) {
    // The copy is made inside the timed loop, so its cost is part of the result.
    std::vector<SeasonEntry> entries = catalog;
    const std::vector<std::size_t> picks = PickGreatestSeasons(entries, kGreatestQuotas);
    benchmark::DoNotOptimize(picks.data());
    state.counters["picks"] = static_cast<double>(picks.size());
  }
}
BENCHMARK(BM_GreatestPicksOfAFullCatalog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::tools::data
