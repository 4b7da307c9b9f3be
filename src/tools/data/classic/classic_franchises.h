#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where a season's club stands among a classic decade's franchises.
namespace zephra::tools::data {

// The franchise abbreviation of a catalog record's club (trimmed and
// upper-cased) in `season` of `league`; none when the record is dropped.
std::optional<std::string> ClassicFranchise(std::string_view abbreviation, int season, int league);

// A league club's abbreviation in the catalog's spelling ("CHC" is "CHN").
std::string NormalClubAbbreviation(std::string_view abbreviation);

}  // namespace zephra::tools::data
