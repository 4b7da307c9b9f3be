#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "store/records/players/player_record.h"
#include "tools/data/negro_league/negro_season.h"

// The Negro league season's players, built in LeaguePlayers and
// LeaguePlayers2 by player number from 1.
namespace zephra::tools::data {

// The key of the player a row makes or finds: its person id and team code.
std::string NegroPlayerKey(std::string_view person, std::string_view team);

// A player per batting row of the season with a people row; then the
// pitching and fielding rows on the player of their person and team code,
// a pitching row without one making a new player.
void MakeNegroPlayers(const NegroSeasonFiles& files, int season);

// A pitching row's counts onto his pitching line of stat set 1, the
// season-total line against him (and the same as his line against
// left-handers) and his usage targets: the columns both pitching layouts
// share, with the wild pitches where the layout has them. The caller adds
// what else its layout holds.
void SetNegroPitchingCounts(store::PlayerRecord& p, const NegroTable& pitching, int row, int wildPitchColumn);

// Each player on the in-league club of his team code (1..80), in the lowest
// empty slot of its roster; a code no club carries leaves him team 99, and
// so does a full roster, which names him in offRoster. The team records are
// written to "Teamdata" of the league folder `folder`.
void PlaceNegroPlayers(const std::filesystem::path& folder, std::vector<std::string>& offRoster);

// Active all year without inactive periods, the season totals as the lines
// against left-handers, usage targets at the totals.
void SetNegroPlayerLines();

// The league's chances per game at each position from the rostered players
// of five games or more there.
void FillNegroFieldingNorms();

}  // namespace zephra::tools::data
