/*
 * Gives each ballpark an id from the research database's park list, then copies one season's hit
 * factors, capacities and infield error factors into the records with that id. The id array,
 * indexed by park number, joins the two halves: LoadResearchParkId fills it and the loops of
 * UpdateParksFromResearch look parks up by it. The remaining files are read in full into plain row
 * lists before a record is touched. Factors go in before errors, because the error step tests the
 * last year that the factor step sets.
 */
#include "tools/data/research/park_tool.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/numbers.h"
#include "store/eras_parks/park_loader.h"
#include "store/eras_parks/park_tables.h"
#include "store/setup/edition.h"
#include "tools/data/kit/csv_rows.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace {

using store::ParkRecord;

struct ListedPark {
  std::string Id, Name, City;
  int FirstYear = 0;
};

std::string Trim(std::string_view text) { return std::string(platform::Trimmed(text)); }

// The lines after the check dereference `rows`, so this relies on StopUnread not returning.
CsvRows OpenParkFile(const std::string& name, int items) {
  const std::filesystem::path file = ResearchParkFolder() / name;
  std::optional<CsvRows> rows = CsvRows::Open(file, items);
  if (!rows) StopUnread(file);
  rows->SkipHeader();
  // `*rows` is no plain local name, so without the move the return would try to copy the reader.
  return std::move(*rows);
}

// A list row's year: its first four characters, no earlier than the first factor season.
int ListYear(const std::string& item) {
  // MatchPark compares this year with the record's FirstYear for equality, so an older park fits
  // by year only if its record carries the first factor season too.
  return std::max(store::kFirstFactorSeason, static_cast<int>(store::Val(Trim(item).substr(0, 4))));
}

std::vector<ListedPark> ReadParkList() {
  CsvRows rows = OpenParkFile(ResearchParkListFile(), 13);
  // The rows stay in file order, which decides between several candidates in MatchPark.
  std::vector<ListedPark> list;
  while (rows.Next()) list.push_back({Trim(rows.Item(1)), Trim(rows.Item(2)), Trim(rows.Item(3)), ListYear(rows.Item(5))});
  return list;
}

// The stock parks: 1..200 and 701..1000.
template <class Visit>
void ForEachStockPark(Visit visit) {
  for (int p = 1; p <= store::kParkCount; ++p) {
    if (!store::ParkFileRecordOf(p).UserFile) visit(p, store::Parks(p));
  }
}

// A name shorter than `letters` does not match, even when both are equal: "Shea" and "Shea" fail
// at six letters.
bool SamePrefix(const std::string& a, const std::string& b, std::size_t letters) {
  return a.size() >= letters && b.size() >= letters && a.compare(0, letters, b, 0, letters) == 0;
}

// A park the list names otherwise: both names begin alike, seven letters
// for the Chicago parks, six for the others.
bool PairedByName(const ParkRecord& park, const std::string& name, const ListedPark& row) {
  if (SamePrefix(name, row.Name, 6)) return true;
  return Trim(park.ParkCity.Str()).starts_with("Chicago") && row.City == "Chicago" && SamePrefix(name, row.Name, 7);
}

// Tries three tests from strict to loose and gives "" when none fits. The city test asks only that
// the park's city begin with the list's, so "Boston, MA" fits "Boston".
std::string MatchPark(const ParkRecord& park, const std::vector<ListedPark>& list) {
  const std::string name = Trim(park.ParkName.Str());
  const std::string city = Trim(park.ParkCity.Str());
  const auto inCity = [&city](const ListedPark& row) { return city.starts_with(row.City); };
  std::string id;
  // This loop runs to the end, so the last exact match wins; the two loops below return their
  // first.
  for (const ListedPark& row : list) {
    if (inCity(row) && row.Name == name && row.FirstYear == park.FirstYear) id = row.Id;
  }
  if (!id.empty()) return id;
  // City and first year without the name: finds a park the list carries under another name.
  for (const ListedPark& row : list) {
    if (inCity(row) && row.FirstYear == park.FirstYear) return row.Id;
  }
  for (const ListedPark& row : list) {
    if (PairedByName(park, name, row)) return row.Id;
  }
  return {};
}

