/*
 * Decides which sets a slice belongs to and writes it to each of them. The writer opens and
 * empties every set when made, then keeps a pair of record files and a running count for each
 * suffix. A slice gets a new number in each set, equal to its place in that set's files. Master,
 * long and short sets are numbered from the run's counts, the debut and country sets from their
 * own file counts.
 */
#include "tools/data/slices/slice_sets.h"

#include <array>

#include "tools/data/history/history_folders.h"

namespace zephra::tools::data {
namespace {

constexpr int kFreeAgent = 99;
constexpr std::uint8_t kAppendedMarker = 251;

struct CountryName {
  std::string_view Item;
  std::string_view Name;
};

constexpr std::array kCountryNames = {CountryName{"CAN", "Canada"}, CountryName{"D.R.", "Dominican Republic"},
                                      CountryName{"P.R.", "Puerto Rico"}};

}  // namespace

bool InMasterSet(const store::PlayerRecord& slice) {
  return slice.SeasonBatting.AB > 2 || slice.Pitching[1].Outs > 2;
}

// One threshold is enough; 6000 outs are 2000 innings. Each limit lies above its short-career
// counterpart, so a long career is in the short set too.
bool InLongCareerSet(const CareerTotals& t) { return t.PlateAppearances >= 5000 || t.Outs >= 6000 || t.Games >= 500; }

bool InShortCareerSet(const CareerTotals& t) { return t.PlateAppearances >= 500 || t.Outs >= 600 || t.Games >= 50; }

// The match is exact, case included.
std::string SetBirthCountry(std::string_view country) {
  for (const CountryName& c : kCountryNames) {
    if (country == c.Item) return std::string(c.Name);
  }
  return std::string(country);
}

// The writer opens exactly these sets, so a suffix written to later must be in this list.
std::vector<std::string> SliceSetSuffixes() {
  std::vector<std::string> suffixes = {kMasterSet, kLongCareerSet, kShortCareerSet, kPre1900DebutSet};
  for (int decade = kFirstDebutDecade; decade <= kLastDebutDecade; decade += 10) {
    suffixes.push_back(DebutSetSuffix(decade));
  }
  for (std::string_view country : kBirthCountries) suffixes.push_back("-" + std::string(country));
  return suffixes;
}

SliceSetWriter::SliceSetWriter(int editionYear) {
  for (const std::string& suffix : SliceSetSuffixes()) {
    const std::filesystem::path folder = SliceSetFolder(editionYear, suffix);
    std::filesystem::create_directories(folder);
    SetFiles files{std::make_unique<store::RecordFile>(folder / kSetPlayerFile, store::kPlayerRecordLength),
                   std::make_unique<store::RecordFile>(folder / kSetPlayerFile2, store::kPlayerRecord2Length), 0};
    files.Players->Replace({});
    files.Players2->Replace({});
    sets_.emplace(suffix, std::move(files));
  }
}

void SliceSetWriter::Put(const std::string& suffix, store::PlayerRecord& slice,
                         const store::PlayerRecord2& extended, int number) {
  // Throws std::out_of_range for a suffix the constructor did not open.
  SetFiles& files = sets_.at(suffix);
  // Changes the caller's slice, so the id left in it is that of the set written last. The field
  // holds 16 bits, which limits a set to 32767 players.
  slice.PlayerId = static_cast<std::int16_t>(number);
  files.Players->Write(number, slice);
  files.Players2->Write(number, extended);
  files.Count = std::max(files.Count, number);
}

// Takes the slice by value, so the number given here stays out of the caller's copy.
void SliceSetWriter::Append(const std::string& suffix, store::PlayerRecord slice,
                            const store::PlayerRecord2& extended) {
  Put(suffix, slice, extended, sets_.at(suffix).Count + 1);
}

void SliceSetWriter::Write(store::PlayerRecord slice, const store::PlayerRecord2& extended,
                           const CareerTotals& totals, int debutYear, std::string_view birthCountry) {
  ++counts_.Master;
  // Counted as a pitcher when outs recorded exceed at-bats: 60 at-bats and 600 outs count, 400 and
  // 300 do not.
  if (slice.SeasonBatting.AB < slice.Pitching[1].Outs) ++counts_.MasterPitchers;
  // Done before the first Put so that every set gets the same club; the slice is this method's own
  // copy, and the caller's keeps its club.
  slice.Team = kFreeAgent;
  slice.TeamMigrated = kAppendedMarker;
  Put(kMasterSet, slice, extended, counts_.Master);
  if (InLongCareerSet(totals)) Put(kLongCareerSet, slice, extended, ++counts_.Long);
  if (InShortCareerSet(totals)) Put(kShortCareerSet, slice, extended, ++counts_.Short);
  Append(DebutSetSuffix(debutYear), slice, extended);
  const std::string country = SetBirthCountry(birthCountry);
  for (std::string_view c : kBirthCountries) {
    // A country outside kBirthCountries adds no further set.
    if (country == c) Append("-" + country, slice, extended);
  }
}

}  // namespace zephra::tools::data
