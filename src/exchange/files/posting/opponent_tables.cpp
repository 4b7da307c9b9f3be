/*
 * Adds one entry to its player's running lines against a single opponent. CreditOpponentTables
 * finds the opponent's cell and runs the Credit template on the player's loaded records, once or
 * twice. The per-opponent wins, losses and saves are not added here but with the decisions, in
 * CreditWinningPitchers and CreditLosingPitcher.
 */
#include "exchange/files/posting/entry_credits.h"
#include "postgame/playoffs/checked_counters.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"

namespace zephra::exchange::files {

namespace {

using postgame::AddIfFits;

// The older tables keep only the league's own 80 teams.
constexpr int kOldTablesLast = 80;

// The old and the current per-opponent tables share their field names.
template <class Tables>
void Credit(Tables& t, int i, const postgame::BoxGameLines& lines, int k) {
  // The tables have no split by hand, so both passes add to the same cell: 2 at-bats in one split
  // and 3 in the other raise OppAB by 5.
  for (int hand = 1; hand <= 2; ++hand) {
    const postgame::BoxStatLine& b = lines.Batting(k, hand);
    AddIfFits(t.OppAB[i], b.AB);
    AddIfFits(t.OppH[i], b.H);
    AddIfFits(t.OppDoubles[i], b.Doubles);
    AddIfFits(t.OppTriples[i], b.Triples);
    AddIfFits(t.OppHR[i], b.HR);
    AddIfFits(t.OppRBI[i], b.RBI);
    AddIfFits(t.OppK[i], b.K);
    AddIfFits(t.OppBB[i], b.BB);
    AddIfFits(t.OppSH[i], b.SH);
    AddIfFits(t.OppSF[i], b.SF);
    AddIfFits(t.OppHBP[i], b.HBP);
    const postgame::BoxStatLine& a = lines.Against(k, hand);
    AddIfFits(t.OppABAgainst[i], a.AB);
    AddIfFits(t.OppHAllowed[i], a.H);
    AddIfFits(t.OppDoublesAllowed[i], a.Doubles);
    AddIfFits(t.OppTriplesAllowed[i], a.Triples);
    AddIfFits(t.OppHRAllowed[i], a.HR);
    AddIfFits(t.OppKPitched[i], a.K);
    AddIfFits(t.OppBBAllowed[i], a.BB);
    AddIfFits(t.OppSHAllowed[i], a.SH);
    AddIfFits(t.OppSFAllowed[i], a.SF);
    AddIfFits(t.OppHBPAllowed[i], a.HBP);
  }
  const postgame::BoxBattingExtra& run = lines.BattingExtra[k];
  AddIfFits(t.OppR[i], run.R);
  AddIfFits(t.OppSB[i], run.SB);
  AddIfFits(t.OppCS[i], run.CS);
  // A game counts once per entry whatever number the box's cell holds, and an entry without a
  // batting game can still gain a pitched game below.
  if (run.G != 0) AddIfFits(t.OppGames[i], 1);
  const postgame::BoxExtraLine& c = lines.Pitching[k];
  if (c.G != 0) AddIfFits(t.OppPitchedGames[i], 1);
  if (c.GS != 0) AddIfFits(t.OppGS[i], 1);
  AddIfFits(t.OppER[i], c.ER);
  AddIfFits(t.OppRAllowed[i], c.R);
  AddIfFits(t.OppOuts[i], c.Outs);
}

}  // namespace

void CreditOpponentTables(const EntryToCredit& e, const postgame::BoxGameLines& lines) {
  const int index = store::OpponentIndex(e.OpponentTeam);
  if (index == 0) return;
  store::LoadedSides& sides = store::Sides();
  // Both tables are indexed alike. Team 45 goes into the old and the current one, team 95, if it
  // has an index, into the current one alone.
  if (e.OpponentTeam <= kOldTablesLast) Credit(sides.SidePlayers2(e.Side, e.Slot).OpponentTablesOld, index, lines, e.K);
  Credit(sides.SidePlayers3(e.Side, e.Slot), index, lines, e.K);
}

}  // namespace zephra::exchange::files
