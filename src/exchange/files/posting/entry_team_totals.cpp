#include "exchange/files/posting/entry_team_totals.h"

namespace zephra::exchange::files {

namespace {

constexpr int kReplay = 2;

template <class T>
void Add(T& field, int value) {
  field = static_cast<T>(field + value);
}

void AddLine(store::TeamBattingLine& line, const postgame::BoxStatLine& c) {
  Add(line.AB, c.AB);
  Add(line.HR, c.HR);
  Add(line.Triples, c.Triples);
  Add(line.Doubles, c.Doubles);
  Add(line.H, c.H);
  Add(line.BB, c.BB);
  Add(line.K, c.K);
  Add(line.RBI, c.RBI);
  Add(line.IBB, c.IBB);
  Add(line.HBP, c.HBP);
  Add(line.SH, c.SH);
  Add(line.SF, c.SF);
}

}  // namespace

void CreditEntryToTeam(store::TeamRecord& team, const postgame::BoxGameLines& lines, int k) {
  for (int hand = 1; hand <= 2; ++hand) {
    AddLine(store::TeamBatting(team, hand, kReplay), lines.Batting(k, hand));
    AddLine(store::TeamOpponentBatting(team, hand, kReplay), lines.Against(k, hand));
  }
  const postgame::BoxBattingExtra& run = lines.BattingExtra[k];
  store::TeamBattingTotals& batting = team.BattingTotals[kReplay];
  Add(batting.CS, run.CS);
  Add(batting.SB, run.SB);
  Add(batting.GIDP, run.GIDP);
  Add(batting.GrandSlams, run.GrandSlams);
  Add(batting.R, run.R);
  const postgame::BoxExtraLine& c = lines.Pitching[k];
  store::TeamPitchingTotals& pitching = team.PitchingTotals[kReplay];
  if (c.CG == 1) Add(pitching.CG, 1);
  Add(pitching.BF, c.BF);
  Add(pitching.BK, c.BK);
  Add(pitching.ER, c.ER);
  Add(pitching.Hold, c.Hold);
  Add(pitching.Outs, c.Outs);
  Add(pitching.R, c.R);
  Add(pitching.SvOpp, c.SvOpp);
  Add(pitching.WP, c.WP);
  store::TeamFieldingTotals& fielding = team.FieldingTotals[kReplay];
  for (int position = 1; position <= 9; ++position) {
    const postgame::BoxFieldingEntry& f = lines.Fielding(k, position);
    Add(fielding.G, f.G);
    Add(fielding.A, f.A);
    Add(fielding.PO, f.PO);
    Add(fielding.E, f.E);
    Add(fielding.GreatPlays, f.Great);
    if (position >= 7) Add(team.OutfieldAssists[kReplay], f.A);
  }
  Add(team.PassedBalls[kReplay], lines.EntryPassedBalls[k]);
  Add(team.StolenBasesAllowed[kReplay], lines.EntryStolenVsCatcher[k]);
  Add(team.CaughtStealing[kReplay], lines.EntryCaughtStealingVsCatcher[k]);
}

}  // namespace zephra::exchange::files
