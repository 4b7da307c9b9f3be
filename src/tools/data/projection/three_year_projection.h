#pragma once

#include <filesystem>

#include "platform/talk.h"
#include "store/records/players/player_record.h"

// The three-year weighted projection: each rostered player's real season
// blended with his own lines of the three seasons before, read from the
// sibling season folders, then the projection finished.
namespace zephra::tools::data {

// The sibling season folder of a league folder named for its season (its
// last four characters the year): the same name with `season` in place.
std::filesystem::path SeasonSiblingFolder(const std::filesystem::path& leagueFolder, int season);

// The weight of an earlier season of base weight `base`: scaled by the
// earlier season's playing time over the current one (at-bats, or outs for
// a player with more outs than at-bats), kept within .3 and 1.7 times.
double EarlierSeasonWeight(double base, const store::PlayerRecord& current, const store::PlayerRecord& earlier);

// Whether an earlier record is the player's: on a team, the same names in
// any case, hands and an age within six years.
bool IsEarlierSeasonOf(const store::PlayerRecord& earlier, const store::PlayerRecord& player);

// Every blended count and rating: Int(current x (1 - weight) + earlier x
// weight + .5), kept within its field.
void BlendEarlierSeason(store::PlayerRecord& current, const store::PlayerRecord& earlier, double weight);

// Each in-league club a season on and its rostered players blended, aged
// and active all year; then the projection finished and the daily lineups
// cleared; the closing message. Needs `Teams` read.
void ThreeYearWeightedProjection(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
