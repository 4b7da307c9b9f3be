#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/talk.h"

// "Spring Training Adjustments, new teams, create guys, generate report":
// a projection league brought up to this spring's batters and pitchers.
namespace zephra::tools::data {

// One player of a spring file.
struct SpringEntry {
  std::string FullName;  // "First Last", the hand markers and identifier dropped
  std::string FirstName;
  std::string LastName;
  std::string Hand;  // batters "L", "S" or "R"; pitchers "L" or "R"
  int Age = 0;
  int Team = 0;
  double PlayingTime = 0;      // a batter's field 8
  double FirstThreshold = 0;   // a pitcher's field 11
  double SecondThreshold = 0;  // a pitcher's field 17
};

enum class SpringFile { Batters, Pitchers };

// A name field read: the identifier after a backslash and the hand markers
// dropped, the hand from the marker, the name split at its first blank.
SpringEntry ReadSpringName(std::string_view field, SpringFile file);

// The league code of a spring team code: its last three characters,
// trimmed, with the source's own codes translated ("NYY" is "NYA").
std::string SpringTeamCode(std::string_view field);

// The spring files of team 1's season read, every code checked (a code of
// no club stops the tool naming it, before any write); players moved to
// their spring clubs, the missing ones with enough playing time created,
// the rosters rebuilt, the projection finished and the managers reset; the
// report "Baseball-Projection-Report.txt" in the program folder (returned
// as written). Needs `Teams` read.
std::vector<std::string> SpringTrainingAdjustments(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
