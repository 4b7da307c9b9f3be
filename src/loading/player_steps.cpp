/*
 * Brings a team's roster into memory: playoff stats, then player records, their repairs, and last
 * the fatigue values. Reading and repairing share one context, built from the league folder.
 */
#include "engine/outcome/pitch_model/pitch_count_model.h"
#include "loading/team_fatigue.h"
#include "loading/team_load_steps.h"
#include "ratings/ratings.h"
#include "store/state/state.h"
#include "store/team_load/team_load_steps.h"

namespace zephra::loading {

void RepairRosterPlayers(store::TeamRecord& team, const store::PlayerRepairContext& context) {
  store::RepairRosterRecords(team, context);
  // Durability comes after the repairs, so that it is worked out from repaired records.
  store::ForEachTeamPlayer([](store::PlayerRecord& player) { ratings::CalcDurability(player); });
}

void SetRosterFatigue(const store::TeamRecord& team) {
  // The pitch-count data is set before the fatigue values are worked out.
  engine::SetPitchCountData();
  store::SetRosterFatigueValues(team, CurrentFatigueFacts());
}

void LoadPlayerSteps(const std::filesystem::path& folder, int teamNumber) {
  store::TeamRecord& team = store::Teams(teamNumber);
  store::ReadRosterPlayoffStats(team, folder);
  const store::PlayerRepairContext context = ServedRepairContext(folder);
  store::ReadRosterRecords(team, context);
  RepairRosterPlayers(team, context);
  SetRosterFatigue(team);
}

}  // namespace zephra::loading
