#include "tools/data/seasons/season_assembly.h"

#include <system_error>

#include "loading/team_load.h"
#include "manager/default_settings.h"
#include "ratings/defaults/default_routine.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/address_book.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"
#include "store/setup/active_league_scope.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/cursors_kept.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/seasons/era_averages.h"

namespace zephra::tools::data {

namespace fs = std::filesystem;

namespace {

void ClearSide(int side) {
  store::LoadedSides& sides = store::Sides();
  for (int slot = 1; slot <= store::kSpareSlot; ++slot) {
    sides.SidePlayers(side, slot) = store::PlayerRecord{};
    sides.SidePlayers2(side, slot) = store::PlayerRecord2{};
    sides.SidePlayers3(side, slot) = store::PlayerRecord3{};
    sides.SidePlayoffStats(side, slot) = store::PlayoffStatsRecord{};
    sides.SidePitchCounts(side, slot) = store::PitchCountRecord{};
  }
}

void ClearTables() {
  for (int side = 1; side <= store::kSideCount; ++side) ClearSide(side);
  for (const int team : store::kTeamNumbers) store::Teams(team) = store::TeamRecord{};
}

// A new folder holds its teams alone; the open takes a folder with teams
// and no rules or players for a damaged league. Its rules start as the
// empty record the open fills with its defaults, its players as none.
void StartLeagueFiles(const fs::path& folder) {
  const fs::path rules = store::ResolveFileName(folder, store::kRulesFile);
  if (!store::Files().FileSize(rules)) {
    store::RecordFile(rules, store::kRulesRecordLength).Write(1, store::LeagueRulesRecord{});
  }
  const fs::path players = store::ResolveFileName(folder, store::kPlayerFile);
  if (!store::Files().FileSize(players)) store::WriteFileAtomically(players, "");
}

void OpenSeasonLeague(const SeasonPlan& plan, const fs::path& folder) {
  StartLeagueFiles(folder);
  store::OpenLeague(folder);
  store::League().LeagueRules.League1Name.Set(plan.LongName);
  store::SaveLeagueRules(folder);
  const store::TeamRecord& first = store::Teams(1);
  store::LoadAddressBook(folder, first.Season, first.InLeague == 1);
  store::AddressBooks().AddressBook.LeagueName.Set("BB" + std::to_string(plan.Season) + plan.FolderWord);
  store::SaveAddressBook(folder);
}

// The computer manager's defaults of the team in side 1, in the order the
// season builders give them: each player's usage preferences, the usage
// targets, the pinch-hitter lists, the batting orders (position depth),
// the pitching depth chart, the profile and the batting orders again.
void SetSeasonManagerDefaults() {
  const teams::CursorsKept cursors;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::Sides().SidePlayers2(1, slot).LoadScratch.Set("");
    store::Cursor().PlayerSlot = slot;
    manager::SetDefaultUsagePreferences();
  }
  manager::SetUsageLimitsToActual();
  manager::SetDefaultPinchHitLists();
  manager::SetDefaultPositionDepthCharts();
  manager::SetDefaultPitchingDepthChart();
  manager::SetDefaultManagerProfile();
  manager::SetDefaultPositionDepthCharts();
}

int FillTeams(const fs::path& folder, const SeasonSteps& steps) {
  int players = 0;
  const teams::CursorsKept cursors;
  for (const int team : InLeagueClubs()) {
    ClearSide(1);
    loading::LoadTeam(folder, team, 1);
    {
      // The fill and the manager's defaults read the club at the cursor.
      const store::TeamSideScope club(team, 1);
      steps.FillTeam(team, players);
      SetSeasonManagerDefaults();
    }
    loading::SaveTeam(folder, 1);
  }
  return players;
}

// The sixteen default-rating steps over the folder's players, the range
// factors first from the clubs' players of more than 30 games at a position.
void RateSeasonPlayers(const fs::path& folder) {
  ReadToolPlayers(folder);
  ratings::FillLeagueRangeFactor();
  for (const ratings::DefaultRatingStep& step : ratings::kDefaultRatingSteps) step.Run();
  store::WriteLeaguePlayers(folder);
}

void SaveSeasonSchedule(const SeasonSteps& steps, const fs::path& folder) {
  store::LeagueTables& league = store::League();
  store::WriteFileAtomically(folder / league.ScheduleFileName, "");
  league.ScheduleCount = 0;
  steps.BuildSchedule();
  store::SaveScheduleRecord(folder);
}

}  // namespace

std::string FolderText(const fs::path& folder) {
  std::string text = folder.string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

SeasonBuilt AssembleSeasonFolder(const SeasonPlan& plan, const SeasonSteps& steps) {
  const fs::path folder = SeasonFolder(plan.Season, plan.FolderWord);
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  // The season is the active league while it is built, and stays so once
  // it is whole: first in the recent leagues, the user's others after it.
  store::ActiveLeagueScope active(folder);
  store::LoadLeagueTeams(folder);
  ClearTables();
  steps.CreateTeams(folder);
  OpenSeasonLeague(plan, folder);
  store::LoadLeagueTeams(folder);
  // The schedule before the clubs: each club's first load dates its roster
  // on its first game, which no other league's schedule may stand in for.
  SaveSeasonSchedule(steps, folder);
  store::WriteFileAtomically(folder / store::kPlayerFile, "");
  store::WriteFileAtomically(folder / store::kPlayerFile2, "");
  const int players = FillTeams(folder, steps);
  RateSeasonPlayers(folder);
  store::LoadEraTable();
  const SeasonCounts counts = SumSeasonCounts();
  StoreEraAverages(plan.League, plan.Season, counts);
  store::SaveEraTable();
  if (counts.BatterStrikeouts < kFewestSeasonStrikeouts) FillMissingStrikeouts(folder, plan.League, plan.Season);
  active.Keep();
  return {folder, players};
}

}  // namespace zephra::tools::data
