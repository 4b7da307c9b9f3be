/*
 * Walks the roster slots of one loaded side and adds the players whose team number matches to the
 * sums kept at that team's number. Nothing is cleared here, so a second run over the same side
 * counts everyone twice. The form without arguments takes team and side from the cursor, so both
 * must be set and the side loaded first.
 */
#include "store/stats/teams/roster_profile.h"

#include "store/state/state.h"

namespace zephra::store {

namespace {

constexpr int kRealSeason = 1;
constexpr int kComputedSalaryScale = 0;
constexpr int kRealSalaryScale = 1;
constexpr std::int64_t kComputedSalaryUnit = 10000;

std::int64_t PlayerPay(int side, int slot, int salaryScale) {
  // The unit is 64-bit, so the product is too: a stored value of 250 pays 2,500,000.
  if (salaryScale == kComputedSalaryScale) return kComputedSalaryUnit * ValueTables().PlayerSalaries(side, slot);
  if (salaryScale == kRealSalaryScale) return Sides().SidePlayers2(side, slot).Salary;
  return 0;
}

}  // namespace

void TallyTeamRosterProfile() { TallyTeamRosterProfile(Cursor().CurrentTeam, Cursor().CurrentSide); }

void TallyTeamRosterProfile(int team, int side) {
  if (!IsTeamNumber(team)) return;
  const int salaryScale = League().LeagueRules.SalaryScale;
  RosterProfileTables& profile = RosterProfile();
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    const PlayerRecord& player = Sides().SidePlayers(side, slot);
    if (player.Team != team) continue;
    ++profile.RosterPlayerCount[team];
    profile.RosterPayroll[team] += PlayerPay(side, slot, salaryScale);
    profile.RosterAgeTotal[team] += player.Age;

    const PitchingStatLine& pitching = player.Pitching[kRealSeason];
    if (pitching.G > 0) {
      ++profile.RosterPositionPlayers(1, team);
      if (pitching.GS > 0) {
        ++profile.RosterStarterCount[team];
        profile.RosterStarts[team] += pitching.GS;
      }
      // Starter and reliever counts overlap: 30 games with 5 starts adds one to each, 5 starts and
      // 25 relief games.
      if (pitching.G > pitching.GS) {
        ++profile.RosterRelieverCount[team];
        profile.RosterReliefGames[team] += pitching.G - pitching.GS;
      }
    }
    for (int position = 2; position <= 9; ++position) {
      const int games = player.Fielding(position, kRealSeason).G;
      if (games == 0) continue;
      ++profile.RosterPositionPlayers(position, team);
      profile.RosterPositionGames(position, team) += games;
    }
  }
}

}  // namespace zephra::store
