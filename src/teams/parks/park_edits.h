#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "store/records/league/park_record.h"

// The ballpark editor's rules: what each box accepts and stores, the lists'
// choices as shown, the neutral park's factors and the pick list's search.
namespace zephra::teams {

// The numeric boxes that accept a range and ignore anything outside it.
enum class ParkBox { FirstYear, LastYear, Capacity, Distance, Height, Temperature };

// Stores the box's number (rounded) when it lies in the box's range; index is
// the wall (1..5) or the month (3..10). Returns whether it stored.
bool StoreParkBox(store::ParkRecord& park, ParkBox box, int index, std::string_view text);

// The yearly factor tables, in the order of the boxes.
enum class ParkFactor { Hits, Doubles, Triples, HomeRuns, Errors };

// A factor as typed, stored: 100 + the value, kept within 25..250.
std::uint8_t FactorByte(std::string_view text);
// hand 1 or 2 (ignored for the errors factor); season 1876..2050.
std::uint8_t& FactorOf(store::ParkRecord& park, ParkFactor factor, int hand, int season);

// The neutral park's factors of a season: all 100.
void NeutralizeSeason(store::ParkRecord& park, int season);

// A photo era's year as typed: 0..9999, else nothing (the box shows "0").
std::optional<int> PhotoEraYear(std::string_view text);

// The seasons of a park chosen in the list: the last never before the first,
// nor before 1876.
void SettleParkSeasons(store::ParkRecord& park);

// The lists' texts and the entry each shows for a park.
inline constexpr std::array<const char*, 5> kFoulTexts{"Very Small", "Small", "Average", "Large", "Very Large"};
inline constexpr std::array<const char*, 2> kSurfaceTexts{"Grass", "Turf"};
inline constexpr std::array<const char*, 6> kPrecipitationTexts{"None", "Very Dry", "Dry", "Average", "Wet",
                                                                "Very Wet"};
inline constexpr std::array<const char*, 6> kWindTexts{"None", "Very Windy", "Windy", "Average", "Calm",
                                                       "Very Calm"};
inline constexpr std::array<const char*, 3> kRoofTexts{"Open", "Dome", "Retract"};

struct ParkListEntries {
  int Foul = 0;
  int Surface = 0;
  int Precipitation = 0;
  int Wind = 0;
  int Roof = 0;
};
// The 0-based entries; a roof above 2 is made 0 in the park first.
ParkListEntries ShownListEntries(store::ParkRecord& park);

// The pick-list position (1..1000) the search text selects: the first whose
// listed name starts with it ignoring case; 1 for an empty text, 0 for none.
int SearchParkList(std::string_view text);
// The pick-list position of a park, 0 when it is not listed.
int ParkListPosition(int park);

// Renames a park (first 30 characters) and moves it to its place in the pick list.
void RenamePark(int park, std::string_view name);

}  // namespace zephra::teams
