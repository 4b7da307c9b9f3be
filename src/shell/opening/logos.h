#pragma once

#include <filesystem>
#include <optional>

// The logo pictures of the opening screen: a division leader's beside the
// standings and the league's in the heading. Every name is a file name in
// the team-logo folder, never a path.
namespace zephra::shell {

struct StandingsLogo {
  std::filesystem::path Picture;  // empty: nothing to load
  bool Shown = false;             // the city's fallback picture loads hidden
};

// The team's logo when its name is a usable logo name of a file of 50 bytes
// or more; else the picture named after its city when that file holds more
// than 25 bytes, loaded but not shown.
StandingsLogo StandingsLogoOf(int team);

// The league's logo of the rules record, when its name is a picture name.
std::optional<std::filesystem::path> LeagueLogoPicture();

}  // namespace zephra::shell
