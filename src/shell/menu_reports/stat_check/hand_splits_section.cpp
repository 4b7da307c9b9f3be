/*
 * Writes batting rates split by the batter's hand and the pitcher's, real season beside replay.
 * Tables of Row entries name the hand and split of each line, and Block() walks such a table with
 * one Rate function that supplies the numerator and divisor. Of() fetches the counts behind a row,
 * and RateLine() turns them into text through the CheckWriter. Since the row tables are also used
 * in part, by position, their order matters as much as their content.
 */
#include "shell/menu_reports/stat_check/hand_splits_section.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "store/basics/line_writer.h"

namespace zephra::shell {

namespace {

constexpr int kBoth = 0;  // both splits together
constexpr std::string_view kAverage = ".##0";

const std::string& Rule() {
  static const std::string rule(88, '-');
  return rule;
}

// A hand's line of one split (1, 2) or of both (kBoth).
HandLine Of(const SetTotals& t, int hand, int split) {
  const auto& lines = t.Hand[static_cast<std::size_t>(hand)];
  if (split != kBoth) return lines[static_cast<std::size_t>(split)];
  // Both splits are joined by adding counts, not by averaging rates: 30 for 100 and 10 for 50 give
  // 40 for 150, or .267, where the mean of the two averages would be .250. The sums are listed in
  // the field order of HandLine, which the positional return relies on.
  const HandLine& a = lines[1];
  const HandLine& b = lines[2];
  return {a.AB + b.AB, a.H + b.H, a.D + b.D, a.T + b.T, a.HR + b.HR, a.BB + b.BB, a.K + b.K};
}

using Rate = double (*)(const HandLine&, double& den);

// A Rate returns the numerator and hands back the divisor through den. The division is left to
// CheckLine::Value, which can then drop the line when the divisor is 0.
double Average(const HandLine& l, double& den) {
  den = l.AB;
  return l.H;
}
double WalkRate(const HandLine& l, double& den) {
  den = l.AB + l.BB;
  return l.BB;
}
double DoubleShare(const HandLine& l, double& den) {
  den = l.H;
  return l.D;
}
double TripleShare(const HandLine& l, double& den) {
  den = l.H;
  return l.T;
}
double HomeRunShare(const HandLine& l, double& den) {
  den = l.H;
  return l.HR;
}
double StrikeoutRate(const HandLine& l, double& den) {
  den = l.AB;
  return l.K;
}

struct Row {
  std::string_view label;
  int hand, split;
};

void RateLine(CheckWriter& out, const StatCheckTotals& totals, const Row& row, Rate rate, bool withAtBats = false) {
  double realDen = 0, replayDen = 0;
  const HandLine real = Of(totals.Set[kRealSet], row.hand, row.split);
  const HandLine replay = Of(totals.Set[kReplaySet], row.hand, row.split);
  // Both rate calls must finish before the line is built, because they fill the divisors that the
  // Value calls read.
  const double realNum = rate(real, realDen);
  const double replayNum = rate(replay, replayDen);
  CheckLine line = out.Start();
  line.Text(row.label).Value(realNum, realDen, kAverage).Text(" ").Value(replayNum, replayDen, kAverage);
  if (withAtBats) line.Tab(40).Text("AB:").Text(store::RightJustified("    " + CountText(replay.AB), 6));
  line.End();
}

// A switch batters' split line is written only when the real season has
// some of them against that pitcher hand.
bool SwitchSplitShown(const StatCheckTotals& totals, const Row& row, bool byHits) {
  // Left and right batters, and the switch batters' combined line, are not subject to the test.
  if (row.hand != kSwitchHand || row.split == kBoth) return true;
  const HandLine real = Of(totals.Set[kRealSet], kSwitchHand, row.split);
  // Only the real season is tested here; a zero divisor in the replay still drops the line later,
  // in Value.
  return (byHits ? real.H : real.AB) > 0;
}

// Set byHits for a rate that divides by hits, so that a switch split with at-bats but no hits is
// passed over here and not counted as skipped. The at-bats column goes on single-split rows only.
void Block(CheckWriter& out, const StatCheckTotals& totals, std::span<const Row> rows, Rate rate, bool byHits = false,
           bool withAtBats = false) {
  for (const Row& row : rows)
    if (SwitchSplitShown(totals, row, byHits)) RateLine(out, totals, row, rate, withAtBats && row.split != kBoth);
}

}  // namespace

void WriteHandSplits(CheckWriter& out, const StatCheckTotals& totals) {
  const SetTotals& real = totals.Set[kRealSet];
  const SetTotals& replay = totals.Set[kReplaySet];
  out.Line(Rule());
  out.Compare("Batting Avg ", real.H, real.AB, replay.H, replay.AB, kAverage);
  out.Blank();
  const std::array<Row, 3> hands = {Row{"LH batters ", kLeftHand, kBoth}, Row{"RH batters ", kRightHand, kBoth},
                                    Row{"SH batters ", kSwitchHand, kBoth}};
  Block(out, totals, hands, Average);
  out.Blank();
  for (int split = 1; split <= 2; ++split) {
    // These two lines add left- and right-handed batters; switch batters are not part of them.
    const HandLine realL = Of(real, kLeftHand, split), realR = Of(real, kRightHand, split);
    const HandLine replayL = Of(replay, kLeftHand, split), replayR = Of(replay, kRightHand, split);
    out.Compare(split == 1 ? "vs LH Pitchers " : "vs RH Pitchers ", realL.H + realR.H, realL.AB + realR.AB,
                replayL.H + replayR.H, replayL.AB + replayR.AB, kAverage);
  }
  struct Cell {
    std::string_view label;
    std::size_t group, split;
  };
  // The first letter of the pair selects the group and the second the split, so RL reads group 1,
  // split 1.
  for (const Cell& c : {Cell{"Over 200 AB  LL ", 0, 1}, Cell{"             LR ", 0, 2},
                        Cell{"             RL ", 1, 1}, Cell{"             RR ", 1, 2}})
    out.Compare(c.label, real.RegularH[c.group][c.split], real.RegularAB[c.group][c.split],
                replay.RegularH[c.group][c.split], replay.RegularAB[c.group][c.split], kAverage);
  // Steals and times caught are added, so the line gives attempts: 100 and 40 over 70 team-games
  // make 2.000.
  out.PerGame("SB/Game ", real.SB + real.CS, replay.SB + replay.CS, "0.000");
  out.Line("BATTING");
  const std::array<Row, 9> batting = {
      Row{"LH batters        ", kLeftHand, kBoth},          Row{"LH batters vs LHP ", kLeftHand, 1},
      Row{"LH batters vs RHP ", kLeftHand, 2},             Row{"RH batters        ", kRightHand, kBoth},
      Row{"RH batters vs LHP ", kRightHand, 1},            Row{"RH batters vs RHP ", kRightHand, 2},
      Row{"SH batters        ", kSwitchHand, kBoth},         Row{"SH batters vs LH pitchers ", kSwitchHand, 1},
      Row{"SH batters vs RH pitchers ", kSwitchHand, 2}};
  Block(out, totals, batting, Average, false, true);
  // The blocks below pick rows from this table by position, with first(6), first(4) and the
  // indexes 1, 2, 4 and 5. Moving or inserting a row changes what they print.
  const std::array<Row, 9> all = {
      Row{"LH batters                ", kLeftHand, kBoth},  Row{"LH batters vs LH pitchers ", kLeftHand, 1},
      Row{"LH batters vs RH pitchers ", kLeftHand, 2},     Row{"RH batters                ", kRightHand, kBoth},
      Row{"RH batters vs LH pitchers ", kRightHand, 1},    Row{"RH batters vs RH pitchers ", kRightHand, 2},
      Row{"SH batters                ", kSwitchHand, kBoth}, Row{"SH batters vs LH pitchers ", kSwitchHand, 1},
      Row{"SH batters vs RH pitchers ", kSwitchHand, 2}};
  const std::span<const Row> rows(all);
  out.Line(Rule());
  out.Line("WALKS");
  Block(out, totals, rows, WalkRate);
  out.Line(Rule());
  out.Line("DOUBLES % of hits");
  // The first six rows end before the switch batters.
  Block(out, totals, rows.first(6), DoubleShare);
  out.Line(Rule());
  out.Line("TRIPLES % of hits");
  // Four rows cover the three left-handed lines and the right-handed total.
  Block(out, totals, rows.first(4), TripleShare);
  out.Line(Rule());
  out.Line("HOME RUNS % of hits");
  Block(out, totals, rows, HomeRunShare, true);
  out.Line(Rule());
  out.Line("STRIKEOUTS");
  // Just the single-split lines of left and right batters, without their totals.
  const std::array<Row, 4> strikeouts = {all[1], all[2], all[4], all[5]};
  Block(out, totals, strikeouts, StrikeoutRate);
  out.Line(Rule());
}

}  // namespace zephra::shell
