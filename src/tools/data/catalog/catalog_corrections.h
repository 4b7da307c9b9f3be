#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/talk.h"
#include "store/records/players/player_record.h"
#include "tools/data/kit/people_file.h"

// The catalog's name repairs and the check of each record against the
// historical database's people: a record whose last name no person of a
// fitting age carries is listed in "Corrections.txt".
namespace zephra::tools::data {

inline constexpr char kCatalogCorrectionsFile[] = "Corrections.txt";

// One row of the built-in name list, keyed by a trimmed last name.
struct CatalogNameFix {
  enum class When { Always, InSeason, BeforeSeason, AfterSeason, WithFirstName, FirstNameInLastField };
  When Rule = When::Always;
  std::string_view Key;
  std::string_view LastName;   // the replacement
  int Season = 0;              // for the season rules
  std::string_view FirstName;  // WithFirstName: the first name; FirstNameInLastField: the first name's text
};

// The built-in list.
std::span<const CatalogNameFix> CatalogNameFixes();

// A "Jr." or "Sr." dropped from the last name, then the first row of the
// list that applies. True when the trimmed last name changed.
bool CorrectCatalogName(store::PlayerRecord& record, std::span<const CatalogNameFix> fixes);

// The people by upper-cased last name, for the match.
class PeopleByLastName {
 public:
  explicit PeopleByLastName(const std::vector<PersonLine>& people);
  // A person of the record's last name born 15 to 49 years before its season.
  bool Matches(const store::PlayerRecord& record) const;

 private:
  std::vector<std::pair<std::string, int>> byName_;  // sorted (name, birth year)
};

// Whether an unmatched record is listed: not in 2018 nor up to 1890, nor
// before 1951 with fewer than 25 at-bats and outs.
bool ListsUnmatched(const store::PlayerRecord& record);

// The list's entry for catalog record `number`.
std::string UnmatchedEntry(const store::PlayerRecord& record, int number);

// The button's tool: asks, corrects every catalog record, appends the
// unmatched ones to the list, "done????".
void CatalogCorrectionsCommandClick(platform::Talk& talk);

}  // namespace zephra::tools::data
