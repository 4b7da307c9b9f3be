/*
 * Filters and sorts the park list, builds the league names and writes the header edits straight
 * into the record ShownPlayer() returns. The list, date and question functions compute values; the
 * setters store them without checking HeaderEditsAllowed, so the caller asks it first. ReturnMonth
 * carries both an injury month and the rest-day mark, so the injury and rest-day functions work on
 * the same field.
 */
#include "teams/card/edits/header_edits.h"

#include <algorithm>
#include <array>

#include "game/state.h"
#include "platform/text_helpers.h"
#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_loader.h"
#include "store/eras_parks/park_tables.h"
#include "teams/card/card_cells.h"
#include "teams/roster/roster_state.h"

namespace zephra::teams {

namespace {

constexpr std::string_view kHiddenParkName = "No Name";
constexpr int kFirstNonMonth = 13;  // 99 and above mark a rest day
constexpr int kFirstNamedEraLeague = 3;
constexpr std::array<int, 13> kLastDay{0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

bool HeaderEditsAllowed() { return RosterScreen().WindowVisible && !game::Game().GameInProgress; }

std::vector<ParkEntry> HomeParkList() {
  store::LoadParks();
  std::vector<std::string> names;
  names.reserve(store::kParkCount);
  for (int park = 1; park <= store::kParkCount; ++park) {
    names.emplace_back(platform::RightTrimmedText(store::Parks(park).ParkName.Raw()));
  }
  return ParkListOf(names);
}

std::vector<ParkEntry> ParkListOf(const std::vector<std::string>& names) {
  std::vector<ParkEntry> parks;
  parks.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int park = static_cast<int>(i) + 1;
    // Park 1 stays whatever its name, so a list built from at least one name is never empty.
    if (park > 1 && names[i].starts_with(kHiddenParkName)) continue;
    parks.push_back({names[i], park});
  }
  // By character code, as bytes.
  const auto before = [](const ParkEntry& a, const ParkEntry& b) {
    // Plain char may be signed; comparing as unsigned puts bytes from 128 up after the ASCII
    // letters.
    return std::lexicographical_compare(a.Name.begin(), a.Name.end(), b.Name.begin(), b.Name.end(),
                                        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
  };
  // Parks with equal names stay in number order.
  std::stable_sort(parks.begin(), parks.end(), before);
  return parks;
}

std::vector<std::string> RealLeagueNames(int season) {
  std::vector<std::string> names{"1-National", "2-American"};
  for (int league = kFirstNamedEraLeague; league <= store::kEraLeagues; ++league) {
    // Unused rows hold zero bytes: they show as blanks.
    names.push_back(store::EraRowClamped(league, season).EraName.Padded());
  }
  return names;
}

void SetRealLeague(int league) { ShownPlayer().League = static_cast<std::int16_t>(league); }

void SetRealSeason(int season) { ShownPlayer().Season = static_cast<std::int16_t>(season); }

void SetRealHomePark(int park) {
  store::Ballparks().CurrentPark = park;
  ShownPlayer().HomePark = static_cast<std::int16_t>(park);
}

ReturnDate InjuryReturnDate(int month, int day) {
  // The month is checked before it indexes kLastDay. April 31 gives April 30; month 5 with day 0
  // gives 0 and 0.
  if (month < 1 || month > 12 || day < 1) return {};
  return {month, std::min(day, kLastDay[static_cast<std::size_t>(month)])};
}

void SetInjuryReturn(int monthIndex, int dayIndex) {
  const ReturnDate date = InjuryReturnDate(monthIndex, dayIndex);
  store::PlayerRecord& p = ShownPlayer();
  p.ReturnMonth = static_cast<std::uint8_t>(date.Month);
  p.ReturnDay = static_cast<std::uint8_t>(date.Day);
}

std::string RestDayQuestion() {
  const store::PlayerRecord& p = ShownPlayer();
  if (p.ReturnMonth < kFirstNonMonth) return {};
  return p.LastName.Str() + " needs a day of rest. Clear this setting?";
}

// Clears whatever month is stored, an injury's too, so call it only after RestDayQuestion returned
// text.
void ClearRestDay() { ShownPlayer().ReturnMonth = 0; }

void SetOriginalTeam(std::string_view text) {
  // Trimming comes before the cut, so leading blanks don't use up the three places: "  Bost" gives
  // "Bos", "NY" gives "NY ".
  ShownPlayer().OriginalTeam = platform::Padded(std::string(platform::Trimmed(text)).substr(0, 3), 3);
}

}  // namespace zephra::teams
