/*
 * Changes the shared league data that says who drafts for each team and which players are
 * eligible. A team's kind lives in both the draft log and its manager record, so the two must be
 * set and written together.
 */
#include "teams/draft/general_managers.h"

#include "store/league/draft_log_file.h"
#include "store/league/open/league_opening.h"
#include "store/league/open/league_services.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/basics/numbers.h"

namespace zephra::teams {

void PrepareGeneralManagers() {
  store::ReadDraftLog();
  store::StartDraftPreferences();
  store::SetDraftWindowSetupDefaults();
  store::WriteDraftLog();
}

void SetGeneralManagerKind(int team, int kind) {
  store::League().DraftLog.GMKind[team] = static_cast<std::uint8_t>(kind);
  store::Managers(team).ComputerGM = static_cast<std::uint8_t>(kind);
  store::WriteManagerRecord(team);
  store::WriteTeamLineupRecord(team);
  store::WriteDraftLog();
}

void DefaultGeneralManagers() {
  // Changes memory only; nothing is written here.
  for (auto& preference : store::League().DraftPrefs.Preferences) preference = 0;
}

void StoreDraftEligibility(const std::array<std::string, 8>& texts) {
  auto& limits = store::League().LeagueRules.DraftEligibilityLimits;
  for (int pair = 0; pair < 4; ++pair) {
    std::int64_t minimum = store::Int(store::Val(texts[static_cast<std::size_t>(2 * pair)]));
    std::int64_t maximum = store::Int(store::Val(texts[static_cast<std::size_t>(2 * pair + 1)]));
    // The minimum is judged first, against the maximum as entered: 600 and 500 become 0 and 500, 3
    // and -5 become 0 and 0.
    if (minimum < 0 || minimum > maximum) minimum = 0;
    if (maximum < 0) maximum = 0;
    // `limits` counts from 1: pair 0 fills entries 1 and 2.
    limits[2 * pair + 1] = store::ClampToInt16(minimum);
    limits[2 * pair + 2] = store::ClampToInt16(maximum);
  }
  store::SaveLeagueRules();
}

}  // namespace zephra::teams
