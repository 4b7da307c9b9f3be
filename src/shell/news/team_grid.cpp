/*
 * Turns the stored team records into one row of ranking keys and averages per league team.
 * BuildTeamGrid takes each record through SoundTeam, which works on a copy, so cleared totals do
 * not reach the store. It then adds the two batting lines of each team, fills the cells and sorts
 * the rows. Wins and losses come from the replay or from the real season, while the other figures
 * follow the stat set passed in.
 */
#include "shell/news/team_grid.h"

#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/records/teams/team_record.h"

namespace zephra::shell {

namespace {

// One win or loss by one league team is enough; teams outside the league do not count.
bool AnyReplayGames() {
  for (const int team : store::kTeamNumbers) {
    const store::TeamRecord& t = store::Teams(team);
    if (t.InLeague == 1 && (t.Wins > 0 || t.Losses > 0)) return true;
  }
  return false;
}

// Totals of the teams' older files can be damaged beyond any season's
// range; the table reads them as 0.
void ClearDamagedTotals(store::TeamRecord& t, int statSet) {
  store::TeamPitchingTotals& pitching = t.PitchingTotals[statSet];
  store::TeamFieldingTotals& fielding = t.FieldingTotals[statSet];
  store::TeamBattingLine& opponents1 = store::TeamOpponentBatting(t, 1, statSet);
  store::TeamBattingLine& opponents2 = store::TeamOpponentBatting(t, 2, statSet);
  // One figure out of range clears the whole group, so no average mixes sound and cleared numbers.
  if (pitching.ER > 2500 || pitching.ER < 0 || fielding.E > 2500 || fielding.E < 0 || opponents1.H > 3000) {
    pitching.ER = 0;
    fielding.PO = fielding.A = fielding.E = 0;
    opponents1.H = opponents1.AB = opponents2.H = opponents2.AB = 0;
  }
  if (opponents1.AB > 20000 || opponents1.AB < 0 || opponents2.AB > 20000 || opponents2.AB < 0) {
    opponents1.AB = opponents1.H = opponents2.AB = opponents2.H = 0;
  }
  // A stamp other than 99 means the starter and reliever split is not taken as kept, and it starts
  // from 0.
  if (pitching.StarterReliefStamp != 99 || pitching.StarterER > 2000 || pitching.StarterER < 0) {
    pitching.StarterReliefStamp = 99;
    pitching.StarterOuts = pitching.StarterER = pitching.RelieverOuts = pitching.RelieverER = 0;
  }
}

}  // namespace

store::TeamRecord SoundTeam(int team, int statSet) {
  store::TeamRecord t = store::Teams(team);
  ClearDamagedTotals(t, statSet);
  return t;
}

namespace {

// Outs are turned into innings, with 1 standing in when there are none: 30 earned runs in 270 outs
// are 90 innings, so 3.00.
double Era(double earnedRuns, double outs) { return earnedRuns * 9 / (outs / 3 > 0 ? outs / 3 : 1); }

}  // namespace

store::GridTable BuildTeamGrid(int statSet, bool showRealStandings) {
  store::GridTable grid({"TEAM-ID", "TEAM-NAME", "PCT", "RUNS/G", "OPP RUNS/G", "POWER", "TEAM BATTING AVERAGE",
                  "TEAM ERA", "TEAM FIELDING PCT", "OPPONENT AVERAGE", "STARTER ERA", "BULLPEN ERA", "TEAM OB%",
                  "TEAM SLUG%", "TEAM OPS"});
  // Until some team has played, the real records are shown whatever the flag says.
  const bool replayStandings = AnyReplayGames() && !showRealStandings;
  for (const int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague != 1) continue;
    const store::TeamRecord t = SoundTeam(team, statSet);
    const double wins = replayStandings ? t.Wins : t.RealWins;
    const double losses = replayStandings ? t.Losses : t.RealLosses;
    // A team without games divides by 1, which gives 0 instead of a division by zero.
    const double games = wins + losses > 0 ? wins + losses : 1;
    const store::TeamBattingLine& b1 = store::TeamBatting(t, 1, statSet);
    const store::TeamBattingLine& b2 = store::TeamBatting(t, 2, statSet);
    // The first operand is widened so that the sum is made in double.
    const double ab = double(b1.AB) + b2.AB;
    const double h = double(b1.H) + b2.H;
    const double bb = double(b1.BB) + b2.BB;
    const double hbp = double(b1.HBP) + b2.HBP;
    const double sf = double(b1.SF) + b2.SF;
    // Hits already count one base each, so doubles add 1, triples 2 and home runs 3 more: 10 hits
    // with 2 doubles, a triple and a homer make 17.
    const double bases = h + b1.Doubles + b2.Doubles + 2.0 * (b1.Triples + b2.Triples) + 3.0 * (b1.HR + b2.HR);
    const store::TeamBattingLine& o1 = store::TeamOpponentBatting(t, 1, statSet);
    const store::TeamBattingLine& o2 = store::TeamOpponentBatting(t, 2, statSet);
    const double oppAb = double(o1.AB) + o2.AB;
    const store::TeamPitchingTotals& p = t.PitchingTotals[statSet];
    const store::TeamFieldingTotals& f = t.FieldingTotals[statSet];
    const double chances = double(f.PO) + f.A;
    const double onBaseChances = ab + bb + sf + hbp;
    const double onBase = onBaseChances > 0 ? (h + hbp + bb) / onBaseChances : 0;
    const double slugging = ab > 0 ? bases / ab : 0;
    const int row = grid.AddRow();
    grid.Cell(row, 0) = std::to_string(team);
    grid.Cell(row, 1) = t.City.Str();
    // The win margin separates equal percentages: 20-10 gives about 66676.67 and 10-5 about
    // 66671.67.
    grid.Cell(row, 2) = store::KeyText(wins / games * 100000 + wins - losses);
    // The team number sits below the scaled average and separates equal teams: 5 runs a game for
    // team 12 gives 50000012. Whoever reads the cell must allow for both parts.
    grid.Cell(row, 3) = store::KeyText(team + (t.BattingTotals[statSet].R / games) * 10000000);
    grid.Cell(row, 6) = ab > 0 ? store::KeyText(h / ab * 1000000 + team) : "0";
    grid.Cell(row, 7) = store::KeyText(Era(p.ER, p.Outs) * 1000000 + team);
    // The 1 added above and below keeps a team without chances or errors at a full 1.000 and
    // avoids 0/0.
    grid.Cell(row, 8) = store::KeyText(team + ((chances + 1) / (chances + f.E + 1) * 1000) * 10000000);
    grid.Cell(row, 9) = store::FormatNumber(oppAb > 0 ? (double(o1.H) + o2.H) / oppAb : 0, "#.000");
    grid.Cell(row, 10) = store::FormatNumber(Era(p.StarterER, p.StarterOuts), "######0.00");
    grid.Cell(row, 11) = store::FormatNumber(Era(p.RelieverER, p.RelieverOuts), "######0.00");
    grid.Cell(row, 12) = store::FormatNumber(onBase, ".##0");
    grid.Cell(row, 13) = store::FormatNumber(slugging, "#.##0");
    grid.Cell(row, 14) = store::FormatNumber(onBase + slugging, "#.##0");
  }
  grid.SortDescending(kTeamPct);
  return grid;
}

}  // namespace zephra::shell
