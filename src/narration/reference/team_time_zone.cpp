/*
 * Works out a team's time zone from its city or college name and stores it in the managers record.
 * Three passes run from weak to strong: club cities, then college names, then rules on how the
 * name begins or ends. Each pass can replace the result of the one before, and a name that nothing
 * recognizes stays Eastern.
 */
#include "narration/reference/team_time_zone.h"

#include <string>
#include <cstdint>
#include <string_view>

#include "store/league/teams/league_teams.h"

namespace zephra::narration {

namespace {

// The numbers are what gets stored, so they must keep their values and fit in a byte.
enum Zone { kEastern = 0, kCentral = 1, kMountain = 2, kPacific = 3 };

// Lists shorter than 16 names leave the remaining views empty, and ZoneByName has to skip those.
struct ZoneNames {
  int Zone;
  std::string_view Names[16];
};

// Club cities first, then college names; a later match overrides an earlier one.
constexpr ZoneNames kClubCities[] = {
    {kCentral,
     {"Chicago", "Milwaukee", "Minnesota", "Kansas City", "San Antonio", "Dallas", "Houston", "Oklahoma City",
      "Memphis", "New Orleans", "Winnepeg"}},
    {kMountain, {"Denver", "Utah", "Edmonton", "Calgary"}},
    {kPacific,
     {"Golden State", "San Francisco", "Oakland", "Sacramento", "Los Angeles", "Seattle", "Portland", "Phoenix",
      "San Diego", "San Jose", "Vancouver", "Anaheim", "LA-Anaheim", "California"}},
};

// Full names, compared exactly. Names also covered by an affix rule end up with the rule's zone,
// whatever this list says.
constexpr ZoneNames kCollegeNames[] = {
    {kCentral,
     {"Creighton", "St. Louis", "Marquette", "Xavier", "DePaul", "Eastern Washington", "Wisconsin", "Minnesota",
      "Northwestern", "Ohio State", "Nebraska", "Purdue", "Baylor", "Milwaukee", "Evansville", "Wichita State"}},
    {kMountain,
     {"Idaho", "Idaho State", "Montana", "Montana State", "North Dakota", "South Dakota", "Arizona", "Northern Arizona",
      "Arizona State", "Northern Colorado", "TCU", "Air Force", "UNLV", "Wyoming", "BYU"}},
    {kPacific,
     {"UCLA", "Hawaii", "Long Beach State", "Fresno State", "San Diego", "San Jose State", "Seattle", "Portland",
      "Portland State"}},
};

// Text is tested at the start of the name, and at the end too when AlsoSuffix is set. "Michigan"
// therefore covers both "Michigan State" and "Eastern Michigan". The blank in "UC " is part of the
// test and keeps the rule off "UCLA", which the college list handles.
struct AffixRule {
  std::string_view Text;
  bool AlsoSuffix;
  int Zone;
};

// Every matching rule sets the zone again: the last one wins.
constexpr AffixRule kAffixRules[] = {
    {"Cal", false, kPacific},         {"UC ", false, kPacific},        {"Arizona", true, kMountain},
    {"Indiana", true, kCentral},      {"Illinois", true, kCentral},    {"Michigan", true, kCentral},
    {"Los Angeles", false, kPacific}, {"New York", false, kEastern},   {"Oklahoma", true, kCentral},
    {"Texas", true, kCentral},        {"Iowa", true, kCentral},        {"Missouri", true, kCentral},
    {"Chicago", true, kCentral},      {"Kansas", true, kCentral},      {"Colorado", true, kMountain},
    {"Boise", true, kMountain},       {"New Mexico", true, kMountain}, {"Nevada", true, kMountain},
    {"Utah", true, kMountain},        {"Florida", true, kEastern},     {"Carolina", true, kMountain},
    {"Tennessee", true, kCentral},    {"Arkansas", true, kCentral},    {"Georgia", true, kEastern},
    {"Oregon", true, kPacific},       {"Dakota St", true, kMountain},  {"Dakota", true, kMountain},
};

// The zone of the first list entry naming the city, or `zone` when none does.
template <std::size_t N>
int ZoneByName(const ZoneNames (&list)[N], std::string_view city, int zone) {
  for (const ZoneNames& names : list) {
    for (std::string_view name : names.Names) {
      // Without the check for an empty name, a blank city would equal the first unused slot and
      // take that list's zone.
      if (!name.empty() && name == city) return names.Zone;
    }
  }
  return zone;
}

}  // namespace

// Takes the team number from the caller and doesn't use the current-team cursor.
void SetTeamTimeZone(int team) {
  const std::string city = store::Teams(team).City.Str();
  int zone = ZoneByName(kClubCities, city, kEastern);
  // The club result is handed in as the fallback, so a city missing from the college list keeps
  // its zone.
  zone = ZoneByName(kCollegeNames, city, zone);
  // There is no break, because later rules are meant to override. The rules also catch names with
  // a league mark: "Chicago (N)" equals no list entry but begins with "Chicago", so it becomes
  // Central.
  for (const AffixRule& rule : kAffixRules) {
    if (city.starts_with(rule.Text) || (rule.AlsoSuffix && city.ends_with(rule.Text))) zone = rule.Zone;
  }
  store::Managers(team).TimeZone = static_cast<std::uint8_t>(zone);
}

}  // namespace zephra::narration
