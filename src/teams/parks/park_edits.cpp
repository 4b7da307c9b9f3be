/*
 * Holds the rules for editing a ballpark: it checks and stores typed values, turns factor texts
 * into bytes and keeps the years and list choices usable. These functions work on the record they
 * are given and save nothing themselves. The search functions and RenamePark use the shared park
 * tables instead, where a list position (counted from 1) is not the same as a park number.
 */
#include "teams/parks/park_edits.h"

#include <cctype>
#include <string>

#include "platform/upper_case.h"
#include "store/eras_parks/park_pick_list.h"
#include "store/eras_parks/park_tables.h"
#include "store/basics/numbers.h"

namespace zephra::teams {

namespace {

struct BoxRange {
  double Low;
  double High;
};

// Both limits are allowed values. They also keep the casts in StoreParkBox within their fields:
// heights and temperatures go into single bytes.
BoxRange RangeOf(ParkBox box) {
  switch (box) {
    case ParkBox::FirstYear:
    case ParkBox::LastYear: return {0, 2100};
    case ParkBox::Capacity: return {0, 200000};
    case ParkBox::Distance: return {100, 600};
    case ParkBox::Height: return {2, 60};
    case ParkBox::Temperature: return {30, 120};
  }
  return {0, 0};
}

}  // namespace

// The index counts only for distances, heights and temperatures, and the caller must keep it
// within those arrays. On false the park is unchanged.
bool StoreParkBox(store::ParkRecord& park, ParkBox box, int index, std::string_view text) {
  const double value = store::Val(text);
  const BoxRange range = RangeOf(box);
  // The range is tested before rounding, so 600.4 is refused as a distance although it would round
  // to 600.
  if (value < range.Low || value > range.High) return false;
  // Halves go to the even neighbour: 330.5 becomes 330 and 331.5 becomes 332.
  const std::int64_t whole = store::RoundHalfEven(value);
  switch (box) {
    case ParkBox::FirstYear: park.FirstYear = static_cast<std::int16_t>(whole); break;
    case ParkBox::LastYear: park.LastYear = static_cast<std::int16_t>(whole); break;
    case ParkBox::Capacity: park.Capacity = static_cast<std::int32_t>(whole); break;
    case ParkBox::Distance: park.WallDistances[index] = static_cast<std::int16_t>(whole); break;
    case ParkBox::Height: park.WallHeights[index] = static_cast<std::uint8_t>(whole); break;
    case ParkBox::Temperature: park.MonthTemperatures[index] = static_cast<std::uint8_t>(whole); break;
  }
  return true;
}

// The text is the difference from a neutral 100: "-10" is stored as 90. Results are held to
// 25..250, so "-80" gives 25 and "200" gives 250, and the cast always fits a byte.
std::uint8_t FactorByte(std::string_view text) {
  const double stored = store::Val(text) + 100;
  if (stored < 25) return 25;
  if (stored >= 250) return 250;
  return static_cast<std::uint8_t>(store::RoundHalfEven(stored));
}

// Returns a reference into the park, so callers can read or assign the factor. Errors have one
// value per season, and the hand is ignored for them.
std::uint8_t& FactorOf(store::ParkRecord& park, ParkFactor factor, int hand, int season) {
  switch (factor) {
    case ParkFactor::Hits: return park.HitFactors(season, hand);
    case ParkFactor::Doubles: return park.DoubleFactors(season, hand);
    case ParkFactor::Triples: return park.TripleFactors(season, hand);
    case ParkFactor::HomeRuns: return park.HomeRunFactors(season, hand);
    case ParkFactor::Errors: break;
  }
  return park.InfieldErrorFactors[season];
}

void NeutralizeSeason(store::ParkRecord& park, int season) {
  // Seasons outside this range have no factor entries to write to.
  if (season < store::kFirstFactorSeason || season > store::kLastFactorSeason) return;
  for (int hand = 1; hand <= 2; ++hand) {
    for (const ParkFactor factor : {ParkFactor::Hits, ParkFactor::Doubles, ParkFactor::Triples, ParkFactor::HomeRuns}) {
      FactorOf(park, factor, hand, season) = 100;
    }
  }
  park.InfieldErrorFactors[season] = 100;
}

std::optional<int> PhotoEraYear(std::string_view text) {
  const double value = store::Val(text);
  if (value < 0 || value > 9999) return std::nullopt;
  return static_cast<int>(store::RoundHalfEven(value));
}

void SettleParkSeasons(store::ParkRecord& park) {
  // Both steps only raise the last year, so it ends no earlier than the first year and no earlier
  // than the first factor season.
  if (park.LastYear < park.FirstYear) park.LastYear = park.FirstYear;
  if (park.LastYear < store::kFirstFactorSeason) park.LastYear = store::kFirstFactorSeason;
}

ParkListEntries ShownListEntries(store::ParkRecord& park) {
  // The roof is corrected in the record itself; the other classes below are only translated for
  // display.
  if (park.Roof > 2) park.Roof = 0;
  // Each list shows its stored class, and "Average" for anything else.
  const auto classOf = [](int value, int count, int average) {
    // Stored classes count from 1 and list entries from 0. A foul class of 5 gives entry 4, while
    // 0 or 6 gives the average entry, 2.
    return value >= 1 && value <= count ? value - 1 : average;
  };
  ParkListEntries entries;
  entries.Roof = park.Roof;
  entries.Surface = park.Surface == 2 ? 1 : 0;
  entries.Foul = classOf(park.FoulTerritory, 5, 2);
  entries.Wind = classOf(park.WindClass, 6, 3);
  entries.Precipitation = classOf(park.PrecipitationClass, 6, 3);
  return entries;
}

int SearchParkList(std::string_view text) {
  if (text.empty()) return 1;
  const std::string wanted = platform::UpperCase(text);
  const store::ParkTables& parks = store::Ballparks();
  for (int position = 1; position <= store::kParkCount; ++position) {
    const std::string& key = parks.ParkPickNames[position];
    // Compares only as many characters as were typed, ignoring case, and the first match in list
    // order wins. 0 means no match.
    if (platform::UpperCase(std::string_view(key).substr(0, wanted.size())) == wanted) return position;
  }
  return 0;
}

int ParkListPosition(int park) {
  const store::ParkTables& parks = store::Ballparks();
  for (int position = 1; position <= store::kParkCount; ++position) {
    if (parks.ParkPickNumbers[position] == park) return position;
  }
  return 0;
}

void RenamePark(int park, std::string_view name) {
  if (!store::IsParkNumber(park)) return;
  // The name is cut to 30 characters, and the pick list is then told of the change because it
  // keeps names of its own.
  store::Parks(park).ParkName.Set(name.substr(0, 30));
  const int changed[] = {park};
  store::UpdateParkList(changed);
}

}  // namespace zephra::teams
