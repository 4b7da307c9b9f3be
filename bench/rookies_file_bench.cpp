/*
 * Times picking the rookies out of a large made-up catalog. The catalog is computed from the
 * record index alone, so every run sees the same players, and the result is only held in memory.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tools/data/rookies/rookies_file.h"

namespace zephra::tools::data {
namespace {

constexpr int kCatalogRecords = 100000;
constexpr int kPersons = 16000;
constexpr int kFirstSeason = 1880;
constexpr int kSeasons = 146;

// A catalog of 100,000 seasons in season order: careers of about six
// seasons, one person in three a good hitter.
const std::vector<store::PlayerRecord>& Catalog() {
  // Built on the first call and kept, so later calls return the same records.
  static const std::vector<store::PlayerRecord> catalog = [] {
    std::vector<store::PlayerRecord> records(kCatalogRecords);
    for (int i = 0; i < kCatalogRecords; ++i) {
      store::PlayerRecord& r = records[static_cast<std::size_t>(i)];
      // Spreads the records evenly over 1880 to 2025: record 50,000 gives 1880 + 73 = 1953. The
      // product stays under 15 million, well within an int.
      const int season = kFirstSeason + i * kSeasons / kCatalogRecords;
      // The whole-number division by 6 holds the block of persons for six seasons, then moves it
      // on by 685, about the number of records in a season. Record 50,000, in 1953, has slot 680
      // and block 12, so person 680 + 8220 = 8900.
      const int person = (i % 685) + 685 * ((season - kFirstSeason) / 6) % kPersons;
      r.Season = static_cast<std::int16_t>(season);
      r.FirstName.Set("First" + std::to_string(person % 97));
      r.LastName.Set("Last" + std::to_string(person));
      r.Bats.Set(person % 3 == 0 ? "L" : "R");
      r.Throws.Set("R");
      r.Age = static_cast<std::uint8_t>(14 + i % 21);
      r.SeasonBatting.AB = 450;
      // 170 hits in 450 at-bats is about .378, 110 about .244.
      r.SeasonBatting.H = static_cast<std::int16_t>(person % 3 == 0 ? 170 : 110);
      r.Pitching[1].Outs = 120;
    }
    return records;
  }();
  return catalog;
}

void BM_RookiesFileOfAFullCatalog(benchmark::State& state) {
  for (auto _ : state) {
    int rookies = 0;
    const std::vector<store::PlayerRecord> written = RookieFileRecords(Catalog(), rookies);
    benchmark::DoNotOptimize(written.data());
    state.counters["rookies"] = rookies;
  }
}
BENCHMARK(BM_RookiesFileOfAFullCatalog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::tools::data
