/*
 * Adds a player's twelve batting counters to a club's line with one checked addition apiece, so a
 * counter that does not fit leaves the others to be added.
 */
#include "postgame/team_line_sums.h"

#include "postgame/playoffs/checked_counters.h"

namespace zephra::postgame {

void AddToTeamLine(store::TeamBattingLine& t, const store::BattingStatLine& p) {
  AddIfFits(t.AB, p.AB);
  AddIfFits(t.HR, p.HR);
  AddIfFits(t.Triples, p.Triples);
  AddIfFits(t.Doubles, p.Doubles);
  AddIfFits(t.H, p.H);
  AddIfFits(t.BB, p.BB);
  AddIfFits(t.K, p.K);
  AddIfFits(t.RBI, p.RBI);
  AddIfFits(t.IBB, p.IBB);
  AddIfFits(t.HBP, p.HBP);
  AddIfFits(t.SH, p.SH);
  AddIfFits(t.SF, p.SF);
}

}  // namespace zephra::postgame
