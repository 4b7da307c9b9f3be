#pragma once

#include <string>
#include <string_view>

#include "store/records/players/player_record.h"

// The row texts every leader grid shares.
namespace zephra::reports {

// `text` padded on the left to `width`; a longer text keeps its last
// `width` characters.
std::string RightIn(std::string_view text, int width);
std::string RightIn(long long value, int width);

// The team's three-letter abbreviation, trimmed; empty for a number that
// names no team.
std::string TeamAbbreviation(int team);

// A main grid's team column: the combined team text right-aligned in 7 for
// a traded player's replay record, else four blanks and the abbreviation
// for a team number up to 240, else nothing.
std::string MainTeamColumn(const store::PlayerRecord& p, int statSet, std::string_view comboText);

// A main grid's rank and name: the rank in 3, a blank, "Last,First"
// (trimmed), padded or cut to `nameWidth`.
std::string MainRankAndName(int rank, const store::PlayerRecord& p, int nameWidth);

// A category row's rank and name part: the rank in 2, a blank, then the
// player's short name (8 characters and the combined team text in 7 for a
// traded player's replay record; else 12 and, for a team number 1..240,
// a blank and the abbreviation).
std::string CategoryNamePart(int rank, const store::PlayerRecord& p, int statSet, std::string_view comboText);

// The one row of a list nobody qualified for: "None", or "Not Available" in
// real statistics, where most situational counts hold no data.
std::string EmptyListRow(int statSet);

}  // namespace zephra::reports
