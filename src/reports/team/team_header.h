#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The team reports' header and `DisplayTeam`.
namespace zephra::reports {

// What the header shows of a team: `TeamLabel`(0), (1), (3), (4) and (5),
// the logo file (bare name in the logo folder), the display font and the
// team's two colours (0x00BBGGRR).
struct TeamHeader {
  std::string Nickname;
  std::string Manager;
  std::string Record;
  std::string Average;
  std::string Era;
  std::string LogoFile;
  std::string Font;
  std::int32_t Fore = 0;
  std::int32_t Back = 0;
};

// The header of team `team` from its records in memory; its home park 0
// becomes 1.
TeamHeader TeamHeaderOf(int team);

// The logo a one-team report's header shows: the club's logo name with a
// picture ending and at least 6 characters, a file of 100 bytes or more in
// the logo folder; nothing hides the logo.
std::optional<std::filesystem::path> TeamReportLogo(int team);

// `DisplayReport`: the batter grid, then the pitcher grid.
void DisplayReport();

// `DisplayTeam`: sets side 1 to `CurrentTeam` and fills both grids; false,
// doing nothing, while the window loads or when `CurrentTeam` is no team.
bool DisplayTeam();

}  // namespace zephra::reports
