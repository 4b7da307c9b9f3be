#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/talk.h"
#include "store/records/players/player_record.h"

// The classic decade league: the league folder handed, a copy of a decade's last
// season, refilled with each franchise's best players of the whole decade
// from the player catalog.
namespace zephra::tools::data {

inline constexpr int kClassicRosterSlots = 32;

// A catalog season's worth to the decade's pick: runs created for a batter
// (at least 0.01), an innings-weighted mark of earned-run average and wins
// for a pitcher.
double ClassicValue(const store::PlayerRecord& r);

// The tool on the league folder `league` with the decade
// ending in the year `yearText`; it ends showing the short clubs and thin
// positions it wrote into `ClassicLabel`. Before anything is emptied every kept catalog record's franchise is
// checked, so a missing one stops the tool with the league unchanged.
void CreateClassicDecade(const std::filesystem::path& league, platform::Talk& talk, std::string_view yearText);

// The button's tool: the year from `ClassicYearText`.
void CreateClassicDecadeCommandClick(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
