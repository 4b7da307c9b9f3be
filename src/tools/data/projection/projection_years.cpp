/*
 * Moves a league's clubs and players to the seasons a projection needs. Both tools change the
 * rostered players through a walk of the clubs in side 1, and the correction then goes over the
 * whole player file, which also reaches players on no roster. That second pass must follow the
 * walk, because it reads and rewrites the same records.
 */
#include "tools/data/projection/projection_years.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/setup/edition.h"
#include "store/state/sides.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/player_dates.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace {

constexpr int kSide = 1;
constexpr int kLastInningsFixSeason = 2020;

// Players whose projection files carried fielding games but no innings.
constexpr std::array<std::string_view, 1> kInningsFixLastNames = {"Ohtani"};

// Hands each of the club's own players to the change by reference, in the loaded side, so the
// walk's saving keeps it; other slots are passed over.
template <class Change>
void ForEachRosteredPlayer(Change change) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (store::IsTeamPlayer(kSide, slot)) change(store::Sides().SidePlayers(kSide, slot));
  }
}

// The last name must match exactly once trimmed, upper and lower case included.
bool NeedsInningsFix(const store::PlayerRecord& p) {
  const std::string last(platform::Trimmed(p.LastName.Str()));
  return p.Season <= kLastInningsFixSeason &&
         std::find(kInningsFixLastNames.begin(), kInningsFixLastNames.end(), last) != kInningsFixLastNames.end();
}

}  // namespace

void StepProjectionSeason(const std::filesystem::path& league, platform::Talk& talk) {
  ForEachClubLoaded(league, kSide, [](int team, int) {
    // Adds to the stored season, so each run moves the clubs one more year: 2024 becomes 2025, and
    // a second run makes it 2026.
    ++store::Teams(team).Season;
    ForEachRosteredPlayer([](store::PlayerRecord& p) {
      MakeActiveAllYear(p);
      ClearPreviousTeamReferences(p);
    });
  });
  TellDone(talk);
}

bool CorrectProjectionYears(const std::filesystem::path& league, platform::Talk& talk) {
  if (!talk.YesNo("Correct Years? Projection Year= " + std::to_string(store::EditionYear))) return false;
  ForEachClubLoaded(league, kSide, [](int team, int) {
    store::Teams(team).Season = static_cast<std::int16_t>(store::EditionYear);
    ForEachRosteredPlayer([](store::PlayerRecord& p) { p.Season = static_cast<std::int16_t>(store::EditionYear - 1); });
  });
  const bool projection = store::IsProjectionFolder(league.string());
  // Read after the walk has set the clubs: with an edition year of 2025 and club 1 in the league,
  // every record gets 2024.
  const auto season = static_cast<std::int16_t>(store::Teams(1).Season - 1);
  ReadToolPlayers(league);
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    store::PlayerRecord& p = tables.LeaguePlayers(n);
    p.Season = season;
    // The season was replaced just above, so the year limit is tested against the new one.
    if (!projection || !NeedsInningsFix(p)) continue;
    for (int position = 2; position <= 9; ++position) {
      // Only empty positions are filled: 10 games give 90 innings, recorded innings stay, and a
      // position without games remains 0.
      if (p.InningsAtPosition[position] == 0) p.InningsAtPosition[position] = static_cast<std::int16_t>(p.Fielding(position, 1).G * 9);
    }
  }
  store::WriteLeaguePlayers(league);
  TellDone(talk, "Complete!");
  return true;
}

}  // namespace zephra::tools::data
