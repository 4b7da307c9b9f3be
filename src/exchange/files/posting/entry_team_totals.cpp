/*
 * Folds one box entry into its team's replay totals, cell by cell, through the AddCell and
 * AddBoxLine helpers. It neither matches nor filters: PostSide calls it for matched, plausible
 * entries of regular games. Each call adds again, so an entry must be passed once per posting.
 * CreditEntryResult runs right after it and adjusts the blown saves added here.
 */
#include "exchange/files/posting/entry_team_totals.h"

#include "exchange/files/posting/box_entry_cells.h"

namespace zephra::exchange::files {

namespace {

constexpr int kReplay = 2;

}  // namespace

void CreditEntryToTeam(store::TeamRecord& team, const postgame::BoxGameLines& lines, int k) {
  for (int hand = 1; hand <= 2; ++hand) {
    AddBoxLine(store::TeamBatting(team, hand, kReplay), lines.Batting(k, hand));
    AddBoxLine(store::TeamOpponentBatting(team, hand, kReplay), lines.Against(k, hand));
  }
  const postgame::BoxBattingExtra& run = lines.BattingExtra[k];
  store::TeamBattingTotals& batting = team.BattingTotals[kReplay];
  AddCell(batting.CS, run.CS);
  AddCell(batting.SB, run.SB);
  AddCell(batting.GIDP, run.GIDP);
  AddCell(batting.GrandSlams, run.GrandSlams);
  AddCell(batting.R, run.R);
  const postgame::BoxExtraLine& c = lines.Pitching[k];
  store::TeamPitchingTotals& pitching = team.PitchingTotals[kReplay];
  // A flag, not a count: a box value other than 1 adds nothing, so an entry brings at most one
  // complete game.
  if (c.CG == 1) AddCell(pitching.CG, 1);
  AddCell(pitching.BF, c.BF);
  AddCell(pitching.BK, c.BK);
  AddCell(pitching.ER, c.ER);
  AddCell(pitching.Hold, c.Hold);
  AddCell(pitching.Outs, c.Outs);
  AddCell(pitching.R, c.R);
  AddCell(pitching.SvOpp, c.SvOpp);
  AddCell(pitching.WP, c.WP);
  store::TeamFieldingTotals& fielding = team.FieldingTotals[kReplay];
  for (int position = 1; position <= 9; ++position) {
    const postgame::BoxFieldingEntry& f = lines.Fielding(k, position);
    AddCell(fielding.G, f.G);
    AddCell(fielding.A, f.A);
    AddCell(fielding.PO, f.PO);
    AddCell(fielding.E, f.E);
    AddCell(fielding.GreatPlays, f.Great);
    // Positions 7, 8 and 9 feed the outfield assists as well, so an assist made there counts in
    // both totals.
    if (position >= 7) AddCell(team.OutfieldAssists[kReplay], f.A);
  }
  AddCell(team.PassedBalls[kReplay], lines.EntryPassedBalls[k]);
  AddCell(team.StolenBasesAllowed[kReplay], lines.EntryStolenVsCatcher[k]);
  AddCell(team.CaughtStealing[kReplay], lines.EntryCaughtStealingVsCatcher[k]);
}

}  // namespace zephra::exchange::files
