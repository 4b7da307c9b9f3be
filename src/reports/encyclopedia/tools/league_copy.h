#pragma once

namespace zephra::reports {

// The league reset tools' copy into the current encyclopedia: every record
// of the open league's player file, with its team's abbreviation (teams
// 1..80; blank otherwise), appended after the encyclopedia's seasons with
// its extended record beside it; the career file is then out of date.
void AddLeagueToEncyclopedia();

}  // namespace zephra::reports
