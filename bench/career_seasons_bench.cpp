/*
 * Times the building of season tables and peaks for the first 5,000 of 20,000 made-up persons. The
 * inputs are held in memory, keyed by person, and shared by all rounds; one career object and one
 * peak object are reused from person to person.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "tools/data/careers/career_inputs.h"
#include "tools/data/careers/career_seasons.h"
#include "tools/data/careers/slice_peak.h"

namespace zephra::tools::data {
namespace {

constexpr int kPersons = 20000;
// Must not exceed kPersons, since the timed loop indexes People up to this count.
constexpr int kBuilt = 5000;
constexpr int kBattingRows = 129500;
constexpr int kPitchingRows = 65000;
constexpr int kFieldingRows = 190000;
constexpr int kOutfieldRows = 60000;
constexpr int kCatalogRecords = 100000;

std::string Key(int person) { return "p" + std::to_string(person); }

// Full-size statistics rows spread over 20,000 persons' careers, and a
// catalog of 100,000 records for the park lookups.
const CareerInputs& Inputs() {
  // Built on the first call and then kept, so the library's repeated runs of the benchmark do not
  // pay for it again.
  static const CareerInputs inputs = [] {
    CareerInputs in;
    for (int p = 0; p < kPersons; ++p) {
      PersonLine person;
      person.Key = Key(p);
      person.Last = "Last" + std::to_string(p);
      person.First = "First";
      person.Bats = p % 3 == 0 ? "L" : "R";
      person.Throws = "R";
      in.People.push_back(person);
    }
    for (int i = 0; i < kBattingRows; ++i) {
      BattingRow b;
      b.G = 120, b.AB = 450, b.H = 130, b.Doubles = 25, b.Triples = 4, b.HR = 12, b.BB = 50, b.K = 80, b.SB = 8;
      // Person 5 gets rows 5, 20005, 40005 and so on, which fall in 1901, 1905, 1909 up to 1925:
      // one row a year, four years apart, always in the same league.
      in.Batting[Key(i % kPersons)].push_back({1900 + (i / kPersons) * 4 + i % 4, i % 2 ? "AL" : "NL", b});
    }
    for (int i = 0; i < kPitchingRows; ++i) {
      PitchingRow p;
      p.G = 30, p.GS = 25, p.Outs = 540, p.H = 170, p.ER = 70, p.HR = 15, p.BB = 55, p.K = 120;
      // Years here are neither ordered nor unique: person 5 gets 1925, 1945, 1965 and 1925 again.
      in.Pitching[Key(i % kPersons)].push_back({1920 + i % 60, "NL", p});
    }
    for (int i = 0; i < kFieldingRows; ++i) {
      const char* codes[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "OF"};
      // Since 20,000 divides by both 100 and 10, a person's rows share one year and one position:
      // person 5 has ten rows at SS in 1905.
      in.Fielding[Key(i % kPersons)].push_back({1900 + i % 100, "NL", {codes[i % 10], 100, 200, 50, 5, 10, 2}});
    }
    for (int i = 0; i < kOutfieldRows; ++i) in.OutfieldGames[Key(i % kPersons)].push_back({1900 + i % 54, 50, 40, 30});
    in.Catalog.resize(kCatalogRecords);
    for (int i = 0; i < kCatalogRecords; ++i) {
      // Multiplying before dividing spreads the records evenly over the seasons 1880 to 2024.
      in.Catalog[static_cast<std::size_t>(i)].Season = static_cast<std::int16_t>(1880 + i * 145 / kCatalogRecords);
      in.Catalog[static_cast<std::size_t>(i)].LastName.Set("Last" + std::to_string(i % kPersons));
      in.Catalog[static_cast<std::size_t>(i)].HomePark = static_cast<std::int16_t>(1 + i % 50);
    }
    // Comes last, once the catalog is filled.
    IndexCatalog(in);
    return in;
  }();
  return inputs;
}

// The season tables and totals of 5,000 persons, then their peaks.
void BM_CareerSeasonTables(benchmark::State& state) {
  const CareerInputs& inputs = Inputs();
  CareerSeasons career;
  SlicePeak peak;
  for (auto _ : state) {
    for (int p = 0; p < kBuilt; ++p) {
      BuildRetiredPeak(inputs, inputs.People[static_cast<std::size_t>(p)], 2025, career, peak);
      benchmark::DoNotOptimize(peak.Slice.SeasonBatting.AB);
    }
  }
  state.SetItemsProcessed(state.iterations() * kBuilt);
}
BENCHMARK(BM_CareerSeasonTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::tools::data
