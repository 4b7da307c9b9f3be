/*
 * Helpers for building players from a feed: photo file names, roster places and range ratings.
 * They work on the shared team, player and rating tables and write no file, so saving is left to
 * the caller.
 */
#include "tools/data/feeds/feed_players.h"

#include "platform/text_helpers.h"
#include "ratings/defaults/default_rating_steps.h"
#include "ratings/defaults/default_rating_tables.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::tools::data {

std::string PhotoFileName(std::string_view first, std::string_view second, std::size_t longest) {
  std::string stem = std::string(platform::TrimmedText(first)) + "_" + std::string(platform::TrimmedText(second));
  // The cut is made before cleaning and before ".jpg" is added, so `longest` does not count the
  // extension.
  if (stem.size() > longest) stem.resize(longest);
  return std::string(platform::TrimmedText(store::CleanFileName(stem))) + ".jpg";
}

bool PlaceOnRoster(int team, int number) {
  store::TeamRecord& t = store::Teams(team);
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    // A roster slot of 0 is empty, so player numbers have to start at 1.
    if (t.Roster[slot] == 0) {
      t.Roster[slot] = static_cast<std::int16_t>(number);
      return true;
    }
  }
  return false;
}

void RateRangePerInning() {
  ratings::DefaultRatingTables& tables = ratings::DefaultRatings();
  // Set just for the rating step below and cleared after it, so later rating steps run with the
  // flag off.
  tables.RangePerInningFlag = true;
  store::LeaguePlayerTables& players = store::PlayerTables();
  for (int position = 1; position <= 9; ++position) {
    double innings = 0;
    double chances = 0;
    for (int n = 1; n <= players.LeaguePlayerCount; ++n) {
      const store::PlayerRecord& p = players.LeaguePlayers(n);
      innings += p.InningsAtPosition[position];
      chances += p.Fielding(position, 1).PO + p.Fielding(position, 1).A;
    }
    if (innings > 0) tables.LeagueRangeFactor[position] = chances / innings;
  }
  ratings::DefaultFieldingRangeRatings();
  tables.RangePerInningFlag = false;
}

}  // namespace zephra::tools::data