struct FactorRow {
  std::string Id;
  std::array<std::uint8_t, 8> Factors;  // hits, doubles, triples, home runs; left then right
};

struct CapacityRow {
  std::string Id;
  int Year = 0;
  std::int32_t Capacity = 0;
};

struct ErrorRow {
  std::string Id;
  std::uint8_t Factor = 100;
};

std::vector<FactorRow> ReadFactorRows(int season) {
  CsvRows rows = OpenParkFile(ResearchParkUpdateFile(season), 12);
  std::vector<FactorRow> read;
  while (rows.Next()) {
    // A row whose fourth item is 20 or less is dropped, and its park keeps the factors and last
    // year it had.
    if (static_cast<int>(rows.Number(1)) != season || rows.Number(4) <= 20) continue;
    FactorRow row{Trim(rows.Item(2)), {}};
    // Items 5 to 12 are the eight factors in the order of FactorRow.
    for (int i = 0; i < 8; ++i) {
      // The clamp comes before the cast because a byte ends at 255: 310 is stored as 250 instead
      // of wrapping round.
      row.Factors[static_cast<std::size_t>(i)] =
          static_cast<std::uint8_t>(std::clamp(store::RoundHalfEven(rows.Number(5 + i)), std::int64_t{25}, std::int64_t{250}));
    }
    read.push_back(std::move(row));
  }
  return read;
}

// Rows of every year are kept; the caller picks the latest for each park.
std::vector<CapacityRow> ReadCapacityRows() {
  CsvRows rows = OpenParkFile(ResearchParkConfigurationFile(), 26);
  std::vector<CapacityRow> read;
  while (rows.Next()) {
    read.push_back({Trim(rows.Item(1)), static_cast<int>(rows.Number(3)),
                    static_cast<std::int32_t>(store::RoundHalfEven(rows.Number(4)))});
  }
  return read;
}

// 100 and seven points for each error above the average, at most 25 either way.
std::uint8_t InfieldErrorFactor(double errors) {
  // Halves round up: 1.5 errors give 10.5, then 11, so a factor of 111; -4 gives -28, held at -25,
  // so 75.
  const int v = std::clamp(static_cast<int>(std::floor(errors * 7 + 0.5)), -25, 25);
  return static_cast<std::uint8_t>(100 + v);
}

// The rows' own year is not checked; the season is chosen by the file name alone.
std::vector<ErrorRow> ReadErrorRows(int season) {
  CsvRows rows = OpenParkFile(ResearchParkErrorsFile(season), 11);
  std::vector<ErrorRow> read;
  while (rows.Next()) read.push_back({Trim(rows.Item(2)), InfieldErrorFactor(rows.Number(10))});
  return read;
}

}  // namespace

std::filesystem::path ResearchParkFolder() { return InputFolder(InputSet::ResearchDatabase) / "Parks"; }
std::string ResearchParkListFile() { return "Park List.csv"; }
std::string ResearchParkUpdateFile(int season) { return "Park Update " + std::to_string(season) + ".csv"; }
std::string ResearchParkConfigurationFile() { return "Park Configurations.csv"; }
std::string ResearchParkErrorsFile(int season) { return "Park Errors " + std::to_string(season) + ".csv"; }

