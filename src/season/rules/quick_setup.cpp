/*
 * Applies ready-made rule sets from a table, tells whether games have been played, and switches
 * the computer general managers. The rule sets change just the record passed in, while the switch
 * loads and saves each league team in turn through side 1.
 */
#include "season/rules/quick_setup.h"

#include <array>

#include "loading/team_load.h"
#include "game/state.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"

namespace zephra::season {

namespace {

struct Preset {
  std::uint8_t UseTransactionDates;
  std::uint8_t UseDailyLineups;
  std::uint8_t NoAdditionalTransactionDates;
  char MultiGameInjuries;
  std::uint8_t MaximumInjury;
  std::uint8_t ComputerGMOn;
  std::uint8_t RequireRest;
  std::uint8_t AlternateRealityRatings;
};

// Row order is the preset number less one, and the values are matched to the Preset fields by
// position, so a reordered field needs all five rows changed.
constexpr std::array<Preset, kQuickSetupPresets> kPresets = {{
    {1, 1, 0, 'N', 0, 0, 0, 0},  // as played
    {1, 0, 0, 'Y', 3, 1, 1, 0},  // all transactions
    {1, 0, 1, 'Y', 0, 1, 1, 0},  // major transactions
    {0, 0, 1, 'Y', 0, 1, 1, 0},  // no transactions
    {0, 0, 1, 'Y', 0, 1, 1, 1},  // alternate reality
}};

bool HasPlayed(int team) { return store::Teams(team).Wins > 0 || store::Teams(team).Losses > 0; }

}  // namespace

void ApplyQuickSetup(store::LeagueRulesRecord& rules, int preset) {
  if (preset < 1 || preset > kQuickSetupPresets) return;
  const Preset& p = kPresets[static_cast<std::size_t>(preset - 1)];
  rules.UseTransactionDates = p.UseTransactionDates;
  rules.UseDailyLineups = p.UseDailyLineups;
  rules.NoAdditionalTransactionDates = p.NoAdditionalTransactionDates;
  rules.OneGameInjuries = 1;
  rules.MultiGameInjuries.bytes[0] = p.MultiGameInjuries;
  rules.MaximumInjury = p.MaximumInjury;
  rules.ComputerGMOn = p.ComputerGMOn;
  rules.RequireRest = p.RequireRest;
  rules.AlternateRealityRatings = p.AlternateRealityRatings;
  // Catcher fatigue has no column of its own and follows the rest rule. Rainouts are turned off by
  // preset 1 and left as they are by the others.
  rules.CatcherFatigue = p.RequireRest;
  if (preset == 1) rules.Rainouts = 0;
}

bool LeagueHasStarted() {
  for (int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1 && HasPlayed(team)) return true;
  }
  return false;
}

bool AnyTeamHasPlayed() {
  for (int team : store::kTeamNumbers) {
    if (HasPlayed(team)) return true;
  }
  return false;
}

bool SetAllComputerGMs(bool on) {
  if (game::Game().GameInProgress) return false;
  for (int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague != 1) continue;
    // The flag is changed between load and save; afterwards side 1 still holds the last league
    // team.
    loading::LoadTeam(team, 1);
    store::Managers(team).ComputerGM = on ? 1 : 0;
    loading::SaveTeam(1);
  }
  return true;
}

}  // namespace zephra::season
