/*
 * Works on the lines split by pitcher's or batter's hand, with the shared cursor choosing the
 * player. CompleteSplitLines derives the line against right-handers as season total less the line
 * against left-handers. CalcLeagueRunsCreatedTexts rates each hand and then both together, leaving
 * its sums in BattingTotals(). PlayerSlot is a slot on a side for the first and a league player
 * number for the second.
 */
#include "store/stats/split_lines.h"

#include "store/stats/batting_line_totals.h"
#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/stats/batting_counts.h"
#include "store/formulas/run_rate_formula.h"
#include "store/formulas/runs_created.h"
#include "store/state/sides.h"

namespace zephra::store {

namespace {

// right := total - left, unless the result does not fit a one-byte counter.
void StoreDifference(std::uint8_t& right, int total, int left) {
  // The field's type picks the overload. For a one-byte field, 10 - 12 = -2 is not stored and the
  // old count stays; the two-byte overload below stores its result untested.
  const int value = total - left;
  if (value >= 0 && value <= 255) right = static_cast<std::uint8_t>(value);
}

void StoreDifference(std::int16_t& right, int total, int left) {
  right = static_cast<std::int16_t>(total - left);
}

// The season total of a sacrifice counter is raised to cover both lines,
// so the line against right-handers never drops below what it held.
void CompleteSacrifices(std::uint8_t& season, std::uint8_t left, std::uint8_t& right) {
  // Season 3 with left 2 and right 4 is raised to 6, and right stays 4. Season 10 with the same
  // lines stays 10, and right becomes 8. The raise must come before the subtraction, which reads
  // the new season value.
  const int both = left + right;
  if (season < both && both <= 255) season = static_cast<std::uint8_t>(both);
  StoreDifference(right, season, left);
}

void KeepPassSums(const BattingCounts& c) {
  BattingLineTotals& t = BattingTotals();
  t.SumAtBats = c.AB;
  t.SumHits = c.H;
  t.SumHomeRuns = c.HR;
  t.SumTriples = c.Triples;
  t.SumDoubles = c.Doubles;
  t.SumStrikeouts = c.K;
  t.SumRunsBattedIn = c.RBI;
  t.SumSacrificeHits = c.SH;
  t.SumSacrificeFlies = c.SF;
  t.SumHitByPitch = c.HBP;
  // Walks are kept without the intentional ones, which BB includes: 40 walks with 5 intentional
  // leave 35.
  t.SumWalks = c.BB - c.IBB;
}

}  // namespace

void CompleteSplitLines(int) {
  Cursors& c = Cursor();
  c.StatSet = 1;
  c.HandIndex = 2;
  PlayerRecord& p = Sides().SidePlayers(c.CurrentSide, c.PlayerSlot);

  // Not const, unlike the pitching total below, because completing the sacrifices may raise it.
  BattingStatLine& season = p.SeasonBatting;
  const BattingStatLine& left = p.Batting(1, 1);
  BattingStatLine& right = p.Batting(1, 2);
  StoreDifference(right.AB, season.AB, left.AB);
  StoreDifference(right.H, season.H, left.H);
  StoreDifference(right.Doubles, season.Doubles, left.Doubles);
  StoreDifference(right.Triples, season.Triples, left.Triples);
  StoreDifference(right.HR, season.HR, left.HR);
  CompleteSacrifices(season.SH, left.SH, right.SH);
  CompleteSacrifices(season.SF, left.SF, right.SF);
  StoreDifference(right.K, season.K, left.K);
  StoreDifference(right.BB, season.BB, left.BB);
  StoreDifference(right.RBI, season.RBI, left.RBI);
  StoreDifference(right.HBP, season.HBP, left.HBP);
  StoreDifference(right.IBB, season.IBB, left.IBB);

  const BattingStatLine& against = p.SeasonAgainst;
  const BattingStatLine& vsLeft = p.Against(1, 1);
  BattingStatLine& vsRight = p.Against(1, 2);
  StoreDifference(vsRight.AB, against.AB, vsLeft.AB);
  StoreDifference(vsRight.H, against.H, vsLeft.H);
  StoreDifference(vsRight.Doubles, against.Doubles, vsLeft.Doubles);
  StoreDifference(vsRight.Triples, against.Triples, vsLeft.Triples);
  // A season total of 0 home runs leaves the line against right-handers as it stands instead of
  // overwriting it.
  if (against.HR != 0) StoreDifference(vsRight.HR, against.HR, vsLeft.HR);
  StoreDifference(vsRight.SH, against.SH, vsLeft.SH);
  StoreDifference(vsRight.SF, against.SF, vsLeft.SF);
  StoreDifference(vsRight.K, against.K, vsLeft.K);
  StoreDifference(vsRight.BB, against.BB, vsLeft.BB);
  StoreDifference(vsRight.RBI, against.RBI, vsLeft.RBI);
  StoreDifference(vsRight.HBP, against.HBP, vsLeft.HBP);
  StoreDifference(vsRight.IBB, against.IBB, vsLeft.IBB);
}

void CalcLeagueRunsCreatedTexts(int) {
  Cursors& c = Cursor();
  BattingLineTotals& totals = BattingTotals();
  for (std::string& text : totals.RunRateTexts) text.clear();
  LeaguePlayerTables& league = PlayerTables();
  if (c.StatSet < 1 || c.StatSet > 2 || c.PlayerSlot < 1 || c.PlayerSlot > static_cast<int>(league.Players.size())) {
    return;
  }
  const PlayerRecord& p = league.LeaguePlayers(c.PlayerSlot);
  // Keeps the share below from dividing by zero for a player without at-bats.
  if (totals.SumAtBats < 1) totals.SumAtBats = 1;
  const BattingStatLine& left = p.Batting(c.StatSet, 1);
  const BattingStatLine& right = p.Batting(c.StatSet, 2);
  const BattingExtraLine& extra = p.BattingExtra[c.StatSet];
  // Must be taken before the loop, since KeepPassSums overwrites SumAtBats in each pass. With 150
  // of 600 at-bats against left-handers the share is 0.25, so 20 steals count as 5, 15 and,
  // overall, 20.
  const double share = static_cast<double>(left.AB) / totals.SumAtBats;
  for (int pass = 1; pass <= 3; ++pass) {
    c.HandIndex = pass;
    // The running counts are divided between the hands by the share of at-bats.
    const double part = pass == 1 ? share : (pass == 2 ? 1 - share : 1);
    const BattingCounts counts =
        pass == 1 ? CountsOf(left) : (pass == 2 ? CountsOf(right) : CountsOf(left) + CountsOf(right));
    KeepPassSums(counts);
    const RunsCreatedCounts run = RunCountsOf(counts, extra.SB * part, extra.CS * part, extra.GIDP * part);
    totals.RunRateTexts[pass] = RunRateText(RunsCreated(run) / GamesOfOuts(run, 26));
  }
  c.HandIndex = 4;
}

}  // namespace zephra::store