ResearchParkIds LoadResearchParkId() {
  const std::vector<ListedPark> list = ReadParkList();
  ResearchParkIds ids;
  ForEachStockPark([&](int p, const ParkRecord& park) {
    const std::string name = platform::TrimmedUpper(park.ParkName.Str());
    // These placeholder names keep an empty id; otherwise the city and year test could give them a
    // real park's.
    if (name != "NO NAME" && name != "NEUTRAL PARK") ids[static_cast<std::size_t>(p)] = MatchPark(park, list);
  });
  constexpr std::string_view kCopy = " - A";
  // Runs after the stock parks are matched, since a copy reads its original's finished id. An id
  // found here replaces one the copy got by its own name.
  for (int p = 1; p <= store::kParkCount; ++p) {
    const std::string name = Trim(store::Parks(p).ParkName.Str());
    if (!name.ends_with(kCopy)) continue;
    const std::string original = name.substr(0, name.size() - kCopy.size());
    for (int q = 1; q <= store::kParkCount; ++q) {
      if (q == p || Trim(store::Parks(q).ParkName.Str()) != original) continue;
      const std::string& matched = ids[static_cast<std::size_t>(q)];
      // The stored id is the one UpdateParksFromResearch wrote into the record on an earlier run.
      ids[static_cast<std::size_t>(p)] = matched.empty() ? Trim(store::Parks(q).ParkDataSetId.Str()) : matched;
    }
  }
  return ids;
}

void UpdateParksFromResearch(platform::Talk& talk) {
  const int season = store::EditionYear - 1;
  store::LoadParks();
  ResearchParkIds ids = LoadResearchParkId();
  // All three files are read before the first change below, so a stop here leaves the parks as
  // loaded.
  const std::vector<FactorRow> factors = ReadFactorRows(season);
  const std::vector<CapacityRow> capacities = ReadCapacityRows();
  const std::vector<ErrorRow> errors = ReadErrorRows(season);
  const auto idOf = [&ids](int p) -> const std::string& { return ids[static_cast<std::size_t>(p)]; };

  for (const FactorRow& row : factors) {
    ForEachStockPark([&](int p, ParkRecord& park) {
      // The empty test matters: a row without an id would otherwise equal every unmatched park.
      if (row.Id.empty() || row.Id != idOf(p)) return;
      park.LastYear = static_cast<std::int16_t>(season);
      store::HandFactors* tables[] = {&park.HitFactors, &park.DoubleFactors, &park.TripleFactors, &park.HomeRunFactors};
      for (int t = 0; t < 4; ++t) {
        // Left and right lie side by side: home runs (t = 3) against hand 2 are at 2 * 3 + 2 - 1 =
        // 7, the last of the eight.
        for (int hand = 1; hand <= 2; ++hand) {
          (*tables[t])(season, hand) = row.Factors[static_cast<std::size_t>(2 * t + hand - 1)];
        }
      }
    });
  }
  // The year of the capacity each park holds so far, so the file may be in any order: rows of
  // 1998, 2010 and 2004 leave the one of 2010. Of two rows for the same year the later wins.
  std::array<int, store::kParkCount + 1> yearApplied{};
  for (const CapacityRow& row : capacities) {
    // Park 1 is left out. User-file parks are not skipped here, so a copy among them that took its
    // original's id gets the capacity too.
    for (int p = 2; p <= store::kParkCount; ++p) {
      if (row.Id.empty() || row.Id != idOf(p) || row.Year < yearApplied[static_cast<std::size_t>(p)]) continue;
      store::Parks(p).Capacity = row.Capacity;
      yearApplied[static_cast<std::size_t>(p)] = row.Year;
    }
  }
  for (const ErrorRow& row : errors) {
    ForEachStockPark([&](int p, ParkRecord& park) {
      // Only a park whose last year is this season takes an error factor, which is why the factor
      // rows are applied first.
      if (!row.Id.empty() && row.Id == idOf(p) && park.LastYear == season) park.InfieldErrorFactors[season] = row.Factor;
    });
  }
  // The ids stay with the parks, where a second-league copy finds its original's.
  for (int p = 1; p <= store::kParkCount; ++p) {
    // An empty id is not written, as it would erase the stored id that LoadResearchParkId falls
    // back on.
    if (!idOf(p).empty()) store::Parks(p).ParkDataSetId.Set(idOf(p));
  }
  store::SavePark();
  talk.Message("Done With Parks AND ERRORS!");
}

}  // namespace zephra::tools::data
