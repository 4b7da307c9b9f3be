/*
 * Tests and cleans a team record's stored counters against fixed limits, changing only the record
 * passed in. Values out of range are set to 0 rather than estimated, and totals that belong
 * together are cleared together. TeamRecordDamaged only reports and leaves the clearing to its
 * caller.
 */
#include "store/team_load/repairs/team_record_repairs.h"

#include <string_view>

#include "store/records/teams/team_record.h"

namespace zephra::store {

void RepairAbbreviation(TeamRecord& team) {
  const std::string_view raw = team.Abbreviation.Raw();
  if (raw.find_first_of("/\\*!@?#=") == std::string_view::npos) return;
  // One such character gives up the whole abbreviation: N/Y for a team in Boston becomes Bos.
  team.Abbreviation = team.City.Raw().substr(0, 3);
  team.Abbreviation = team.Abbreviation.Str();
}

bool TeamRecordDamaged(const TeamRecord& team) {
  // Wins and losses come first, so a record without games counts as damaged whatever its other
  // counters hold.
  if (team.Wins + team.Losses == 0) return true;
  for (int hand = 1; hand <= 2; ++hand) {
    // Both hands are checked in stat set 2, the replay totals. The limits themselves still pass:
    // 15000 at-bats are accepted, 15001 are not.
    const TeamBattingLine& batting = TeamBatting(team, hand, 2);
    const TeamBattingLine& against = TeamOpponentBatting(team, hand, 2);
    if (batting.AB > 15000 || against.AB > 15000) return true;
    for (int count : {against.Doubles, against.HBP, against.IBB, against.BB}) {
      if (count > 5000) return true;
    }
    for (int count : {batting.Triples, batting.SH, batting.SF, batting.K}) {
      if (count > 5000) return true;
    }
  }
  return false;
}

void StampStarterReliefSplit(TeamRecord& team) {
  TeamPitchingTotals& replay = team.PitchingTotals[2];
  // The marker protects counts gathered since the first reset; without it each call would wipe
  // them.
  if (replay.StarterReliefStamp == 99) return;
  replay.StarterReliefStamp = 99;
  replay.StarterOuts = 0;
  replay.StarterER = 0;
  replay.RelieverOuts = 0;
  replay.RelieverER = 0;
}

void RepairTeamRanges(TeamRecord& team) {
  for (std::uint8_t& wins : team.OpponentWinsOld) {
    if (wins > 199) wins = 0;
  }
  for (int statSet = 1; statSet <= 2; ++statSet) {
    if (team.TriplePlays[statSet] > 10 || team.TriplePlays[statSet] < 0) team.TriplePlays[statSet] = 0;
    if (team.DoublePlays[statSet] > 5200 || team.DoublePlays[statSet] < 0) team.DoublePlays[statSet] = 0;
    if (team.LeftOnBase[statSet] > 3000 || team.LeftOnBase[statSet] < 0) team.LeftOnBase[statSet] = 0;
  }
  TeamPitchingTotals& pitching = team.PitchingTotals[2];
  // Runs and outs go with the earned runs, so that no average is formed from a cleared total and a
  // leftover one.
  if (pitching.ER > 3000 || pitching.ER < 0) {
    pitching.ER = 0;
    pitching.R = 0;
    pitching.Outs = 0;
  }
  TeamFieldingTotals& fielding = team.FieldingTotals[2];
  // Errors or assists out of range clear the putouts as well, for the three describe the same
  // games.
  if (fielding.E > 1000 || fielding.A > 10000) {
    fielding.E = 0;
    fielding.A = 0;
    fielding.PO = 0;
  }
  const int games = team.Wins + team.Losses;
  // A team cannot have more shutouts or complete games than games played; with no games, any
  // positive count becomes 0.
  if (pitching.ShO > games) pitching.ShO = 0;
  if (pitching.CG > games) pitching.CG = 0;
}

void RepairRealRecord(TeamRecord& team) {
  // One bad half clears both, so 95 wins with 200 losses become 0 and 0 instead of half a record.
  if (team.RealWins > 162 || team.RealWins < 0 || team.RealLosses > 162 || team.RealLosses < 0) {
    team.RealWins = 0;
    team.RealLosses = 0;
  }
}

}  // namespace zephra::store
