#pragma once

#include <string>
#include <string_view>

// The shapes of a report line that the window's and the printer's heading
// rules test.
namespace zephra::reports {

// The last three characters of the right-trimmed line (fewer when shorter).
std::string_view LastThree(std::string_view line);

// The left-trimmed line padded with blanks to at least five characters.
std::string PaddedStart(std::string_view line);

// A "RECORDS" heading: the first 20 characters, trimmed and in capitals, are
// "BATTING", "PITCHING", "FIELDING", "TEAM" or "TEAM(S)", or the last six
// characters in capitals are "SEASON".
bool IsRecordsHeading(std::string_view line);

// An "ALLSTAR" heading: the trimmed line is one of the position names 1..10.
bool IsAllStarHeading(std::string_view line);

}  // namespace zephra::reports
