/*
 * Lays out one player's line for each award race as fixed-width text. The MVP line sums his two
 * batting splits itself but takes average, on-base, slugging and run rate from the store's batting
 * calculation, which runs on a record copied into a shared slot and leaves its texts in the shared
 * results. The Quillon line needs no such run: its rates come from outs, earned runs and the
 * batting against him. The share column is made apart from both, since it depends on the leader's
 * score.
 */
#include "reports/leader_boards/awards/award_lines.h"

#include <algorithm>

#include "narration/vocabulary/word_lists.h"
#include "platform/text_helpers.h"
#include "reports/leader_boards/boards/batting_grids.h"
#include "reports/leader_boards/boards/fielding_categories.h"
#include "reports/leader_boards/leader_rows.h"
#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/teams/combo_tables.h"
#include "store/stats/stat_line_results.h"

namespace zephra::reports {

namespace {

constexpr int kReplay = 2;
constexpr int kDesignatedHitter = 10;

// Team numbers in these two ranges are shown by their abbreviation; for any other number the line
// shows the combined-team text looked up by player.
bool LeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// Rank in 4, the name "First Last" in 20, the team in 7, each after a blank.
std::string RankNameTeam(int rank, int player, const store::PlayerRecord& p) {
  const std::string team = LeagueTeam(p.Team) ? TeamAbbreviation(p.Team) : store::Combos().ComboTeamText(player);
  return RightIn(rank, 4) + " " + platform::Padded(p.FirstName.Str() + " " + p.LastName.Str(), 20) + " " +
         platform::Padded(team, 7);
}

std::string PositionColumn(int position) {
  return " " + platform::Padded(std::string(narration::kPositionAbbreviations[static_cast<std::size_t>(position)]), 2) +
         " ";
}

// A divisor of 0 gives 0, so a player with no steal attempts shows 0.0 instead of dividing by
// zero.
double Per(double count, double divisor) { return divisor > 0 ? count / divisor : 0; }

// His rates of `statSet` as the batting line leaves them, worked out on a
// copy of his record in side 1, slot 1.
void WorkOutRates(const store::PlayerRecord& p, int statSet) {
  store::Cursors& c = store::Cursor();
  const int slot = c.PlayerSlot;
  const int side = c.CurrentSide;
  store::Sides().SidePlayers(1, 1) = p;
  c.PlayerSlot = 1;
  c.CurrentSide = 1;
  // Unlike the slot and side, StatSet is not put back: it stays at statSet after the call.
  c.StatSet = statSet;
  store::CalcBattingLine();
  c.PlayerSlot = slot;
  c.CurrentSide = side;
}

}  // namespace

std::string MvpHeading(int statSet) {
  // Rank, name, team and position take 37 columns and games 4, so the value ends in column 41, as
  // does the "G" after these 38.
  return platform::Padded("     MVP Award", 38) +
         "  G  PA  AB   H  2B 3B HR  TB   R RBI   BB   K HB  SB CS   SB% GIDP    Avg    Ob  Slug   OPS  RC27    E" +
         (statSet == 1 ? "  Fld" : "   RS") + "      MVP";
}

std::string QuillonHeading() {
  return platform::Padded("     Quillon Award", 36) +
         " ERA    W  L Sv    G  GS  CG Sho      IP    H HR  BB   K WP   H/9  HR/9   W/9   K/9    Whip   Avg" +
         "       QA";
}

std::string AwardShare(int rank, double score, double leaderScore) {
  // Tested before the rank, so a leader at 0 or below gets "0.0" too, and the division below has a
  // positive divisor.
  if (leaderScore <= 0) return RightIn("0.0", 5);
  if (rank == 1) return "100.0";
  // A score of 40 against a leader's 50 gives 100 * 40 / 50, shown as "80.0".
  return RightIn(store::FormatNumber(100 * score / leaderScore, "##0.0"), 5);
}

std::string MvpLine(int rank, int player, int statSet) {
  const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  const store::PlayerRecord2& p2 = store::PlayerTables().LeaguePlayers2(player);
  const store::BattingStatLine& l = p.Batting(statSet, 1);
  const store::BattingStatLine& r = p.Batting(statSet, 2);
  const store::BattingExtraLine& x = p.BattingExtra[statSet];
  const int position = LeaderPrimaryPosition(player);
  const int ab = l.AB + r.AB;
  const int h = l.H + r.H;
  const int doubles = l.Doubles + r.Doubles;
  const int triples = l.Triples + r.Triples;
  const int hr = l.HR + r.HR;
  const int bb = l.BB + r.BB;
  const int hbp = l.HBP + r.HBP;
  // 500 at-bats, 60 walks, 5 hit by pitch, 2 SH and 4 SF make 571; reaching on interference is
  // added in stat set 2 only.
  int pa = ab + bb + hbp + l.SH + r.SH + l.SF + r.SF;
  if (statSet == kReplay) pa += p.ReachedOnInterference;
  // Must run before the rate texts in the shared results are read below, or they would be those of
  // an earlier player.
  WorkOutRates(p, statSet);
  store::StatLineResults& out = store::StatLines();
  // Each hit already counts one base, so only the extra bases are added: 150 hits with 30 doubles,
  // 5 triples and 20 homers give 150 + 30 + 10 + 60 = 250.
  const int tb = h + doubles + 2 * triples + 3 * hr;
  out.SumTotalBases = tb;
  int errors = 0;
  for (int f = 1; f <= 9; ++f) errors += p.Fielding(f, statSet).E;
  std::string fielding;
  // Stat set 2 shows runs saved summed over positions 1 to 9; the others show his Range at the
  // primary position, or a dash for a designated hitter.
  if (statSet == kReplay) {
    int saved = 0;
    for (int f = 1; f <= 9; ++f) saved += RunsSavedAt(p, p2, f);
    fielding = RightIn(saved, 5);
  } else {
    fielding = position == kDesignatedHitter ? "    -" : RightIn(p.Range[position], 5);
  }
  // Added from the two texts printed beside it, so the columns agree: .350 and .500 give .850.
  const double ops = store::Val(out.OnBaseTexts[3]) + store::Val(out.SluggingTexts[3]);
  return RankNameTeam(rank, player, p) + PositionColumn(position) + RightIn(x.G, 4) + RightIn(pa, 4) +
         RightIn(ab, 4) + RightIn(h, 4) + RightIn(doubles, 4) + RightIn(triples, 3) + RightIn(hr, 3) +
         RightIn(tb, 4) + RightIn(x.R, 4) + RightIn(l.RBI + r.RBI, 4) + RightIn(bb, 5) + RightIn(l.K + r.K, 4) +
         RightIn(hbp, 3) + RightIn(x.SB, 4) + RightIn(x.CS, 3) +
         RightIn(store::FormatNumber(Per(100.0 * x.SB, x.SB + x.CS), "##0.0"), 6) + RightIn(x.GIDP, 5) +
         RightIn(out.AverageTexts[3], 7) + RightIn(out.OnBaseTexts[3], 6) + RightIn(out.SluggingTexts[3], 6) +
         RightIn(store::FormatNumber(ops, "#.000"), 6) +
         RightIn(store::FormatNumber(store::Val(out.RunRateTexts[3]), "##0.0"), 6) + "  " + RightIn(errors, 3) +
         fielding + "    ";
}

std::string QuillonLine(int rank, int player, int statSet) {
  const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  const store::PitchingStatLine& line = p.Pitching[statSet];
  const store::BattingStatLine& l = p.Against(statSet, 1);
  const store::BattingStatLine& r = p.Against(statSet, 2);
  const int outs = line.Outs;
  const int h = l.H + r.H;
  const int hr = l.HR + r.HR;
  const int bb = l.BB + r.BB;
  const int k = l.K + r.K;
  const double innings = outs / 3.0;
  // 70 earned runs in 600 outs are 630 / 200 innings = 3.15. The cap of 999 keeps the text within
  // its column, and no outs give 0.
  const double era = std::min(Per(line.ER * 9.0, innings), 999.0);
  const double whip = std::min(Per(bb + h, innings), 999.0);
  // 27 outs make nine innings, so 180 strikeouts in 600 outs are 180 * 27 / 600 = 8.1.
  const auto perNine = [outs](int count) { return RightIn(store::FormatNumber(Per(count * 27.0, outs), "####0.0"), 6); };
  // The digit after the point counts leftover outs, not tenths: 601 outs print as 200.1.
  const std::string ip = " " + std::to_string(outs / 3) + "." + std::to_string(outs % 3);
  return RankNameTeam(rank, player, p) + RightIn(store::FormatNumber(era, "##0.00"), 7) + "  " + RightIn(line.W, 3) +
         RightIn(line.L, 3) + RightIn(line.Sv, 3) + " " + RightIn(line.G, 4) + RightIn(line.GS, 4) +
         RightIn(line.CG, 4) + RightIn(line.ShO, 4) + "  " + RightIn(ip, 6) + " " + RightIn(h, 4) + RightIn(hr, 3) +
         RightIn(bb, 4) + RightIn(k, 4) + RightIn(line.WP, 3) + perNine(h) + perNine(hr) + perNine(bb) + perNine(k) +
         RightIn(store::FormatNumber(whip, "###.000"), 8) +
         RightIn(store::FormatNumber(Per(h, l.AB + r.AB), "#.000"), 6) + "    ";
}

}  // namespace zephra::reports
