/*
 * Adds the players' playoff lines into a club's playoff totals. The summing function finds the
 * club's record through the side, walks the roster slots and hands each matching player to
 * AddPlayoffLines, which spreads his counters over batting, opponent batting, pitching, fielding
 * and catching. Each run adds the full lines again, so a second run over the same totals counts
 * the players twice.
 */
#include "postgame/playoffs/playoff_team_stats.h"

#include "postgame/playoffs/checked_counters.h"
#include "postgame/team_line_sums.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

// The stat set index used for every array in the totals record; SumTeamPlayoffStats passes a
// record taken from PlayoffTeamStats.
constexpr int kSeasonSet = 2;

void AddPitching(store::TeamPitchingTotals& t, const store::PitchingStatLine& p) {
  AddIfFits(t.CG, p.CG);
  AddIfFits(t.Sv, p.Sv);
  AddIfFits(t.SvOpp, p.SvOpp);
  AddIfFits(t.Hold, p.Hold);
  AddIfFits(t.Field7, p.Field7);
  AddIfFits(t.W, p.W);
  AddIfFits(t.L, p.L);
  AddIfFits(t.ER, p.ER);
  AddIfFits(t.R, p.R);
  AddIfFits(t.WP, p.WP);
  AddIfFits(t.BK, p.BK);
  AddIfFits(t.BF, p.BF);
  AddIfFits(t.Outs, p.Outs);
}

}  // namespace

void AddPlayoffLines(store::TeamRecord& t, const store::PlayoffStatsRecord& p) {
  // Batting and opponent batting are kept apart by hand, 1 and 2, while the totals below have no
  // such split.
  for (int hand = 1; hand <= 2; ++hand) {
    AddToTeamLine(store::TeamBatting(t, hand, kSeasonSet), p.PlayoffBatting[hand]);
    AddToTeamLine(store::TeamOpponentBatting(t, hand, kSeasonSet), p.PlayoffAgainst[hand]);
  }
  store::TeamBattingTotals& bt = t.BattingTotals[kSeasonSet];
  AddIfFits(bt.R, p.PlayoffBattingExtra.R);
  AddIfFits(bt.SB, p.PlayoffBattingExtra.SB);
  AddIfFits(bt.CS, p.PlayoffBattingExtra.CS);
  AddIfFits(bt.GrandSlams, p.PlayoffBattingExtra.GrandSlams);
  AddIfFits(bt.GIDP, p.PlayoffBattingExtra.GIDP);
  AddPitching(t.PitchingTotals[kSeasonSet], p.PlayoffPitching);
  store::TeamFieldingTotals& ft = t.FieldingTotals[kSeasonSet];
  // Fielding lines are held per position 1..9, but the club keeps one total, so all nine are added
  // into the same counters. Double plays go to Field8.
  for (int pos = 1; pos <= 9; ++pos) {
    const store::FieldingStatLine& f = p.PlayoffFielding[pos];
    AddIfFits(ft.PO, f.PO);
    AddIfFits(ft.A, f.A);
    AddIfFits(ft.E, f.E);
    AddIfFits(ft.Field8, f.DP);
    AddIfFits(ft.TP, f.TP);
    AddIfFits(ft.GreatPlays, f.Great);
    AddIfFits(t.OutfieldAssists[kSeasonSet], f.A);
  }
  AddIfFits(t.StolenBasesAllowed[kSeasonSet], p.PlayoffStolenVsCatcher);
  AddIfFits(t.CaughtStealing[kSeasonSet], p.PlayoffCaughtStealingVsCatcher);
  AddIfFits(t.PassedBalls[kSeasonSet], p.PlayoffPassedBalls);
}

void SumTeamPlayoffStats() { SumTeamPlayoffStats(store::Cursor().CurrentTeam, store::Cursor().CurrentSide); }

void SumTeamPlayoffStats(int team, int side) {
  if (side < 1 || side > store::kSideCount) return;
  const int sideTeam = store::Sides().SideTeam[side];
  // Checked before the lookup because sideTeam selects the totals record; an empty or unknown side
  // adds nothing.
  if (sideTeam < 1 || sideTeam > store::kMaxTeamNumber) return;
  store::TeamRecord& totals = store::PlayoffTeamStats(sideTeam);
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    // The filter uses the team argument, while the totals belong to the side's own club. The two
    // are separate values, and players of other teams on this side are passed over.
    if (store::Sides().SidePlayers(side, slot).Team != team) continue;
    AddPlayoffLines(totals, store::Sides().SidePlayoffStats(side, slot));
  }
}

}  // namespace zephra::postgame
