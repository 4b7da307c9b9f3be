/*
 * Times the peak-building steps of a slice run over made-up careers held wholly in memory.
 * Inputs() builds the people, their season rows and an indexed catalog on its first call and hands
 * back the same constant object afterwards, so the benchmark's repeated runs share it. The timed
 * loop then takes each person through BuildRetiredPeak, CompleteSlice and RateSlice in that order,
 * with the career and peak filled by the first step feeding the later ones.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "store/records/players/player_record2.h"
#include "tools/data/careers/career_inputs.h"
#include "tools/data/careers/career_seasons.h"
#include "tools/data/careers/slice_peak.h"
#include "tools/data/slices/slice_completion.h"
#include "tools/data/slices/slice_ratings.h"

namespace zephra::tools::data {
namespace {

constexpr int kPersons = 2000;
constexpr int kSeasonsEach = 12;
constexpr int kCatalogRecords = 100000;

std::string Key(int person) { return "p" + std::to_string(person); }

// Last names that differ from their first letters on, as real ones do.
std::string LastName(int n) {
  // Three letters come from n in base 26, lowest digit first, and what is left of n becomes the
  // number at the end. For n = 27 the digits are 1, 1, 0, giving "Bbason0". The names used here
  // stay below 10,000, so that number is 0 and the letters alone tell them apart.
  std::string name;
  for (int i = 0; i < 3; ++i, n /= 26) name += static_cast<char>((i == 0 ? 'A' : 'a') + n % 26);
  return name + "son" + std::to_string(n);
}

// 2,000 finished careers of twelve seasons each and a catalog of 100,000
// records, one in five of them the persons' own.
const CareerInputs& Inputs() {
  static const CareerInputs inputs = [] {
    CareerInputs in;
    for (int p = 0; p < kPersons; ++p) {
      PersonLine person;
      person.Key = Key(p);
      person.Last = LastName(p);
      person.First = "First";
      person.Bats = p % 3 == 0 ? "L" : "R";
      person.Throws = "R";
      person.BirthYear = 1900 + p % 80;
      in.People.push_back(person);
      // The first season falls twenty years after the birth year, so the twelve seasons cover ages
      // 20 to 31. The latest career runs from 1999 to 2010, before the 2025 passed to
      // BuildRetiredPeak.
      const int first = 1920 + p % 80;
      for (int s = first; s < first + kSeasonsEach; ++s) {
        BattingRow b;
        b.G = 140, b.AB = 500, b.H = 140, b.Doubles = 25, b.Triples = 4, b.HR = 15, b.BB = 55, b.K = 80, b.SB = 9;
        in.Batting[Key(p)].push_back({s, "NL", b});
        in.Fielding[Key(p)].push_back({s, "NL", {p % 2 ? "SS" : "CF", 140, 250, 300, 15, 40, 0}});
      }
    }
    in.Catalog.resize(kCatalogRecords);
    for (int i = 0; i < kCatalogRecords; ++i) {
      store::PlayerRecord& r = in.Catalog[static_cast<std::size_t>(i)];
      // Multiplying before dividing spreads the records evenly from 1920 to 2011; the largest
      // product, 99,999 * 92, still fits an int.
      r.Season = static_cast<std::int16_t>(1920 + i * 92 / kCatalogRecords);
      r.FirstName.Set("First");
      // Names repeat every 10,000 records and the first 2,000 of each round match LastName(p) of a
      // person, so each person's name turns up ten times, about nine seasons apart.
      r.LastName.Set(LastName(i % (5 * kPersons)));
      r.OriginalTeam.Set("NYA");
      r.Fielding(6, 1).G = 140;
      r.Range[6] = static_cast<std::uint8_t>(1 + i % 9);
    }
    // Indexing comes last, once every record has its name and season.
    IndexCatalog(in);
    return in;
  }();
  return inputs;
}

// Each person's peak averaged, completed and rated, as the slice run does.
void BM_SliceRun2000Persons(benchmark::State& state) {
  // Fetched before the loop so that building the inputs stays out of the timing.
  const CareerInputs& inputs = Inputs();
  CareerSeasons career;
  SlicePeak peak;
  store::PlayerRecord2 extended;
  for (auto _ : state) {
    for (int p = 0; p < kPersons; ++p) {
      const PersonLine& person = inputs.People[static_cast<std::size_t>(p)];
      // The same career and peak objects serve every person; when no peak is built, the two later
      // steps are skipped.
      if (!BuildRetiredPeak(inputs, person, 2025, career, peak)) continue;
      CompleteSlice(inputs, career, person, peak, extended);
      RateSlice(inputs, person, peak);
      benchmark::DoNotOptimize(peak.Slice.Range[6]);
    }
  }
  // Counts every person offered, including those skipped for want of a peak.
  state.SetItemsProcessed(state.iterations() * kPersons);
}
BENCHMARK(BM_SliceRun2000Persons)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::tools::data
