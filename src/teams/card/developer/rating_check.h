#pragma once

#include <string>

#include "store/records/league/era_record.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

// The developer's rating check: a player's real counts beside the counts
// his alternate-reality indexes give in his season's league.
namespace zephra::teams {

// The message text, lines separated by a carriage return.
std::string RatingCheckText(const store::PlayerRecord& p, const store::PlayerRecord2& p2, const store::EraRecord& era);

// A click on "Bats": the check of the shown player, only while the check's
// own developer folder exists.
void BatsLabelClick();

}  // namespace zephra::teams
