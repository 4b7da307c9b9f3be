/*
 * Repairs last names in the player catalog and lists the records that fit no person of the
 * historical database. The command reads the people into a sorted name table and the whole catalog
 * into memory, then corrects each record before matching it, so the list reflects the repaired
 * names. Changed records are written back in place under their old numbers, and the unmatched ones
 * are appended to a text file.
 */
#include "tools/data/catalog/catalog_corrections.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>

#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/numbers.h"
#include "store/files/file_error.h"
#include "store/records/record_file.h"
#include "tools/data/catalog/catalog_builder.h"
#include "tools/data/history/history_folders.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace fs = std::filesystem;

namespace {

using platform::TrimmedUpper;

using When = CatalogNameFix::When;

// The spellings the season packages give some names where the historical
// database writes them otherwise.
constexpr std::array<CatalogNameFix, 6> kNameFixes = {{
    {When::Always, "O Neill", "O'Neill", 0, {}},
    {When::Always, "O Connor", "O'Connor", 0, {}},
    {When::Always, "O Brien", "O'Brien", 0, {}},
    {When::Always, "O Rourke", "O'Rourke", 0, {}},
    {When::Always, "O Leary", "O'Leary", 0, {}},
    {When::Always, "O Day", "O'Day", 0, {}},
}};

// Longer names from the people file are cut to this many characters before they are compared.
constexpr std::size_t kPeopleTextLength = 20;

// Names are compared exactly, case included. The season rules are strict: a BeforeSeason row for
// 1900 takes 1899 but not 1900.
bool Applies(const CatalogNameFix& fix, const store::PlayerRecord& record) {
  const std::string last = record.LastName.Str();
  const std::string first = record.FirstName.Str();
  switch (fix.Rule) {
    case When::Always: return last == fix.Key;
    case When::InSeason: return last == fix.Key && record.Season == fix.Season;
    case When::BeforeSeason: return last == fix.Key && record.Season < fix.Season;
    case When::AfterSeason: return last == fix.Key && record.Season > fix.Season;
    case When::WithFirstName: return last == fix.Key && first == fix.FirstName;
    // This rule uses the columns differently: LastName holds the text looked for in the first
    // name, Key the new first name and FirstName the new last name.
    case When::FirstNameInLastField: return first == fix.LastName;
  }
  return false;
}

}  // namespace

std::span<const CatalogNameFix> CatalogNameFixes() { return kNameFixes; }

bool CorrectCatalogName(store::PlayerRecord& record, std::span<const CatalogNameFix> fixes) {
  const std::string before = record.LastName.Str();
  if (before.size() >= 3) {
    const std::string ending = platform::UpperCase(before.substr(before.size() - 3));
    // Four characters go, the suffix and the one before it: "Smith Jr." becomes "Smith". A name
    // that is only the suffix becomes empty.
    if (ending == "JR." || ending == "SR.") record.LastName.Set(before.substr(0, before.size() >= 4 ? before.size() - 4 : 0));
  }
  // The rows see the name without its suffix, so "O Neill Jr." is first cut to "O Neill" and then
  // becomes "O'Neill".
  for (const CatalogNameFix& fix : fixes) {
    if (!Applies(fix, record)) continue;
    if (fix.Rule == When::FirstNameInLastField) {
      record.FirstName.Set(fix.Key);
      record.LastName.Set(fix.FirstName);
    } else {
      record.LastName.Set(fix.LastName);
    }
    // One row at most is applied, so the order of the list decides between rows that both fit.
    break;
  }
  return record.LastName.Str() != before;
}

PeopleByLastName::PeopleByLastName(const std::vector<PersonLine>& people) {
  for (const PersonLine& person : people) {
    // Without a birth year the age test cannot be made, so such a person matches no record.
    if (person.BirthYear == 0) continue;
    byName_.emplace_back(TrimmedUpper(person.Last.substr(0, std::min(person.Last.size(), kPeopleTextLength))),
                         person.BirthYear);
  }
  // Sorting by name and then year puts namesakes side by side, which the search in Matches relies
  // on.
  std::ranges::sort(byName_);
}

bool PeopleByLastName::Matches(const store::PlayerRecord& record) const {
  const std::string name = TrimmedUpper(record.LastName.Str());
  // The smallest possible year makes the search land on the first namesake, whatever the birth
  // years are.
  auto it = std::ranges::lower_bound(byName_, std::pair<std::string, int>(name, std::numeric_limits<int>::min()));
  for (; it != byName_.end() && it->first == name; ++it) {
    // Someone born in 1900 fits the seasons 1915 to 1949. One fitting namesake is enough.
    if (it->second + 15 <= record.Season && record.Season < it->second + 50) return true;
  }
  return false;
}

bool ListsUnmatched(const store::PlayerRecord& record) {
  if (record.Season == 2018 || record.Season <= 1890) return false;
  // In 1920, 10 at-bats and 14 outs make 24 and stay off the list, while one more out puts the
  // record on it. From 1951 on, playing time no longer matters.
  return !(record.Season < 1951 && record.SeasonBatting.AB + record.Pitching[1].Outs < 25);
}

std::string UnmatchedEntry(const store::PlayerRecord& record, int number) {
  std::string n = std::to_string(number);
  // Pads the number to six places so the entries line up; a longer number is kept whole.
  if (n.size() < 6) n.insert(0, 6 - n.size(), ' ');
  return n + " " + store::Str(record.Season) + " " + record.LastName.Str() + "," + record.FirstName.Str() +
         "     AB:" + store::Str(record.SeasonBatting.AB) +
         " IP:" + store::FormatNumber(record.Pitching[1].Outs / 3.0, "###.#");
}

void CatalogCorrectionsCommandClick(platform::Talk& talk) {
  if (!talk.YesNo("CORRECT CATALOG?", "CORRECT CATALOG?")) return;
  const PeopleByLastName people(ReadPeopleFile(InputFolder(InputSet::HistoricalDatabase)));
  store::RecordFile catalog(CatalogFile(), store::kPlayerRecordLength);
  std::vector<store::PlayerRecord> records;
  catalog.ReadAll(catalog.CountRecordsRounded(), records);
  // The pointers refer to elements of records, which must not be resized before the write below.
  std::vector<std::pair<long, const store::PlayerRecord*>> changed;
  std::string listed;
  for (std::size_t i = 0; i < records.size(); ++i) {
    store::PlayerRecord& record = records[i];
    const long number = static_cast<long>(i + 1);
    if (CorrectCatalogName(record, CatalogNameFixes())) changed.emplace_back(number, &record);
    if (!people.Matches(record) && ListsUnmatched(record)) listed += UnmatchedEntry(record, number) + "\r\n";
  }
  catalog.WriteEach(changed);
  const fs::path list = HistoryCollectionFolder(kCatalogFolder) / kCatalogCorrectionsFile;
  // Opened for appending, so a second run adds its entries after those of the first.
  std::ofstream out(list, std::ios::binary | std::ios::app);
  out << listed;
  // Also catches a file that could not be opened, since the write then fails too. The corrected
  // catalog records have already been written by this time.
  if (!out) throw store::FileError(list, "Cannot append to the file");
  TellDone(talk, "done????");
}

}  // namespace zephra::tools::data
