/*
 * Clears a team's won-lost record and one season's slice of its totals, working on the records in
 * place. Wins per opponent are held in two records, so the team record and the lineup record must
 * be passed for the same team.
 */
#include "store/league/teams/team_reset.h"

#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/state.h"

namespace zephra::store {

namespace {

// Index of the one season slice cleared in each totals array; the other indexes keep their values.
constexpr int kReplay = 2;

void ZeroPitchingCounters(TeamPitchingTotals& t) {
  // The two stamps are bytes and stay; so does the text at the end.
  for (std::int16_t* counter : {&t.G, &t.Field2, &t.Field4, &t.CG, &t.Sv, &t.SvOpp, &t.Hold, &t.Field7, &t.W, &t.L,
                                &t.ER, &t.R, &t.ShO, &t.WP, &t.BK, &t.BF, &t.Outs, &t.StarterOuts, &t.StarterER,
                                &t.RelieverOuts, &t.RelieverER, &t.PoorPlays}) {
    *counter = 0;
  }
}

}  // namespace

void ZeroTeamRecords(TeamRecord& team, TeamLineupRecord& lineups) {
  team.Wins = 0;
  team.Losses = 0;
  team.HomeWins = 0;
  team.HomeLosses = 0;
  team.DivisionWins = 0;
  team.DivisionLosses = 0;
  team.Streak = 0;
  // Both lists of wins per opponent are cleared together; otherwise they would disagree after a
  // reset.
  for (std::uint8_t& wins : team.OpponentWinsOld) wins = 0;
  for (std::uint8_t& wins : lineups.OpponentWins) wins = 0;
  for (int hand = 1; hand <= 2; ++hand) {
    TeamBatting(team, hand, kReplay) = TeamBattingLine{};
    TeamOpponentBatting(team, hand, kReplay) = TeamBattingLine{};
  }
  // Cleared counter by counter, not assigned whole, so a field not listed here keeps its value.
  TeamBattingTotals& batting = team.BattingTotals[kReplay];
  for (std::int16_t* counter : {&batting.G, &batting.R, &batting.SB, &batting.CS, &batting.GrandSlams, &batting.GIDP}) {
    *counter = 0;
  }
  ZeroPitchingCounters(team.PitchingTotals[kReplay]);
  team.OutfieldAssists[kReplay] = 0;
  team.StolenBasesAllowed[kReplay] = 0;
  team.CaughtStealing[kReplay] = 0;
  team.PassedBalls[kReplay] = 0;
  team.DoublePlays[kReplay] = 0;
  team.TriplePlays[kReplay] = 0;
  team.LeftOnBase[kReplay] = 0;
  team.FieldingTotals[kReplay] = TeamFieldingTotals{};
  for (std::uint8_t& result : team.LastTen) result = 0;
}

void ZeroTeam() {
  const int team = Cursor().CurrentTeam;
  // Without a team number there is no record to pick, so nothing changes.
  if (!IsTeamNumber(team)) return;
  ZeroTeamRecords(Teams(team), TeamLineups(team));
}

}  // namespace zephra::store
