/*
 * Derives a three-character franchise code from a team's abbreviation, city and season, and stores
 * it for the current team. The city is split into capitalised words and an optional league mark. A
 * marked city decides the code, then the abbreviation, then the run-together city letters.
 */
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "narration/reference/reference_tables.h"
#include "narration/state.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/cursors.h"

namespace zephra::narration {

namespace {

constexpr int kFirstRecordedSeason = 1871;
constexpr int kLastRecordedSeason = 2100;

// The words of a city, its league mark "(A)" or "(N)" apart.
struct CityParts {
  std::vector<std::string> Words;
  char Mark = 0;
};

CityParts PartsOf(std::string_view city) {
  CityParts parts;
  std::string word;
  const auto endWord = [&] {
    // Empty words are dropped, so neighbouring separators such as ". " leave none behind;
    // CityLetters relies on this when it reads first letters.
    if (!word.empty()) parts.Words.push_back(platform::UpperCase(word));
    word.clear();
  };
  for (std::size_t i = 0; i < city.size(); ++i) {
    const char c = city[i];
    const bool mark = c == '(' && i + 2 < city.size() && city[i + 2] == ')' &&
                      (std::toupper(static_cast<unsigned char>(city[i + 1])) == 'A' ||
                       std::toupper(static_cast<unsigned char>(city[i + 1])) == 'N');
    if (mark) {
      endWord();
      parts.Mark = static_cast<char>(std::toupper(static_cast<unsigned char>(city[i + 1])));
      // Steps over the letter and the closing bracket, so that the mark is not also read as a
      // word.
      i += 2;
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      word.push_back(c);
    } else {
      endWord();
    }
  }
  // A city that ends in a letter still has its last word pending here.
  endWord();
  return parts;
}

// "NY" for New York, "CH" for Chicago.
std::string CityLetters(const CityParts& parts) {
  if (parts.Words.empty()) return {};
  if (parts.Words.size() >= 2) return {parts.Words[0][0], parts.Words[1][0]};
  return parts.Words[0].substr(0, 2);
}

std::string Padded(std::string code) {
  // Both pads and cuts, so a code has exactly three characters; a season out of range yields three
  // blanks.
  code.resize(3, ' ');
  return code;
}

}  // namespace

std::string HistoricalFranchiseCode(std::string_view abbreviation, std::string_view city, int season) {
  if (season < kFirstRecordedSeason || season > kLastRecordedSeason) return Padded({});
  const CityParts parts = PartsOf(city);
  // "Boston (A)" gives "BO" + "A", whatever the abbreviation says; "St. Louis (N)" gives "SLN".
  if (parts.Mark != 0 && !parts.Words.empty()) return Padded(CityLetters(parts) + parts.Mark);
  const std::string abbreviated = platform::UpperCase(platform::Trimmed(abbreviation));
  if (!abbreviated.empty()) return Padded(abbreviated.substr(0, 3));
  std::string letters;
  // Without mark or abbreviation, "New York" becomes NEWYORK and then "NEW".
  for (const std::string& word : parts.Words) letters += word;
  return Padded(letters.substr(0, 3));
}

void SetHistoricalFranchiseCode() {
  const int team = store::Cursor().CurrentTeam;
  // Keeps a cursor without a valid team from indexing the tables below.
  if (team < 1 || team > store::kMaxTeamNumber) return;
  const store::TeamRecord& record = store::Teams(team);
  TeamReferences().FranchiseCodes[team] =
      HistoricalFranchiseCode(record.Abbreviation.Str(), record.City.Str(), record.Season);
}

}  // namespace zephra::narration
